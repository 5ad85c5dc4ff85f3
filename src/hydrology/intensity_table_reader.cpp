// A table of intensities typed or pasted from a spreadsheet: "minutes" and
// the return periods, then a row per duration.
#include <cmath>
#include <optional>
#include <string>

#include "hydrology/rainfall_description.h"
#include "hydrology/rainfall_reader.h"
#include "hydrology/rainfall_text.h"
#include "model/number_text.h"

namespace tessary {
namespace {

constexpr std::string_view kExpectedHeader =
    "expected a header of the durations' column and the return periods in years, such as "
    "\"minutes,2,10,25\"";

// "10, 5.82, 7.01, 7.95": the duration in minutes, then in/hr.
std::optional<Refusal> ReadTableRow(const RainfallLine& line, char delimiter,
                                    const std::vector<ReturnPeriod>& periods,
                                    IntensityTableBuilder& table) {
    // The row is cut at the header's delimiter, not at one guessed afresh from its own text, so
    // the rows of a table are cut alike.
    const Refusable<std::vector<std::string>> read = ReadCells(line, delimiter);
    if (!read) {
        return read.Refused();
    }
    const std::vector<std::string>& cells = *read;
    const std::optional<double> minutes = ParseNumber(cells.front());
    // NaN needs the finiteness test: it would slip past the comparison, since NaN <= 0 is false.
    if (!minutes || !std::isfinite(*minutes) || *minutes <= 0) {
        return Refusal{line.number, "the duration \"" + std::string(cells.front()) +
                                        "\" is not a number of minutes above 0"};
    }
    // Later refusals name the row by the parsed number and its unit rather than by the cell as
    // typed.
    const std::string row = ShortestNumberText(*minutes) + " minutes";
    // Dropping the duration's cell lines the values up with the periods: the first value belongs
    // to periods[0].
    const Refusable<std::vector<double>> values =
        ReadRowValues(line.number, row, std::span(cells).subspan(1), periods);
    if (!values) {
        return values.Refused();
    }
    std::vector<Intensity> intensities;
    for (const double value : *values) {
        intensities.push_back(Intensity{value});
    }
    return table.AddRow(line.number, row, Duration{*minutes}, intensities);
}

}  // namespace

// Wants text in the first cell and at least one further cell, all of them numbers:
// "minutes,2,10,25" passes, "10,5.82,7.01" fails on its first cell and "return_period,B,D,E" on
// its second.
bool IsIntensityTableHeader(std::span<const std::string> cells) {
    if (cells.size() < 2 || cells[0].empty() || ParseNumber(cells[0])) {
        return false;
    }
    for (const std::string& cell : cells.subspan(1)) {
        if (!ParseNumber(cell)) {
            return false;
        }
    }
    return true;
}

Refusable<Rainfall> ReadIntensityTable(std::string_view text, std::string_view fileName) {
    const Refusable<std::vector<RainfallLine>> lines = FilledRainfallLines(text);
    if (!lines) {
        return lines.Refused();
    }
    const RainfallLine& header = lines->front();
    const char delimiter = CellDelimiterOf(header.text);
    const Refusable<std::vector<std::string>> read = ReadCells(header, delimiter);
    if (!read) {
        return read.Refused();
    }
    const std::vector<std::string>& headerCells = *read;
    // The first cell is held to the same rule as in IsIntensityTableHeader; the others are left to
    // ReadReturnPeriods, so that a bad period is refused with its own reason.
    if (headerCells.size() < 2 || headerCells[0].empty() || ParseNumber(headerCells[0])) {
        return Refusal{header.number, std::string(kExpectedHeader)};
    }
    Refusable<std::vector<ReturnPeriod>> periods =
        ReadReturnPeriods(header.number, std::span(headerCells).subspan(1));
    if (!periods) {
        return periods.Refused();
    }
    IntensityTableBuilder table(*periods);
    for (size_t i = 1; i < lines->size(); ++i) {
        // Blank lines between rows are passed over; in an NOAA table a blank line ends the rows
        // instead.
        if ((*lines)[i].text.empty()) {
            continue;
        }
        if (std::optional<Refusal> refusal =
                ReadTableRow((*lines)[i], delimiter, *periods, table)) {
            return *refusal;
        }
    }
    // A header with nothing but blank lines below it gets this far without a refusal, so it is
    // caught here and reported at the header's line.
    if (table.empty()) {
        return Refusal{header.number, "the table has no durations"};
    }
    return Rainfall{{RainfallForm::IntensityTable, std::string(fileName), std::nullopt},
                    std::move(*periods),
                    table.Take()};
}

}  // namespace tessary
