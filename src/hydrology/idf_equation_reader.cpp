// IDF equations as a small CSV: "return_period,B,D,E" and a row per return
// period, as a designer copies them from a state drainage manual.
#include <cmath>
#include <optional>
#include <string>

#include "hydrology/rainfall_description.h"
#include "hydrology/rainfall_intensity.h"
#include "hydrology/rainfall_reader.h"
#include "hydrology/rainfall_text.h"
#include "model/number_text.h"

namespace tessary {
namespace {

constexpr std::string_view kExpectedHeader =
    "expected a header of the return periods' column and B, D and E, such as "
    "\"return_period,B,D,E\"";

// One coefficient's cell, with the least value it may take (not itself).
Refusable<double> ReadCoefficient(std::int64_t line, const ReturnPeriod& period,
                                  std::string_view name, std::string_view cell, double above,
                                  std::string_view why) {
    // Quotes the cell as typed and ends in a comma, so that either refusal below can carry on the
    // sentence: for a B of -3 in the 10-year row, the 10-year B, "-3", is not above 0.
    const std::string what =
        "the " + period.text + "-year " + std::string(name) + ", \"" + std::string(cell) + "\",";
    const std::optional<double> value = ParseNumber(cell);
    // NaN has to be refused here: it compares false with the bound below and would pass that
    // check.
    if (!value || !std::isfinite(*value)) {
        return Refusal{line, what + " is not a number"};
    }
    if (*value <= above) {
        return Refusal{line,
                       what + " is not above " + ShortestNumberText(above) + std::string(why)};
    }
    return *value;
}

// "10, 62.5, 11.2, 0.82"
Refusable<IdfCoefficients> ReadEquationRow(std::int64_t line, const std::vector<std::string>& cells,
                                           const ReturnPeriod& period) {
    // The cells are indexed without a check, so the caller must have counted four first.
    const Refusable<double> b = ReadCoefficient(line, period, "B", cells[1], 0, "");
    if (!b) {
        return b.Refused();
    }
    // D may be negative, but only down to the shortest duration, itself excluded: with 5 minutes,
    // -5 is refused and -4.9 leaves Tc + D at 0.1. The 5 in the message is plain text and must be
    // changed along with the constant.
    const Refusable<double> d =
        ReadCoefficient(line, period, "D", cells[2], -kShortestDesignDuration.value(),
                        ": Tc + D must stay above 0 from 5 minutes on");
    if (!d) {
        return d.Refused();
    }
    const Refusable<double> e =
        ReadCoefficient(line, period, "E", cells[3], 0, ": the intensity must fall as Tc grows");
    if (!e) {
        return e.Refused();
    }
    const IdfCoefficients equation{*b, *d, *e};
    // The intensity falls as Tc grows: finite at the shortest, above 0 at the longest.
    const double shortest = IdfIntensity(equation, kShortestDesignDuration).value();
    // With B and E above 0 and Tc + D positive, the two ends bound every intensity between them,
    // so no other duration needs a test. Written as a negation, the second condition refuses a NaN
    // as well as an underflow to 0.
    const double longest = IdfIntensity(equation, kLongestTimeOfConcentration).value();
    if (!std::isfinite(shortest) || !(longest > 0)) {
        return Refusal{line, "the " + period.text +
                                 "-year equation gives intensities out of the range of "
                                 "numbers the program holds"};
    }
    return equation;
}

}  // namespace

// The first column may have any name that is not a number, so a row of data is not taken for a
// header. The order of B, D and E is fixed, as the rows are read by position.
bool IsIdfEquationHeader(std::span<const std::string> cells) {
    return cells.size() == 4 && !cells[0].empty() && !ParseNumber(cells[0]) &&
           EqualsNoCase(cells[1], "B") && EqualsNoCase(cells[2], "D") &&
           EqualsNoCase(cells[3], "E");
}

// Stops at the first refusal and hands it on with its line, so a caller gets a whole table or
// none.
Refusable<Rainfall> ReadIdfEquationCsv(std::string_view text, std::string_view fileName) {
    const Refusable<std::vector<RainfallLine>> lines = FilledRainfallLines(text);
    if (!lines) {
        return lines.Refused();
    }
    const RainfallLine& header = lines->front();
    // Chosen once, from the header, and used for every row.
    const char delimiter = CellDelimiterOf(header.text);
    const Refusable<std::vector<std::string>> headerCells = ReadCells(header, delimiter);
    if (!headerCells) {
        return headerCells.Refused();
    }
    if (!IsIdfEquationHeader(*headerCells)) {
        return Refusal{header.number, std::string(kExpectedHeader)};
    }
    // Starts out holding IdfEquations, which the std::get below needs: it throws on any other
    // alternative.
    Rainfall rainfall{
        {RainfallForm::IdfEquation, std::string(fileName), std::nullopt}, {}, IdfEquations{}};
    auto& equations = std::get<IdfEquations>(rainfall.intensities).coefficients;
    for (size_t i = 1; i < lines->size(); ++i) {
        const RainfallLine& line = (*lines)[i];
        if (line.text.empty()) {
            continue;
        }
        const Refusable<std::vector<std::string>> read = ReadCells(line, delimiter);
        if (!read) {
            return read.Refused();
        }
        const std::vector<std::string>& cells = *read;
        // Must come before any cell of the row is indexed.
        if (cells.size() != 4) {
            return Refusal{line.number, "expected a return period and its B, D and E, not " +
                                            std::to_string(cells.size()) + " cells"};
        }
        // Is given the periods of the rows accepted so far; not const, as it is moved from below.
        Refusable<ReturnPeriod> period =
            ReadReturnPeriod(line.number, cells[0], rainfall.returnPeriods);
        if (!period) {
            return period.Refused();
        }
        const Refusable<IdfCoefficients> equation = ReadEquationRow(line.number, cells, *period);
        if (!equation) {
            return equation.Refused();
        }
        // Both lists grow together, and only once the whole row is accepted, so that an equation
        // and its return period share an index. The move comes last because ReadEquationRow still
        // needs the period's text.
        rainfall.returnPeriods.push_back(std::move(*period));
        equations.push_back(*equation);
    }
    // Reached with a header alone, or with nothing but empty lines after it.
    if (equations.empty()) {
        return Refusal{header.number, "no return periods under the header"};
    }
    return rainfall;
}

}  // namespace tessary
