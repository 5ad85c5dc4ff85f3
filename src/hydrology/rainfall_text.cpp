#include "hydrology/rainfall_text.h"

#include <algorithm>
#include <cmath>

#include "hydrology/rainfall_description.h"
#include "hydrology/rainfall_reader.h"
#include "model/number_text.h"

namespace tessary {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view WithoutEmptyCellsAtEnd(std::string_view line) {
    const size_t end = line.find_last_not_of(", \t");
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

std::string YearValue(const ReturnPeriod& period) {
    return "the " + period.text + "-year value";
}

}  // namespace

std::vector<RainfallLine> RainfallLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<RainfallLine> lines;
    std::int64_t number = 1;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        lines.push_back({number, WithoutEmptyCellsAtEnd(text.substr(start, stop - start))});
        ++number;
        start = stop;
        if (start < text.size()) {
            start += text.compare(start, 2, "\r\n") == 0 ? 2 : 1;
        }
    }
    return lines;
}

Refusable<std::vector<RainfallLine>> FilledRainfallLines(std::string_view text) {
    if (text.size() > kRainfallTextLimit) {
        return Refusal{0, "is larger than 1 MB, which no rainfall table is"};
    }
    std::vector<RainfallLine> lines = RainfallLines(text);
    const auto filled = std::find_if(lines.begin(), lines.end(),
                                     [](const RainfallLine& line) { return !line.text.empty(); });
    if (filled == lines.end()) {
        return Refusal{0, "is empty"};
    }
    lines.erase(lines.begin(), filled);
    return lines;
}

std::vector<std::string_view> SplitCells(std::string_view line, std::string_view separators) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        const size_t end = line.find_first_of(separators, start);
        cells.push_back(TrimBlanks(line.substr(start, end - start)));
        if (end == std::string_view::npos) {
            return cells;
        }
        start = end + 1;
    }
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (const std::string_view word : SplitCells(text, " \t")) {
        if (!word.empty()) {
            words.push_back(word);
        }
    }
    return words;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    for (size_t i = 0; i + part.size() <= text.size(); ++i) {
        if (EqualsNoCase(text.substr(i, part.size()), part)) {
            return true;
        }
    }
    return false;
}

Refusable<ReturnPeriod> ReadReturnPeriod(std::int64_t line, std::string_view cell,
                                         const std::vector<ReturnPeriod>& earlier) {
    const std::optional<double> years = ParseNumber(cell);
    if (!years || !std::isfinite(*years) || *years <= 0) {
        return Refusal{line, "the return period \"" + std::string(cell) +
                                 "\" is not a number of years above 0"};
    }
    const auto same = std::find_if(earlier.begin(), earlier.end(), [&](const ReturnPeriod& period) {
        return period.years == *years;
    });
    if (same != earlier.end()) {
        return Refusal{line, "the return period " + std::string(cell) + " comes twice"};
    }
    return ReturnPeriod{std::string(cell), *years};
}

Refusable<std::vector<ReturnPeriod>> ReadReturnPeriods(std::int64_t line,
                                                       std::span<const std::string_view> cells) {
    std::vector<ReturnPeriod> periods;
    for (const std::string_view cell : cells) {
        Refusable<ReturnPeriod> period = ReadReturnPeriod(line, cell, periods);
        if (!period) {
            return period.refusal();
        }
        periods.push_back(std::move(*period));
    }
    if (periods.empty()) {
        return Refusal{line, "no return periods"};
    }
    return periods;
}

Refusable<std::vector<double>> ReadRowValues(std::int64_t line, std::string_view row,
                                             std::span<const std::string_view> cells,
                                             const std::vector<ReturnPeriod>& periods) {
    const std::string label = std::string(row) + ": ";
    if (cells.size() > periods.size()) {
        return Refusal{line, label + std::to_string(cells.size()) + " values for " +
                                 std::to_string(periods.size()) + " return periods"};
    }
    std::vector<double> values;
    for (size_t i = 0; i < periods.size(); ++i) {
        const std::string_view cell = i < cells.size() ? cells[i] : std::string_view();
        if (cell.empty()) {
            return Refusal{line, label + YearValue(periods[i]) + " is missing"};
        }
        const std::optional<double> value = ParseNumber(cell);
        if (!value) {
            return Refusal{line, label + YearValue(periods[i]) + ", \"" + std::string(cell) +
                                     "\", is not a number"};
        }
        if (*value <= 0) {
            return Refusal{line, label + YearValue(periods[i]) + ", " + std::string(cell) +
                                     ", is not above 0"};
        }
        if (const std::optional<Refusal> refusal = OutOfRange(line, row, periods[i], *value)) {
            return *refusal;
        }
        values.push_back(*value);
    }
    return values;
}

std::optional<Refusal> OutOfRange(std::int64_t line, std::string_view row,
                                  const ReturnPeriod& period, double value) {
    if (std::isfinite(value) && value > 0) {
        return std::nullopt;
    }
    return Refusal{line, std::string(row) + ": " + YearValue(period) +
                             " is out of the range of numbers the program holds"};
}

IntensityTableBuilder::IntensityTableBuilder(const std::vector<ReturnPeriod>& periods)
    : periods_(periods), table_{{}, std::vector<std::vector<InchesPerHour>>(periods.size())} {}

std::optional<Refusal> IntensityTableBuilder::AddRow(
    std::int64_t line, std::string row, Minutes duration,
    const std::vector<InchesPerHour>& intensities) {
    if (!table_.durations.empty() && duration <= table_.durations.back()) {
        return Refusal{
            line, row + " comes after " + lastRow_ + ": durations must increase down the table"};
    }
    for (size_t p = 0; p < periods_.size(); ++p) {
        std::vector<InchesPerHour>& column = table_.columns[p];
        if (!column.empty() && intensities[p] >= column.back()) {
            return Refusal{line, row + ": the " + periods_[p].text + "-year intensity, " +
                                     ShortestNumberText(intensities[p].value) +
                                     " in/hr, is not below that of " + lastRow_ + ", " +
                                     ShortestNumberText(column.back().value) +
                                     " in/hr: intensities must fall as durations grow"};
        }
    }
    for (size_t p = 0; p < periods_.size(); ++p) {
        table_.columns[p].push_back(intensities[p]);
    }
    table_.durations.push_back(duration);
    lastRow_ = std::move(row);
    return std::nullopt;
}

}  // namespace tessary
