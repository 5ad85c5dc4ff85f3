#include "csv/row_design.h"

#include <algorithm>

#include "csv/collecting_host.h"
#include "engine/design_run.h"
#include "engine/input_checks.h"
#include "engine/stored_type.h"
#include "files/cp1252.h"
#include "files/posix_file.h"
#include "files/project_file.h"
#include "model/line_ends.h"

namespace tessary {
namespace {

// The verdict a rejected designer check leaves in the log, on one line.
std::string LogOnOneLine(const std::string& log) {
    // Empty parts add no space: "a", "" and "b" give "a b".
    std::string line;
    for (const std::string_view part : SplitLines(log)) {
        if (part.empty()) {
            continue;
        }
        if (!line.empty()) {
            line += ' ';
        }
        line += part;
    }
    return line;
}

std::string ColumnNote(const CsvColumn& column, std::string_view what) {
    return "column \"" + std::string(column.name) + "\" " + std::string(what);
}

// The text a stored row would keep for a column: the field as typed, or the
// Type for the lining. None for a number the row keeps reformatted: a fixed
// format's text is short and plain ASCII, which a project file holds as it is.
const std::string* KeptText(const CsvColumn& column, const SegmentFields& fields,
                            const ResultCells& results) {
    if (column.field == InputField::lining) {
        return &results.Type.Text();
    }
    return StoredFormat(column.field) ? nullptr : &fields.Text(column.field);
}

// Notes what a project file would make of the texts a row would keep, its
// double quotes where `projectFile` is an older project file; false when one
// is too long for the file to hold, as Load would refuse the whole file then.
bool FitsProjectFile(const SegmentFields& fields, const ResultCells& results,
                     std::optional<ProjectFormat> projectFile, std::vector<std::string>& notes) {
    std::vector<std::string> changed;
    bool fits = true;
    for (const CsvColumn& column : kCsvColumns) {
        const std::string* kept = KeptText(column, fields, results);
        if (kept == nullptr) {
            continue;
        }
        const std::string& text = *kept;
        const Cp1252Measure measure = MeasureAsCp1252(text);
        if (measure.length > kMaxProjectItemBytes) {
            notes.push_back(ColumnNote(column, "is longer than " + Megabytes(kMaxProjectItemBytes) +
                                                   ", more than a project file holds in one item; "
                                                   "the row is not stored"));
            fits = false;
            continue;
        }
        if (!measure.lossless) {
            changed.push_back(ColumnNote(
                column,
                "has characters outside Windows-1252; the project file holds them as \"?\""));
        }
        if (projectFile == ProjectFormat::Older && TurnsQuotesIntoApostrophes(text)) {
            changed.push_back(ColumnNote(
                column, "has double quotes; the project file holds them as apostrophes"));
        }
    }
    if (fits) {
        notes.insert(notes.end(), changed.begin(), changed.end());
    }
    return fits;
}

// The chosen lining's figures and what the input checks say of the stored row.
void JudgeStoredRow(DesignedRow& designed, const SegmentFields& fields,
                    const ComparisonSettings& settings) {
    const std::string& type = designed.results->Type.Text();
    designed.chosen = AssessDesignedRow(type, designed.working, fields, settings);
    std::optional<JudgedChoice> judged;
    if (designed.chosen) {
        judged = JudgedChoice{*designed.chosen, DecodeStoredType(type).IsDesigners()};
    }
    for (InputCheck& check : CheckSegmentInputs(fields, judged)) {
        designed.warnings.push_back(std::move(check.text));
    }
}

}  // namespace

DesignedRow DesignSegmentRow(const SegmentInput& input, const ComparisonSettings& settings,
                             std::optional<ProjectFormat> projectFile, RunKeeps keeps) {
    CollectingHost host;
    DesignRunResult run = RunDesignOnFields(input.fields, input.designerMode, host, keeps);

    DesignedRow designed;
    designed.notes = host.TakeTexts();
    designed.working = std::move(run.result);
    if (run.outcome == DesignOutcome::Stored && run.results &&
        FitsProjectFile(input.fields, *run.results, projectFile, designed.notes)) {
        designed.results = std::move(run.results);
        designed.stored = std::move(run.row);
        JudgeStoredRow(designed, input.fields, settings);
    } else if (designed.notes.empty() && !run.log.empty()) {
        designed.notes.push_back(LogOnOneLine(run.log));
    }
    return designed;
}

bool DesignedSegments::AllStored() const {
    // With no rows this is true, and so is NoneStored.
    return std::all_of(rows.begin(), rows.end(),
                       [](const RowOutcome& row) { return row.type.has_value(); });
}

bool DesignedSegments::NoneStored() const {
    return std::none_of(rows.begin(), rows.end(),
                        [](const RowOutcome& row) { return row.type.has_value(); });
}

int StoreDesignedRowsFrom(SegmentTable& table, int first, std::vector<DesignedRow>& designed) {
    const auto stored = static_cast<int>(
        std::count_if(designed.begin(), designed.end(),
                      [](const DesignedRow& row) { return row.stored.has_value(); }));
    if (stored == 0) {
        return 0;
    }
    // The table grows once: row by row it would move every stored row again and again.
    table.ResizePreserving(first + stored);
    int index = first;
    for (DesignedRow& row : designed) {
        if (StoreDesignedRow(table, index, row)) {
            ++index;
        }
    }
    return stored;
}

bool StoreDesignedRow(SegmentTable& table, int index, DesignedRow& row) {
    if (!row.stored) {
        return false;
    }
    // Set before the row's contents are handed to the table.
    row.stored->SN = index;
    table.StoreRow(index, std::move(*row.stored));
    return true;
}

SegmentTable StoreDesignedRows(std::vector<DesignedRow>& designed) {
    SegmentTable table;
    (void)StoreDesignedRowsFrom(table, 0, designed);
    return table;
}

DesignedSegments DesignSegments(const std::vector<SegmentInput>& inputs) {
    std::vector<DesignedRow> designed;
    designed.reserve(inputs.size());
    DesignedSegments segments;
    segments.rows.reserve(inputs.size());
    for (const SegmentInput& input : inputs) {
        DesignedRow row = DesignSegmentRow(input);
        segments.rows.push_back(RowOutcome{
            static_cast<std::int64_t>(designed.size()) + 1, input.fields.ilsl.Text(),
            input.fields.iusl.Text(),
            row.results ? std::optional(row.results->Type.Text()) : std::nullopt, row.notes});
        designed.push_back(std::move(row));
    }
    segments.table = StoreDesignedRows(designed);
    return segments;
}

}  // namespace tessary
