/*
 * Puts a rainfall's origin into words and picks the durations at which to show its intensities.
 * RainfallSourcePartsOf turns the source's fields into separate texts, and RainfallSourceText
 * joins those same parts into one line, so the two cannot disagree in wording. ListedDurations
 * depends on the form: a table brings its own durations, while equations get a fixed list. Nothing
 * here changes the rainfall or refuses it.
 */
#include "hydrology/rainfall_description.h"

#include <array>
#include <charconv>

#include "hydrology/rainfall_intensity.h"

namespace tessary {
namespace {

// An equation has no durations of its own, so these stand in; the last, 1440 minutes, is 24 hours.
constexpr std::array<Duration, 10> kEquationDurations = {
    Duration(5),   Duration(10),  Duration(15),  Duration(30),  Duration(60),
    Duration(120), Duration(180), Duration(360), Duration(720), Duration(1440),
};

std::string SeriesText(const NoaaSource& noaa) {
    std::string text = noaa.series == PrecipitationSeries::PartialDuration
                           ? "partial duration series"
                           : "annual maximum series";
    text += noaa.quantity == NoaaQuantity::Depth ? ", precipitation depths in "
                                                 : ", precipitation intensities in ";
    text += noaa.unit == NoaaUnit::Inches ? "inches" : "millimeters";
    // The rate follows from the quantity, as the unit holds just the length: intensities in
    // millimeters read "millimeters per hour".
    if (noaa.quantity == NoaaQuantity::Intensity) {
        text += " per hour";
    }
    return text;
}

std::string LocationText(const NoaaSource& noaa) {
    std::string text;
    if (!noaa.latitude.empty()) {
        text = "latitude " + noaa.latitude;
    }
    if (!noaa.longitude.empty()) {
        // The comma appears when a latitude comes before it. The std::string is needed because two
        // plain character literals cannot be joined with +.
        text += (text.empty() ? "" : ", ") + std::string("longitude ") + noaa.longitude;
    }
    return text;
}

}  // namespace

std::string ReturnPeriodsText(const std::vector<ReturnPeriod>& periods) {
    std::string text;
    for (size_t i = 0; i < periods.size(); ++i) {
        if (i > 0) {
            // The last period is joined with "and", the earlier ones with commas; a single period
            // gets neither, as in "25 years".
            text += i + 1 == periods.size() ? " and " : ", ";
        }
        text += periods[i].text;
    }
    return text + " years";
}

RainfallSourceParts RainfallSourcePartsOf(const RainfallSource& source) {
    RainfallSourceParts parts;
    switch (source.form) {
        case RainfallForm::NoaaAtlas14:
            parts.kind = "NOAA Atlas 14";
            // An NOAA form without source details still gets its plain kind, with series and
            // location left empty.
            if (source.noaa) {
                parts.kind += " Volume " + source.noaa->volume + " Version " + source.noaa->version;
                parts.series = SeriesText(*source.noaa);
                parts.location = LocationText(*source.noaa);
            }
            break;
        case RainfallForm::IdfEquation:
            parts.kind = "IDF equations i = B / (Tc + D)^E";
            break;
        case RainfallForm::IntensityTable:
            parts.kind = "a table of intensities";
            break;
    }
    parts.fileName = source.fileName;
    return parts;
}

std::string RainfallSourceText(const RainfallSource& source) {
    const RainfallSourceParts parts = RainfallSourcePartsOf(source);
    std::string text = parts.kind;
    // Empty parts are left out together with their comma, so no gap shows for a file without
    // coordinates.
    for (const std::string* part : {&parts.series, &parts.location}) {
        if (!part->empty()) {
            text += ", " + *part;
        }
    }
    if (!parts.fileName.empty()) {
        text += ", file " + parts.fileName;
    }
    return text;
}

std::vector<Duration> ListedDurations(const Rainfall& rainfall) {
    const auto* table = std::get_if<IntensityTable>(&rainfall.intensities);
    if (table == nullptr) {
        return {kEquationDurations.begin(), kEquationDurations.end()};
    }
    std::vector<Duration> durations;
    for (const Duration duration : table->durations) {
        // Longer durations are dropped because IntensityAt refuses times beyond the same limit; a
        // table made up of such durations alone gives an empty list.
        if (duration <= kLongestTimeOfConcentration) {
            durations.push_back(duration);
        }
    }
    return durations;
}

}  // namespace tessary
