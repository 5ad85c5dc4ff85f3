/*
 * Writes design results as CSV, either a line at a time for rows just designed or as a whole table
 * for a stored project, and implements the CsvLineWriter beneath both. The writer sets the commas,
 * quotes and line ends, converts figures to its unit system, and either gathers the text in a
 * string or hands it on in blocks through a spill function. Header and line functions choose their
 * optional columns separately, so a caller must give both the same columns, units and choice of
 * quantities.
 */
#include "csv/results_csv.h"

#include <algorithm>
#include <span>

#include "csv/quantities_csv.h"
#include "design/row_design.h"
#include "engine/lining_comparison.h"
#include "engine/stored_type.h"

namespace tessary {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The bytes that make a cell quoted wherever they stand in it.
constexpr std::array<bool, 256> kQuotedBytes = [] {
    std::array<bool, 256> quoted{};
    for (const unsigned char c : {',', '"', '\r', '\n'}) {
        quoted[c] = true;
    }
    return quoted;
}();

// One pass over the bytes, a look-up each: a results CSV has many cells.
bool NeedsQuotes(std::string_view cell) {
    // front() and back() below are undefined on an empty view.
    if (cell.empty()) {
        return false;
    }
    // A reader that trims blanks around unquoted fields, as libcsv does by default, would lose
    // these. Blanks inside a cell need no quotes.
    if (IsBlank(cell.front()) || IsBlank(cell.back())) {
        return true;
    }
    // Where char is signed, a byte above 127 is negative; the cast keeps it within the table's 256
    // entries.
    return std::any_of(cell.begin(), cell.end(),
                       [](char c) { return kQuotedBytes[static_cast<unsigned char>(c)]; });
}

void AppendHeaderCells(CsvLineWriter& line, const auto& names) {
    for (const std::string_view name : names) {
        line.Text(name);
    }
}

void AppendResultHeaderCells(CsvLineWriter& line) {
    for (const FigureColumn& column : kResultColumns) {
        line.Column(column);
    }
}

// The stored results and the chosen lining's shear figures.
void AppendResultCells(CsvLineWriter& line, const std::array<const Cell*, 6>& results,
                       const std::optional<LiningAssessment>& chosen) {
    // The Type first, then the numbers in their order: n, v, Dn, Dp, D50.
    line.Text(results[5]->Text());
    line.Text(results[0]->Text());
    line.StoredFigure(*results[1], Velocity::kUnit);
    line.StoredFigure(*results[2], Length::kUnit);
    line.StoredFigure(*results[3], Length::kUnit);
    line.StoredFigure(*results[4], Length::kUnit);
    // Without a chosen lining a default assessment stands in, so that the same three cells are
    // written and the columns after them do not shift.
    const LiningAssessment none;
    const LiningAssessment& figures = chosen ? *chosen : none;
    line.Figure(ValueOf(figures.bottomShear), Shear::kUnit);
    line.Figure(ValueOf(figures.permissibleShear), Shear::kUnit);
    line.Number(figures.safetyFactor);
}

// Keeps the later columns in place for a row without results. kResultColumns has to name as many
// columns as AppendResultCells writes cells, which is nine.
void AppendEmptyResultCells(CsvLineWriter& line) {
    for (std::size_t i = 0; i < kResultColumns.size(); ++i) {
        line.Text({});
    }
}

}  // namespace

void CsvLineWriter::Put(std::string_view bytes) {
    // What is held goes out before the new bytes, which keeps them in order. With room for 10 more
    // bytes, 10 are still added, while 11 cause a spill and then start the emptied buffer.
    if (spill_ && out_.size() + bytes.size() > kSpillBytes) {
        spill_(out_);
        out_.clear();
        // A piece larger than the whole buffer is passed straight on, and out_ stays empty.
        if (bytes.size() > kSpillBytes) {
            spill_(bytes);
            return;
        }
    }
    out_ += bytes;
}

void CsvLineWriter::Put(char byte) {
    if (spill_ && out_.size() + 1 > kSpillBytes) {
        spill_(out_);
        out_.clear();
    }
    out_.push_back(byte);
}

// The comma goes before a cell, not after it, so a line needs no clean-up at its end.
void CsvLineWriter::Separate() {
    if (!first_) {
        Put(',');
    }
    first_ = false;
}

void CsvLineWriter::Text(std::string_view cell) {
    const bool quoted = NeedsQuotes(cell);
    // This branch repeats what Separate() and Put() do without a spill function, so it has to
    // change along with them.
    if (!quoted && !spill_) {
        // Most cells, of a line held whole: no spill to watch for.
        if (!first_) {
            out_ += ',';
        }
        first_ = false;
        out_ += cell;
        return;
    }
    Separate();
    if (!quoted) {
        Put(cell);
        return;
    }
    // Every quote doubled, a long cell passed on in its runs between quotes.
    Put('"');
    // Each turn writes up to and including the next quote, then a second one. The cell a"b goes
    // out as a" and ", then b after the loop, which makes "a""b" with the outer quotes.
    for (std::size_t quote = cell.find('"'); quote != std::string_view::npos;
         quote = cell.find('"')) {
        Put(cell.substr(0, quote + 1));
        Put('"');
        cell.remove_prefix(quote + 1);
    }
    Put(cell);
    Put('"');
}

void CsvLineWriter::Number(const std::optional<double>& value) {
    Separate();
    // No value leaves the cell empty, but its comma is already written.
    if (value) {
        ShortestNumberBuffer text;
        Put(ShortestNumberText(text, *value));
    }
}

void CsvLineWriter::Figure(const std::optional<double>& usValue, const units::Unit& unit) {
    Number(usValue ? std::optional(ValueIn(*usValue, unit, units_)) : std::nullopt);
}

void CsvLineWriter::StoredFigure(const Cell& cell, const units::Unit& unit) {
    // US customary cells keep their stored text as it is, with no round trip through a number;
    // otherwise TextIn makes the text from the cell's text and number.
    if (units_ == UnitSystem::UsCustomary) {
        Text(cell.Text());
        return;
    }
    Text(TextIn(cell.Text(), cell.Number(), unit, units_));
}

void CsvLineWriter::Column(const FigureColumn& column) {
    Text(column.NameIn(units_));
}

void CsvLineWriter::End() {
    Put("\r\n");
    // Otherwise the next line would begin with a comma.
    first_ = true;
}

void AppendShortestNumber(std::string& out, double value) {
    ShortestNumberBuffer text;
    out += ShortestNumberText(text, value);
}

namespace {

// The CSV's columns that a project's results name.
std::span<const CsvColumn> ProjectColumns(RunoffColumns runoff) {
    // Taking the first part of the table works only while the runoff columns stand last in
    // kCsvColumns.
    return runoff == RunoffColumns::With
               ? std::span<const CsvColumn>(kCsvColumns)
               : std::span<const CsvColumn>(kCsvColumns).first(kCsvColumnsWithoutRunoff);
}

}  // namespace

// The header comes before any row, so the whole table is looked through first. A single row with c
// or tc filled in is enough to give every line the columns; an empty table goes without.
RunoffColumns RunoffColumnsOf(const SegmentTable& table) {
    for (int i = 0; i < table.SegmentCount(); ++i) {
        const Segment& row = table.Row(i);
        if (!row.c.empty() || !row.tc.empty()) {
            return RunoffColumns::With;
        }
    }
    return RunoffColumns::Without;
}

void AppendDesignResultsHeader(std::string& out, const ColumnOrder& columns,
                               const QuantityAssumptions* quantities, bool underRainfall,
                               UnitSystem units) {
    CsvLineWriter line(out, units);
    for (const InputField column : columns) {
        line.Text(CsvColumnName(column));
    }
    AppendHeaderCells(line, kOutcomeColumns);
    AppendResultHeaderCells(line);
    if (quantities != nullptr) {
        AppendQuantityResultsHeader(line);
    }
    // The line function goes by designed.runoff instead of a flag, so this must be true exactly
    // when the rows carry runoff, or header and lines differ in length.
    if (underRainfall) {
        AppendHeaderCells(line, kRunoffResultColumns);
    }
    line.End();
}

void AppendDesignResultsLine(std::string& out, const ColumnOrder& columns,
                             const SegmentInput& input, const DesignedRow& designed,
                             const QuantityAssumptions* quantities, UnitSystem units) {
    CsvLineWriter line(out, units);
    AppendDesignResultsLine(line, columns, input, designed, quantities);
}

// The units are those the writer was made with and must match the header's. The line is ended
// here, so the same writer can take the next row.
void AppendDesignResultsLine(CsvLineWriter& line, const ColumnOrder& columns,
                             const SegmentInput& input, const DesignedRow& designed,
                             const QuantityAssumptions* quantities) {
    for (const InputField column : columns) {
        line.Text(input.Cell(column));
    }
    line.Text(designed.IsStored() ? kStoredStatus : kNotStoredStatus);
    std::string message;
    // Notes come first and then warnings, each warning behind its mark, with the separator only
    // between entries: a note A and a warning B give A, separator, mark, B.
    const auto append = [&message](std::string_view mark, const std::string& note) {
        if (!message.empty()) {
            message += kNoteSeparator;
        }
        message += mark;
        message += note;
    };
    for (const std::string& note : designed.notes) {
        append({}, note);
    }
    for (const std::string& warning : designed.warnings) {
        append(kWarningMark, warning);
    }
    line.Text(message);
    if (designed.results) {
        AppendResultCells(line, ResultCellsOf(*designed.results), designed.chosen);
    } else {
        AppendEmptyResultCells(line);
    }
    if (quantities != nullptr) {
        std::optional<QuantitySource> source;
        if (designed.results) {
            // The cells the row would keep: its fields as typed, its results.
            const ResultCells& results = *designed.results;
            const SegmentFields& f = input.fields;
            // Type and Dp are taken from the new design and the rest from the input. The values go
            // in by position, so their order matters.
            source.emplace(
                QuantitySource{results.Type, f.ilsl, f.iusl, f.b, f.z1, f.z2, results.Dp});
        }
        // Without results the pointer is null and the quantity cells come out empty.
        AppendQuantityResultsCells(line, source ? &*source : nullptr, *quantities);
    }
    // Unlike results and quantities, absent runoff writes no cells at all. Intensity and discharge
    // go out unconverted, whatever the writer's units.
    if (designed.runoff) {
        line.Text(input.fields.c.Text());
        line.Text(input.fields.tc.Text());
        line.Number(designed.runoff->intensity);
        line.Number(designed.runoff->discharge);
    }
    line.End();
}

void AppendProjectResultsHeader(std::string& out, const QuantityAssumptions* quantities,
                                RunoffColumns runoff, UnitSystem units) {
    CsvLineWriter line(out, units);
    for (const CsvColumn& column : ProjectColumns(runoff)) {
        line.Text(column.name);
    }
    AppendResultHeaderCells(line);
    if (quantities != nullptr) {
        AppendQuantityResultsHeader(line);
    }
    line.End();
}

void AppendProjectResultsLine(std::string& out, const Segment& row,
                              const QuantityAssumptions* quantities, RunoffColumns runoff,
                              UnitSystem units) {
    CsvLineWriter line(out, units);
    for (const CsvColumn& column : ProjectColumns(runoff)) {
        // The lining is decoded from the stored Type; the other columns are read from the row
        // through their member pointer.
        line.Text(column.field == InputField::lining
                      ? DecodeStoredType(row.Type.Text()).designerText
                      : (row.*column.stored).Text());
    }
    // There is no DesignedRow here to bring a chosen lining, so the shear figures are assessed
    // from the stored row.
    AppendResultCells(line, ResultCellsOf(row), AssessStoredRow(row));
    if (quantities != nullptr) {
        const QuantitySource source = QuantitySource::Of(row);
        AppendQuantityResultsCells(line, &source, *quantities);
    }
    line.End();
}

std::string ProjectResultsCsv(const SegmentTable& table, const QuantityAssumptions* quantities,
                              UnitSystem units) {
    std::string out;
    // Decided once and given to the header and each line, so a row with neither c nor tc still has
    // those cells.
    const RunoffColumns runoff = RunoffColumnsOf(table);
    AppendProjectResultsHeader(out, quantities, runoff, units);
    for (int i = 0; i < table.SegmentCount(); ++i) {
        AppendProjectResultsLine(out, table.Row(i), quantities, runoff, units);
    }
    return out;
}

}  // namespace tessary
