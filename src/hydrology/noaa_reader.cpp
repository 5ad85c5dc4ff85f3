// The CSV that the NOAA Atlas 14 precipitation frequency data server's page
// saves: header lines of "Item: value", the estimates' table, then the
// tables of the confidence bounds, which the design does not use.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "hydrology/rainfall_reader.h"
#include "hydrology/rainfall_text.h"
#include "model/number_text.h"

namespace tessary {
namespace {

constexpr std::string_view kTitle = "Point precipitation frequency estimates";
constexpr std::string_view kAtlas = "NOAA Atlas 14";
constexpr std::string_view kDataType = "Data type:";
constexpr std::string_view kSeries = "Time series type:";
constexpr std::string_view kLatitude = "Latitude:";
constexpr std::string_view kLongitude = "Longitude:";
constexpr std::string_view kEstimates = "PRECIPITATION FREQUENCY ESTIMATES";
// The common beginning of the two table headers below, so it finds a table of either kind.
constexpr std::string_view kTableStart = "by duration for";
constexpr std::string_view kAriHeader = "by duration for ARI (years):";
constexpr std::string_view kAepHeader = "by duration for AEP";
// Two bytes long, which is why ReadDegrees cuts its size() and not one character.
constexpr std::string_view kDegreeSign = "\xC2\xB0";  // in UTF-8
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMinutesPerHour = 60;

struct DurationUnit {
    std::string_view suffix;
    double minutes;
};
// No suffix is the ending of another, so at most one can match a label and their order does not
// matter.
constexpr std::array<DurationUnit, 3> kDurationUnits = {{
    {"-min", 1},
    {"-hr", 60},
    {"-day", 1440},
}};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The value of an "Item: value" line.
std::string_view ItemValue(std::string_view line, std::string_view item) {
    // Cuts by length alone, so the line must already be known to begin with the item;
    // ReadHeaderItem checks that before it hands a line on.
    return TrimBlanks(line.substr(item.size()));
}

// "5-min", "2-hr", "3-day".
std::optional<Duration> DurationOf(std::string_view label) {
    for (const DurationUnit& unit : kDurationUnits) {
        // The label must be longer than the suffix: a bare "-min" has no count and is no duration.
        if (label.size() > unit.suffix.size() && label.ends_with(unit.suffix)) {
            const std::optional<double> count =
                ParseNumber(label.substr(0, label.size() - unit.suffix.size()));
            if (count && std::isfinite(*count) && *count > 0) {
                // "2-day" has the count 2 and the unit 1440, which gives 2880 minutes.
                return Duration{*count * unit.minutes};
            }
        }
    }
    return std::nullopt;
}

// The unit in the title's parentheses: "(inches)", "(millimeters)", or
// either per hour.
struct TitleUnit {
    NoaaUnit unit;
    bool perHour;
};

std::optional<TitleUnit> TitleUnitOf(std::string_view title) {
    const size_t open = title.find('(');
    // When there is no opening parenthesis, this search starts at npos and finds nothing either,
    // so the test below covers both cases. That test also refuses a title with text after the
    // closing parenthesis.
    const size_t close = title.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos ||
        !TrimBlanks(title.substr(close + 1)).empty()) {
        return std::nullopt;
    }
    std::string_view unit = TrimBlanks(title.substr(open + 1, close - open - 1));
    // "inches/hour" is split at the slash into the unit "inches" and the rate "hour". A rate other
    // than the hour is refused rather than ignored, as the values would otherwise be out by a
    // constant factor.
    const size_t slash = unit.find('/');
    bool perHour = false;
    if (slash != std::string_view::npos) {
        const std::string_view per = TrimBlanks(unit.substr(slash + 1));
        if (!EqualsNoCase(per, "hour") && !EqualsNoCase(per, "hr") && !EqualsNoCase(per, "h")) {
            return std::nullopt;
        }
        perHour = true;
        unit = TrimBlanks(unit.substr(0, slash));
    }
    for (const std::string_view inches : {"inches", "inch", "in"}) {
        if (EqualsNoCase(unit, inches)) {
            return TitleUnit{NoaaUnit::Inches, perHour};
        }
    }
    for (const std::string_view millimetres : {"millimeters", "millimetres", "mm"}) {
        if (EqualsNoCase(unit, millimetres)) {
            return TitleUnit{NoaaUnit::Millimetres, perHour};
        }
    }
    return std::nullopt;
}

// Reads the lines in one forward pass with next_ as the cursor. ReadTitle, ReadHeader and
// ReadTable run in that order, each starting where the one before it stopped, and the first
// refusal ends the reading. The title and header lines fill source_, which ReadRow needs to turn
// the table's values into inches per hour. A reader serves for one Read, since the cursor and the
// seen flags are not reset.
class NoaaReader {
  public:
    // The lines are owned here, but the file name is a view, so its text must outlive the reader.
    NoaaReader(std::vector<RainfallLine> lines, std::string_view fileName)
        : lines_(std::move(lines)), fileName_(fileName) {}

    Refusable<Rainfall> Read() {
        if (std::optional<Refusal> refusal = ReadTitle()) {
            return *refusal;
        }
        if (std::optional<Refusal> refusal = ReadHeader()) {
            return *refusal;
        }
        return ReadTable();
    }

  private:
    // Must not be called at the end, where next_ is one past the last line; the loops below test
    // AtEnd() first.
    [[nodiscard]] const RainfallLine& Line() const { return lines_[next_]; }
    [[nodiscard]] bool AtEnd() const { return next_ == lines_.size(); }
    void SkipBlankLines() {
        while (!AtEnd() && Line().text.empty()) {
            ++next_;
        }
    }
    // At the end there is no current line, so the refusal points to the last one. This needs at
    // least one line in lines_.
    [[nodiscard]] Refusal At(std::string reason) const {
        return Refusal{AtEnd() ? lines_.back().number : Line().number, std::move(reason)};
    }

    std::optional<Refusal> ReadTitle() {
        // The title has to be the very first line: nothing is skipped before it.
        const std::string_view title = TrimBlanks(Line().text);
        if (!StartsWithNoCase(title, kTitle)) {
            return At("not an NOAA Atlas 14 table, which begins " + Quoted(kTitle));
        }
        // Just the text after the fixed title is searched for the unit, so "(inches)" is what
        // remains of a usual title.
        const std::optional<TitleUnit> unit = TitleUnitOf(title.substr(kTitle.size()));
        if (!unit) {
            return At(Quoted(title) +
                      " names no unit of inches or millimeters (per hour) in parentheses");
        }
        source_.unit = unit->unit;
        titlePerHour_ = unit->perHour;
        ++next_;
        return std::nullopt;
    }

    // The "Item: value" lines up to the estimates' table.
    std::optional<Refusal> ReadHeader() {
        for (; !AtEnd(); ++next_) {
            const std::string_view line = TrimBlanks(Line().text);
            // The cursor steps past the estimates' line before the check, so MissingHeaderItem
            // finds that line at next_ - 1 and ReadTable starts below it.
            if (EqualsNoCase(line, kEstimates)) {
                ++next_;
                return MissingHeaderItem();
            }
            // Without this test the table's header would pass as one more unknown line, since
            // ReadHeaderItem lets those through.
            if (StartsWithNoCase(line, kTableStart)) {
                return At("a table before the " + Quoted(kEstimates) + " line");
            }
            if (std::optional<Refusal> refusal = ReadHeaderItem(line)) {
                return refusal;
            }
        }
        return At("no " + Quoted(kEstimates) + " table");
    }

    // Picks the reader by how the line begins. The items may come in any order, and a line that
    // matches none of them, a blank one included, is accepted unread.
    std::optional<Refusal> ReadHeaderItem(std::string_view line) {
        if (StartsWithNoCase(line, kAtlas)) {
            return Once(seenAtlas_, kAtlas, [&] { return ReadAtlas(line); });
        }
        if (StartsWithNoCase(line, kDataType)) {
            return Once(seenDataType_, kDataType, [&] { return ReadDataType(line); });
        }
        if (StartsWithNoCase(line, kSeries)) {
            return Once(seenSeries_, kSeries, [&] { return ReadSeries(line); });
        }
        if (StartsWithNoCase(line, kLatitude)) {
            return Once(seenLatitude_, kLatitude,
                        [&] { return ReadDegrees(line, kLatitude, source_.latitude); });
        }
        if (StartsWithNoCase(line, kLongitude)) {
            return Once(seenLongitude_, kLongitude,
                        [&] { return ReadDegrees(line, kLongitude, source_.longitude); });
        }
        return std::nullopt;  // the location's name, elevation and the like
    }

    // Runs the item's reader at its first line and refuses a second one, which would otherwise
    // silently overwrite the first. The flag is set before the reading; that does no harm when the
    // reading fails, as a refusal ends the whole file.
    template <class ReadItem>
    std::optional<Refusal> Once(bool& seen, std::string_view item, ReadItem read) {
        if (seen) {
            return At("a second " + Quoted(item) + " line");
        }
        seen = true;
        return read();
    }

    // "NOAA Atlas 14 Volume 2 Version 3"
    std::optional<Refusal> ReadAtlas(std::string_view line) {
        const std::vector<std::string_view> words = Words(line.substr(kAtlas.size()));
        // The four words after the fixed name are "Volume", "2", "Version" and "3". The second and
        // fourth are kept as text and are not checked to be numbers.
        if (words.size() != 4 || !EqualsNoCase(words[0], "Volume") ||
            !EqualsNoCase(words[2], "Version")) {
            return At(Quoted(line) + " is not \"NOAA Atlas 14 Volume N Version N\"");
        }
        source_.volume = std::string(words[1]);
        source_.version = std::string(words[3]);
        return std::nullopt;
    }

    // An item that is one of two texts, in any letter case.
    template <class Value>
    std::optional<Refusal> ReadEither(
        std::string_view line, std::string_view item, std::string_view what,
        const std::array<std::pair<std::string_view, Value>, 2>& texts, Value& value) const {
        const std::string_view given = ItemValue(line, item);
        // The value is written on a match alone; when neither text fits, it keeps what it had and
        // the refusal names both choices.
        for (const auto& [text, meant] : texts) {
            if (EqualsNoCase(given, text)) {
                value = meant;
                return std::nullopt;
            }
        }
        return At(std::string(what) + " " + Quoted(given) + " is neither " +
                  Quoted(texts[0].first) + " nor " + Quoted(texts[1].first));
    }

    std::optional<Refusal> ReadDataType(std::string_view line) {
        // The braced list gives the compiler nothing to deduce Value from, so the type comes from
        // the last argument, the field to be filled.
        return ReadEither(line, kDataType, "the data type",
                          {{{"Precipitation depth", NoaaQuantity::Depth},
                            {"Precipitation intensity", NoaaQuantity::Intensity}}},
                          source_.quantity);
    }

    std::optional<Refusal> ReadSeries(std::string_view line) {
        return ReadEither(line, kSeries, "the time series type",
                          {{{"Partial duration", PrecipitationSeries::PartialDuration},
                            {"Annual maximum", PrecipitationSeries::AnnualMaximum}}},
                          source_.series);
    }

    // "Latitude: 37.7781 Degree"
    std::optional<Refusal> ReadDegrees(std::string_view line, std::string_view item,
                                       std::string& degrees) {
        // Just the first word is used, so "37.7781 Degree" gives "37.7781" whatever the unit after
        // it says. A line without a value leaves an empty text for the number check below.
        const std::vector<std::string_view> words = Words(ItemValue(line, item));
        std::string_view value = words.empty() ? std::string_view() : words.front();
        // A degree sign written right after the number would make it unreadable as a number, so it
        // is cut off first.
        if (value.ends_with(kDegreeSign)) {
            value.remove_suffix(kDegreeSign.size());
        }
        if (!ParseNumber(value)) {
            return At(Quoted(line) + " gives no number of degrees");
        }
        // The text is kept instead of the parsed number, so the digits are shown later as the file
        // has them.
        degrees = std::string(value);
        return std::nullopt;
    }

    // Runs once the estimates' line is reached. These three items are required because NoaaSource
    // has defaults: without the check, a file with no data type line would be taken for depths and
    // one with no series line for a partial duration series. Latitude and longitude may be missing
    // and then stay empty.
    std::optional<Refusal> MissingHeaderItem() const {
        for (const auto& [seen, item] :
             {std::pair{seenAtlas_, kAtlas}, std::pair{seenDataType_, kDataType},
              std::pair{seenSeries_, kSeries}}) {
            if (!seen) {
                return Refusal{lines_[next_ - 1].number,
                               "no " + Quoted(item) + " line before the table"};
            }
        }
        // Depths are divided by the duration in ReadRow, so values that are already per hour would
        // be divided twice if this contradiction were let through.
        if (titlePerHour_ && source_.quantity == NoaaQuantity::Depth) {
            return Refusal{lines_[next_ - 1].number,
                           "the title gives an intensity per hour, the data type a depth"};
        }
        return std::nullopt;
    }

    Refusable<Rainfall> ReadTable() {
        // Blank lines may stand between the estimates' line and the table's header, though not
        // inside the table, where they end it.
        SkipBlankLines();
        if (AtEnd()) {
            return At("no " + Quoted(kAriHeader) + " line after " + Quoted(kEstimates));
        }
        const Refusable<std::vector<std::string>> cells = ReadCells(Line(), ',');
        if (!cells) {
            return cells.Refused();
        }
        const std::vector<std::string>& header = *cells;
        // Tested before the general check below, which would refuse this header too but without
        // telling the user how to save the right table.
        if (StartsWithNoCase(header.front(), kAepHeader)) {
            return At(
                "the table gives annual exceedance probabilities: save it by average "
                "recurrence interval, " +
                Quoted(kAriHeader));
        }
        if (!EqualsNoCase(header.front(), kAriHeader)) {
            return At("expected " + Quoted(kAriHeader) + " and the return periods");
        }
        // The header's first cell is its label, so the periods start at the second, just as the
        // values do in each row.
        Refusable<std::vector<ReturnPeriod>> periods =
            ReadReturnPeriods(Line().number, std::span(header).subspan(1));
        if (!periods) {
            return periods.Refused();
        }
        // Remembered because the cursor is far below by the time a table without rows is refused.
        const std::int64_t headerLine = Line().number;
        ++next_;
        IntensityTableBuilder table(*periods);
        // Stops at the first line that ends the table and reads nothing after it, so the
        // confidence bounds' tables are neither checked nor mixed into the estimates.
        for (; !AtEnd() && !EndsTable(Line().text); ++next_) {
            if (std::optional<Refusal> refusal = ReadRow(*periods, table)) {
                return *refusal;
            }
        }
        if (table.empty()) {
            return Refusal{headerLine, "the table has no durations"};
        }
        return Rainfall{{RainfallForm::NoaaAtlas14, std::string(fileName_), source_},
                        std::move(*periods),
                        table.Take()};
    }

    // A blank line, or the title of a confidence bound's table.
    static bool EndsTable(std::string_view line) {
        // The title is tested as well as the blank line, so the rows still end when a confidence
        // table follows directly.
        return line.empty() || ContainsNoCase(line, "confidence");
    }

    // "10-min:, 0.624,0.711,..."
    std::optional<Refusal> ReadRow(const std::vector<ReturnPeriod>& periods,
                                   IntensityTableBuilder& table) const {
        const Refusable<std::vector<std::string>> cells = ReadCells(Line(), ',');
        if (!cells) {
            return cells.Refused();
        }
        // A view into the first cell, valid as long as cells is; it is copied into a string when
        // the row is added.
        std::string_view label = cells->front();
        // The colon is part of the format: "10-min:" is read as 10 minutes, while "10-min" without
        // it is refused.
        const std::optional<Duration> duration =
            label.ends_with(':') ? DurationOf(label.substr(0, label.size() - 1)) : std::nullopt;
        if (!duration) {
            return At(Quoted(label) + " is not a duration such as 5-min:, 2-hr: or 2-day:");
        }
        // From here on, messages name the row without its colon, as "10-min". The label cannot be
        // empty, since it has passed the test for a colon.
        label.remove_suffix(1);
        const Refusable<std::vector<double>> values =
            ReadRowValues(Line().number, label, std::span(*cells).subspan(1), periods);
        if (!values) {
            return values.Refused();
        }
        std::vector<Intensity> intensities;
        // Values and periods share one index, which relies on ReadRowValues giving a value for
        // each period.
        for (size_t p = 0; p < periods.size(); ++p) {
            // Brings each value to inches first and then to inches per hour. A depth of 0.624
            // inches in 10 minutes becomes 0.624 * 60 / 10 = 3.744 in/hr; 25.4 mm in the same time
            // is 1 inch, so 6 in/hr. A table of intensities skips the second step, as its values
            // are per hour already.
            const double inches = source_.unit == NoaaUnit::Millimetres
                                      ? (*values)[p] / kMillimetresPerInch
                                      : (*values)[p];
            const double intensity = source_.quantity == NoaaQuantity::Depth
                                         ? inches * kMinutesPerHour / duration->value()
                                         : inches;
            // The range is checked after the conversion, so one limit in inches per hour serves
            // for depths and intensities in either unit.
            if (std::optional<Refusal> refusal =
                    OutOfRange(Line().number, label, periods[p], intensity)) {
                return refusal;
            }
            intensities.push_back(Intensity{intensity});
        }
        return table.AddRow(Line().number, std::string(label), *duration, intensities);
    }

    std::vector<RainfallLine> lines_;
    std::string_view fileName_;
    // Index of the line to read next; it equals lines_.size() once all are used up.
    size_t next_ = 0;
    NoaaSource source_;
    // Kept for the comparison with the data type in MissingHeaderItem; the conversion in ReadRow
    // goes by source_.quantity and not by this.
    bool titlePerHour_ = false;
    // The first three flags serve both to refuse repeated lines and to find missing ones; those of
    // latitude and longitude serve for repeats alone.
    bool seenAtlas_ = false;
    bool seenDataType_ = false;
    bool seenSeries_ = false;
    bool seenLatitude_ = false;
    bool seenLongitude_ = false;
};

}  // namespace

Refusable<Rainfall> ReadNoaaRainfall(std::string_view text, std::string_view fileName) {
    Refusable<std::vector<RainfallLine>> lines = FilledRainfallLines(text);
    if (!lines) {
        return lines.Refused();
    }
    // The lines are moved into a reader that lives for this one call, and the result does not
    // refer back to it.
    return NoaaReader(std::move(*lines), fileName).Read();
}

}  // namespace tessary
