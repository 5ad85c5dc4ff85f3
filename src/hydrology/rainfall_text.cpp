/*
 * Breaks rainfall text into numbered lines, cells, return periods and row values, and gathers rows
 * into a checked intensity table. The path runs from FilledRainfallLines through ReadCells to
 * ReadReturnPeriods for a header, whose periods ReadRowValues and IntensityTableBuilder then need
 * for the rows below it. Lines and words are views into the caller's text, which must outlive
 * them, while cells are copies. Bad input comes back as a Refusal, carrying the line number where
 * one line is to blame.
 */
#include "hydrology/rainfall_text.h"

#include <csv.h>

#include <algorithm>
#include <cmath>

#include "hydrology/rainfall_description.h"
#include "hydrology/rainfall_reader.h"
#include "model/number_text.h"

namespace tessary {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Maps ASCII letters alone and ignores the locale, so the bytes of a multi-byte UTF-8 character
// pass through unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Works before the delimiter is known, so it cuts commas, tabs and spaces alike: "5,3.2,," becomes
// "5,3.2" and ",,," becomes an empty line. Values missing at a row's end are cut as well, and
// ReadRowValues then finds too few cells and names the first one missing.
std::string_view WithoutEmptyCellsAtEnd(std::string_view line) {
    const size_t end = line.find_last_not_of(", \t");
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

std::string YearValue(const ReturnPeriod& period) {
    return "the " + period.text + "-year value";
}

// The blanks around a cell: spaces and tabs, but a tab only where it does
// not part the cells.
int IsSpaceOrTab(unsigned char c) {
    return c == ' ' || c == '\t' ? 1 : 0;
}
int IsSpace(unsigned char c) {
    return c == ' ' ? 1 : 0;
}

// libcsv calls this for each finished cell, from csv_parse and from csv_fini, with the vector
// passed as its last argument. The text is copied because the pointer leads into the parser's own
// buffer. A null pointer becomes an empty cell, since a string cannot be built from null.
void TakeCell(void* text, size_t length, void* cells) {
    static_cast<std::vector<std::string>*>(cells)->emplace_back(
        text == nullptr ? std::string() : std::string(static_cast<const char*>(text), length));
}

// A line is one record: its end needs no notice.
void EndRecord(int, void*) {}

// libcsv's parser, freed however the reading ends.
class CsvParser {
  public:
    // CSV_STRICT turns a misplaced quote into an error instead of accepting it as text, and
    // CSV_STRICT_FINI makes csv_fini fail on a quoted cell still open. ReadCells relies on both
    // for its refusals.
    CsvParser() : ready_(csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) == 0) {}
    ~CsvParser() {
        if (ready_) {
            csv_free(&parser_);
        }
    }
    // A copy would share the parser's buffer, and the two destructors would free it twice.
    CsvParser(const CsvParser&) = delete;
    CsvParser& operator=(const CsvParser&) = delete;

    [[nodiscard]] bool Ready() const { return ready_; }
    csv_parser* get() { return &parser_; }

  private:
    // Must stay declared before ready_: members are initialized in this order, and csv_init, run
    // by ready_'s initializer, needs parser_ to exist already and not be zeroed after it.
    csv_parser parser_{};
    bool ready_;
};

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
            // CR LF is stepped over as one line end; taken as two it would add an empty line and
            // throw off the numbers after it. For a lone CR as the last character, compare sees
            // just that one character, finds no match and steps by 1.
            start += text.compare(start, 2, "\r\n") == 0 ? 2 : 1;
        }
    }
    return lines;
}

Refusable<std::vector<RainfallLine>> FilledRainfallLines(std::string_view text) {
    // Checked before the splitting, so an oversized text costs no list of lines. A text of exactly
    // the limit is still read.
    if (text.size() > kRainfallTextLimit) {
        return Refusal{0, "is larger than 1 MB, which no rainfall table is"};
    }
    std::vector<RainfallLine> lines = RainfallLines(text);
    const auto filled = std::find_if(lines.begin(), lines.end(),
                                     [](const RainfallLine& line) { return !line.text.empty(); });
    if (filled == lines.end()) {
        return Refusal{0, "is empty"};
    }
    // Afterwards the first element is a line that holds something. The lines kept have their
    // original numbers, so with two blank lines on top the first one is still number 3.
    lines.erase(lines.begin(), filled);
    return lines;
}

Refusable<std::vector<std::string>> ReadCells(const RainfallLine& line, char delimiter) {
    CsvParser parser;
    if (!parser.Ready()) {
        return Refusal{line.number, "out of memory"};
    }
    // Both settings must be in place before the first byte is parsed, as libcsv starts out
    // separating at commas.
    csv_set_delim(parser.get(), delimiter);
    csv_set_space_func(parser.get(), delimiter == '\t' ? IsSpace : IsSpaceOrTab);
    std::vector<std::string> cells;
    const std::string_view text = line.text;
    // csv_parse stops at the offending byte on an error, so a count short of the whole line means
    // failure.
    if (csv_parse(parser.get(), text.data(), text.size(), TakeCell, EndRecord, &cells) !=
        text.size()) {
        return Refusal{line.number, csv_error(parser.get()) == CSV_EPARSE
                                        ? "a double quote out of place in a cell"
                                        : csv_strerror(csv_error(parser.get()))};
    }
    // The line comes without its line end, so its last cell is still pending in the parser and is
    // delivered here. Without this call "5,3.2" would give only "5".
    if (csv_fini(parser.get(), TakeCell, EndRecord, &cells) != 0) {
        return Refusal{line.number, csv_error(parser.get()) == CSV_EPARSE
                                        ? "a quoted cell does not close on its line"
                                        : csv_strerror(csv_error(parser.get()))};
    }
    // An empty line makes libcsv deliver no cell at all; the one added here lets callers look at
    // the first cell without a check.
    if (cells.empty()) {
        cells.emplace_back();
    }
    return cells;
}

// One comma settles it: "minutes\t2\t10" is read by tabs, "minutes,2\t10" by commas, and a line
// with neither also by commas.
char CellDelimiterOf(std::string_view headerLine) {
    return headerLine.find('\t') != std::string_view::npos &&
                   headerLine.find(',') == std::string_view::npos
               ? '\t'
               : ',';
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start < text.size()) {
        const size_t begin = text.find_first_not_of(" \t", start);
        if (begin == std::string_view::npos) {
            break;
        }
        // After the last word find_first_of gives npos, the largest size_t, which min brings back
        // to the end of the text.
        const size_t end = std::min(text.find_first_of(" \t", begin), text.size());
        words.push_back(text.substr(begin, end - begin));
        start = end;
    }
    return words;
}

// Giving both ends to std::equal makes differing lengths unequal, so neither text is read past its
// end.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    // The sum stands on the left because text.size() - part.size() would wrap round for a part
    // longer than the text. An empty part is found in any text.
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
    // The isfinite test also catches NaN, which the comparison with 0 would let through.
    if (!years || !std::isfinite(*years) || *years <= 0) {
        return Refusal{line, "the return period \"" + std::string(cell) +
                                 "\" is not a number of years above 0"};
    }
    // Periods are compared by their numbers, not their spelling, so two spellings that parse to
    // the same value count as a repeat. The spelling of the cell is kept in the result for
    // messages.
    const auto same = std::find_if(earlier.begin(), earlier.end(), [&](const ReturnPeriod& period) {
        return period.years == *years;
    });
    if (same != earlier.end()) {
        return Refusal{line, "the return period " + std::string(cell) + " comes twice"};
    }
    return ReturnPeriod{std::string(cell), *years};
}

Refusable<std::vector<ReturnPeriod>> ReadReturnPeriods(std::int64_t line,
                                                       std::span<const std::string> cells) {
    std::vector<ReturnPeriod> periods;
    for (const std::string& cell : cells) {
        // The list built so far serves as `earlier`, so for 2, 10, 2 the third cell is the one
        // refused.
        Refusable<ReturnPeriod> period = ReadReturnPeriod(line, cell, periods);
        if (!period) {
            return period.Refused();
        }
        periods.push_back(std::move(*period));
    }
    if (periods.empty()) {
        return Refusal{line, "no return periods"};
    }
    return periods;
}

// The result has the order and length of `periods`, so index i belongs to periods[i] in both. With
// periods 2, 10 and 25 and the cells 5.1 and 6.8, the third pass takes an empty cell and refuses
// the row because its 25-year value is missing.
Refusable<std::vector<double>> ReadRowValues(std::int64_t line, std::string_view row,
                                             std::span<const std::string> cells,
                                             const std::vector<ReturnPeriod>& periods) {
    const std::string label = std::string(row) + ": ";
    if (cells.size() > periods.size()) {
        return Refusal{line, label + std::to_string(cells.size()) + " values for " +
                                 std::to_string(periods.size()) + " return periods"};
    }
    std::vector<double> values;
    for (size_t i = 0; i < periods.size(); ++i) {
        const std::string_view cell =
            i < cells.size() ? std::string_view(cells[i]) : std::string_view();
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
        // Zero and negative values are gone by now, so this stops an infinity or a NaN, for which
        // the test above is false.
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

// One column per period is made up front, so AddRow can index them from the first row on. The
// periods are held by reference and must outlive the builder. Take moves the table out, so it
// comes after the last AddRow.
IntensityTableBuilder::IntensityTableBuilder(const std::vector<ReturnPeriod>& periods)
    : periods_(periods), table_{{}, std::vector<std::vector<Intensity>>(periods.size())} {}

// `intensities` must hold a value for each period, in their order; its length is not checked here.
// Equal neighbours are refused as well as reversed ones: after a row at 10 minutes with 4.8 in/hr,
// another at 10 minutes fails, and so does one at 15 minutes with 4.8 in the same column.
std::optional<Refusal> IntensityTableBuilder::AddRow(std::int64_t line, std::string row,
                                                     Duration duration,
                                                     const std::vector<Intensity>& intensities) {
    if (!table_.durations.empty() && duration <= table_.durations.back()) {
        return Refusal{
            line, row + " comes after " + lastRow_ + ": durations must increase down the table"};
    }
    for (size_t p = 0; p < periods_.size(); ++p) {
        std::vector<Intensity>& column = table_.columns[p];
        if (!column.empty() && intensities[p] >= column.back()) {
            return Refusal{line, row + ": the " + periods_[p].text + "-year intensity, " +
                                     ShortestNumberText(intensities[p].value()) +
                                     " in/hr, is not below that of " + lastRow_ + ", " +
                                     ShortestNumberText(column.back().value()) +
                                     " in/hr: intensities must fall as durations grow"};
        }
    }
    // Storing starts only when every column has passed, so a refused row leaves the table as it
    // was and the columns stay as long as the list of durations.
    for (size_t p = 0; p < periods_.size(); ++p) {
        table_.columns[p].push_back(intensities[p]);
    }
    table_.durations.push_back(duration);
    lastRow_ = std::move(row);
    return std::nullopt;
}

}  // namespace tessary
