#pragma once

// What the rainfall readers share: the lines and cells of a text, the return
// periods of a header, the values of a row and the checks of an intensity
// table. Not for use outside the readers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hydrology/rainfall.h"
#include "hydrology/refusal.h"

namespace tessary {

struct RainfallLine {
    std::int64_t number = 0;  // from 1
    std::string_view text;    // without its line end, blanks and empty cells at its end
};

// The lines of a text: a UTF-8 byte order mark skipped, lines ended by CR LF,
// LF or CR. A spreadsheet that saves a CSV pads every line with separators
// to its widest row, so those at a line's end are dropped.
[[nodiscard]] std::vector<RainfallLine> RainfallLines(std::string_view text);

// The lines from the first that holds anything; a text that is empty, or
// larger than any rainfall table, is refused.
[[nodiscard]] Refusable<std::vector<RainfallLine>> FilledRainfallLines(std::string_view text);

// The cells of a line as a CSV record, separated by `delimiter`, each
// without the blanks around it; a quoted cell may hold the delimiter. A
// double quote out of place, or a quoted cell that does not close on its
// line, is refused with the line. A blank line has one empty cell.
[[nodiscard]] Refusable<std::vector<std::string>> ReadCells(const RainfallLine& line,
                                                            char delimiter);

// The words of a text, at blanks.
[[nodiscard]] std::vector<std::string_view> Words(std::string_view text);

[[nodiscard]] bool EqualsNoCase(std::string_view a, std::string_view b);
[[nodiscard]] bool StartsWithNoCase(std::string_view text, std::string_view start);
[[nodiscard]] bool ContainsNoCase(std::string_view text, std::string_view part);

// A return period's cell: a number of years above 0, not one of `earlier`.
[[nodiscard]] Refusable<ReturnPeriod> ReadReturnPeriod(std::int64_t line, std::string_view cell,
                                                       const std::vector<ReturnPeriod>& earlier);

// The return periods of a header: numbers of years above 0, each once.
[[nodiscard]] Refusable<std::vector<ReturnPeriod>> ReadReturnPeriods(
    std::int64_t line, std::span<const std::string> cells);

// The values of a row, one for each return period, each a number above 0.
// `row` names the row in a refusal ("5-min").
[[nodiscard]] Refusable<std::vector<double>> ReadRowValues(
    std::int64_t line, std::string_view row, std::span<const std::string> cells,
    const std::vector<ReturnPeriod>& periods);

// A value that a conversion took out of what a double holds, or to 0.
[[nodiscard]] std::optional<Refusal> OutOfRange(std::int64_t line, std::string_view row,
                                                const ReturnPeriod& period, double value);

// The two forms typed or pasted separate their cells by commas, or by tabs
// as a spreadsheet copies them: by tabs when the header line holds a tab and
// no comma. How their headers are told.
[[nodiscard]] char CellDelimiterOf(std::string_view headerLine);
[[nodiscard]] bool IsIdfEquationHeader(std::span<const std::string> cells);
[[nodiscard]] bool IsIntensityTableHeader(std::span<const std::string> cells);

// An intensity table built row by row: each row's duration after the last
// one's, each intensity below the last row's of its return period.
class IntensityTableBuilder {
  public:
    explicit IntensityTableBuilder(const std::vector<ReturnPeriod>& periods);

    // `row` names the row in a refusal ("10-min", "10 minutes").
    [[nodiscard]] std::optional<Refusal> AddRow(std::int64_t line, std::string row,
                                                Duration duration,
                                                const std::vector<Intensity>& intensities);
    [[nodiscard]] bool empty() const { return table_.durations.empty(); }
    [[nodiscard]] IntensityTable Take() { return std::move(table_); }

  private:
    const std::vector<ReturnPeriod>& periods_;
    IntensityTable table_;
    std::string lastRow_;
};

}  // namespace tessary
