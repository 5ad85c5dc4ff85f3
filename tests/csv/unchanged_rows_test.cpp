// Designing V-ditches, refusing a normal depth or n that is not positive,
// reading lining codes as typed, assuming grass with nothing computed and
// refusing a number field that holds no number, or one too wide for its
// report cell, must leave every other row as it was: the same bytes in the
// project file, the report and the results CSV.
//
// unchanged_rows.txt holds, for each generated row in order, a digest of
// those bytes as the program gave them before these changes (commit
// d366005), or "-" for a row they are meant to change: a bottom width of
// zero, a lining's normal-depth iteration that ended at a depth or n that is
// not positive, a grass computation that failed after its numbers had left
// zero, or a number field that holds no number or one too wide for its
// report cell. Setting TESSARY_RECORD_UNCHANGED_ROWS to a file name writes
// the digests of the program under test there instead of comparing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "csv/results_csv.h"
#include "design/row_design.h"
#include "engine/hydraulics.h"
#include "engine/lining_flow.h"
#include "engine/roughness.h"
#include "files/project_file.h"
#include "model/number_text.h"
#include "report/report_layout.h"
#include "report/report_text.h"
#include "support/segment_generator.h"

namespace tessary {
namespace {

constexpr int kRows = 5000;
constexpr const char* kFixture = TESSARY_SOURCE_DIR "/tests/csv/unchanged_rows.txt";
constexpr const char* kExcluded = "-";

const char* const kLinings[] = {"", "GRASS", "BTGFM", "PSRM", "RRTP3", "RRTP1", "CONC"};

// The columns whose bytes are guarded: those of a CSV without the runoff columns.
ColumnOrder AllColumns() {
    ColumnOrder columns;
    for (const CsvColumn& column : std::span(kCsvColumns).first(kCsvColumnsWithoutRunoff)) {
        columns.push_back(column.field);
    }
    return columns;
}

std::vector<SegmentInput> GeneratedRows() {
    test::SegmentGenerator generator(20250601);
    std::vector<SegmentInput> rows;
    for (int i = 0; i < kRows; ++i) {
        SegmentInput input;
        input.fields = generator.Next();
        const std::string lining = kLinings[i % std::size(kLinings)];
        input.designerMode = !lining.empty();
        if (input.designerMode) {
            input.fields.lining = lining;
        }
        rows.push_back(std::move(input));
    }
    return rows;
}

// Whether one lining's iteration, run to its end, stops at a depth or n that
// is not positive.
template <class Rule>
bool EndsNotPositive(const ChannelInputs& in, Rule&& rule) {
    DesignResult progress;
    try {
        const NormalDepth end = SolveNormalDepth(in, rule, progress);
        return end.d <= 0 || end.n <= 0;
    } catch (const ComputationFailed&) {
        return false;
    }
}

bool HasEmptyField(const SegmentFields& fields) {
    return std::any_of(kInputFields.begin(), kInputFields.end(), [&](const InputFieldEntry& entry) {
        return fields.Text(entry.field).empty();
    });
}

// A row that passes the empty-field check with a number field that holds no number.
bool HoldsATextThatIsNoNumber(const SegmentFields& fields) {
    return !HasEmptyField(fields) &&
           std::any_of(kInputFields.begin(), kInputFields.end(), [&](const InputFieldEntry& entry) {
               return IsNumberField(entry.field) && !ParseNumber(fields.Text(entry.field));
           });
}

// A row of numbers one of which, as the row would store it, is wider than its
// cell of the report, or beyond a double.
bool OverflowsAReportCell(const SegmentFields& fields) {
    if (HasEmptyField(fields) || HoldsATextThatIsNoNumber(fields)) {
        return false;
    }
    const std::pair<InputField, int> stored[] = {
        {InputField::da, 2}, {InputField::q, 2}, {InputField::s, 4}, {InputField::ei, 1}};
    for (const auto& [field, decimals] : stored) {
        const std::string& text = fields.Text(field);
        for (const report_layout::TextCell& cell : report_layout::kTextCells) {
            if (cell.field == EntryOf(field).cell &&
                (!std::isfinite(*ParseNumber(text)) ||
                 FormatFixedText(text, decimals).size() > static_cast<std::size_t>(cell.width))) {
                return true;
            }
        }
    }
    return false;
}

// A row of the trial sequence whose grass computation failed once its
// numbers had left zero: grass was assumed with them as they stood.
bool GrassAssumedWithNumbers(const SegmentInput& input) {
    if (input.designerMode || HasEmptyField(input.fields)) {
        return false;
    }
    DesignResult progress;
    try {
        (void)GrassFlow(ChannelInputs::FromFields(input.fields), progress);
        return false;
    } catch (const ComputationFailed&) {
    }
    return FormatFixed(progress.n, kRoughnessDecimals) != FormatFixed(0, kRoughnessDecimals) ||
           FormatFixed(progress.v.value(), kVelocityDecimals) !=
               FormatFixed(0, kVelocityDecimals) ||
           FormatFixed(progress.Dn.value(), kDepthDecimals) != FormatFixed(0, kDepthDecimals) ||
           FormatFixed(progress.Dp.value(), kDepthDecimals) != FormatFixed(0, kDepthDecimals);
}

// The rows the changes are meant to alter, as the program before them saw them.
bool MeantToChange(const SegmentInput& input) {
    const SegmentFields& fields = input.fields;
    if (HoldsATextThatIsNoNumber(fields) || OverflowsAReportCell(fields) ||
        GrassAssumedWithNumbers(input)) {
        return true;
    }
    const ChannelInputs in = ChannelInputs::FromFields(fields);
    if (in.b.Read() && *in.b.Read() == 0) {
        return true;
    }
    const auto S = [&in] { return in.S.Value(); };
    return EndsNotPositive(in, [&](double, double R, double) { return GrassRoughness(R, S()); }) ||
           EndsNotPositive(
               in, [](double, double R, double) { return MatRoughness(R, kGlassFiberMat); }) ||
           EndsNotPositive(
               in, [](double, double R, double) { return MatRoughness(R, kSoilReinforcingMat); }) ||
           EndsNotPositive(
               in, [&](double d, double R, double) { return RiprapRoughness(d, R, S()).n; }) ||
           EndsNotPositive(
               in, [](double d, double, double nPrev) { return ConcreteRoughness(d, nPrev); });
}

// The results' message without the input checks' "warning: " notes, which
// rows did not have before.
template <class Row>
void DropWarnings(Row& designed) {
    if constexpr (requires { designed.warnings; }) {
        designed.warnings.clear();
    }
}

std::string RowBytes(const SegmentInput& input, const ColumnOrder& columns) {
    DesignedRow designed = DesignSegmentRow(input);
    DropWarnings(designed);
    std::string bytes;
    AppendDesignResultsLine(bytes, columns, input, designed);
    if (designed.stored) {
        Project header;
        header.pn = "R-1234";
        header.co = "WAKE";
        SegmentTable table;
        (void)StoreDesignedRow(table, 0, designed);
        bytes += '\0';
        bytes += WriteProjectFile(header, table, "06/01/2025");
        int last = 0;
        bytes += '\0';
        bytes += BuildReportText(header, table, 0, last);
    }
    return bytes;
}

// FNV-1a, cut to 32 bits: a changed row is told from the one before.
std::string Digest(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(hash ^ (hash >> 32)));
    return text;
}

std::vector<std::string> Digests() {
    const ColumnOrder columns = AllColumns();
    std::vector<std::string> digests;
    for (const SegmentInput& input : GeneratedRows()) {
        digests.push_back(MeantToChange(input) ? kExcluded : Digest(RowBytes(input, columns)));
    }
    return digests;
}

std::vector<std::string> Recorded() {
    std::ifstream in(kFixture);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(UnchangedRows, GiveTheSameProjectReportAndResultsBytes) {
    if (const char* record = std::getenv("TESSARY_RECORD_UNCHANGED_ROWS")) {
        std::ofstream out(record);
        for (const std::string& digest : Digests()) {
            out << digest << '\n';
        }
        GTEST_SKIP() << "recorded to " << record;
    }
    const std::vector<std::string> before = Recorded();
    ASSERT_EQ(before.size(), std::size_t{kRows});
    const std::vector<SegmentInput> rows = GeneratedRows();
    const ColumnOrder columns = AllColumns();
    int compared = 0;
    for (int i = 0; i < kRows; ++i) {
        if (before[i] == kExcluded) {
            continue;
        }
        const SegmentFields& f = rows[i].fields;
        EXPECT_EQ(Digest(RowBytes(rows[i], columns)), before[i])
            << "row " << i + 1 << " lining " << f.lining << " q=" << f.q << " s=" << f.s
            << " b=" << f.b << " z1=" << f.z1 << " z2=" << f.z2 << " ei=" << f.ei;
        ++compared;
    }
    // Nearly every generated row is one the changes leave alone; those they
    // change hold the generator's awkward values, one field in 20.
    EXPECT_GT(compared, kRows * 17 / 20);
}

}  // namespace
}  // namespace tessary
