/*
 * Turns the text of a rainfall file into a project's rainfall and describes where it came from.
 * ReadProjectRainfall checks that the text and file name are UTF-8, hands both to the reader of
 * the given form, and keeps the text beside the result. The date functions convert between a
 * calendar date and its fixed ten-character form, which the source description also uses.
 */
#include "files/project_rainfall.h"

#include <algorithm>
#include <cstdint>

#include "files/cp1252.h"
#include "hydrology/rainfall_description.h"
#include "hydrology/rainfall_reader.h"

namespace tessary {
namespace {

// The line of the byte at `at`, counted as the rainfall readers count them:
// CR LF, LF and CR each end one.
std::int64_t LineOf(std::string_view text, std::size_t at) {
    std::int64_t line = 1;
    for (std::size_t i = 0; i < at; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

bool IsUtf8(std::string_view text) {
    return WellFormedUtf8Length(text) == text.size();
}

Refusable<Rainfall> ReadForm(RainfallForm form, std::string_view text, std::string_view fileName) {
    switch (form) {
        case RainfallForm::NoaaAtlas14:
            return ReadNoaaRainfall(text, fileName);
        case RainfallForm::IdfEquation:
            return ReadIdfEquationCsv(text, fileName);
        case RainfallForm::IntensityTable:
            // Leaves the switch for the return below it, which also gives the function a result
            // after every path.
            break;
    }
    return ReadIntensityTable(text, fileName);
}

// A date's part, of digits only.
std::optional<int> DatePart(std::string_view text) {
    // Signs and blanks are refused here. An empty text would pass and give 0, but the caller hands
    // over exactly four or two characters, which also keeps the sum below far from overflow.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string Padded(unsigned value, std::size_t width) {
    std::string digits = std::to_string(value);
    return std::string(digits.size() < width ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

Refusable<ProjectRainfall> ReadProjectRainfall(RainfallForm form, std::string text,
                                               const RainfallFile& file) {
    // This comes before any parsing, and the length of the well-formed start is also the index of
    // the first bad byte, from which the line is counted.
    if (const std::size_t valid = WellFormedUtf8Length(text); valid < text.size()) {
        return Refusal{LineOf(text, valid),
                       "holds a byte that is not UTF-8 text; a project keeps its rainfall as "
                       "UTF-8: save the file as UTF-8 and import it again"};
    }
    if (!IsUtf8(file.name)) {
        return Refusal{0, "the file's name is not UTF-8 text"};
    }
    Refusable<Rainfall> rainfall = ReadForm(form, text, file.name);
    if (!rainfall) {
        return rainfall.Refused();
    }
    // The text is moved only now, after the form's reader has gone through it.
    return ProjectRainfall{std::move(text), file.date, std::move(*rainfall), {}};
}

std::string CalendarDateText(CalendarDate date) {
    return Padded(static_cast<unsigned>(static_cast<int>(date.year())), 4) + "-" +
           Padded(static_cast<unsigned>(date.month()), 2) + "-" +
           Padded(static_cast<unsigned>(date.day()), 2);
}

std::optional<CalendarDate> ParseCalendarDate(std::string_view text) {
    // With the length fixed at 10, the substr calls below stay in range.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> year = DatePart(text.substr(0, 4));
    const std::optional<int> month = DatePart(text.substr(5, 2));
    const std::optional<int> day = DatePart(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const CalendarDate date{std::chrono::year(*year),
                            std::chrono::month(static_cast<unsigned>(*month)),
                            std::chrono::day(static_cast<unsigned>(*day))};
    // Digits alone do not make a date: 2026-02-30 gets this far and is refused here.
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

std::string ProjectRainfallSourceText(const ProjectRainfall& rainfall) {
    std::string text = RainfallSourceText(rainfall.rainfall.source);
    if (rainfall.fileDate) {
        text += " of " + CalendarDateText(*rainfall.fileDate);
    }
    return text;
}

}  // namespace tessary
