#pragma once

#include <string>
#include <vector>

#include "hydrology/rainfall.h"
#include "model/number_text.h"
#include "model/units.h"

namespace tessary {

// "2, 10 and 25 years"
[[nodiscard]] std::string ReturnPeriodsText(const std::vector<ReturnPeriod>& periods);

// Where the rainfall comes from, on one line: "NOAA Atlas 14 Volume 2
// Version 3, partial duration series, precipitation depths in inches,
// latitude 37.7781, longitude -81.1882, file beckley.csv".
[[nodiscard]] std::string RainfallSourceText(const RainfallSource& source);

// The same in its parts, each empty where the source has none, for a view
// that shows them apart.
struct RainfallSourceParts {
    std::string kind;      // "NOAA Atlas 14 Volume 2 Version 3", "a table of intensities"
    std::string series;    // "partial duration series, precipitation depths in inches"
    std::string location;  // "latitude 37.7781, longitude -81.1882"
    std::string fileName;  // "beckley.csv"

    friend bool operator==(const RainfallSourceParts&, const RainfallSourceParts&) = default;
};
[[nodiscard]] RainfallSourceParts RainfallSourcePartsOf(const RainfallSource& source);

// The durations whose intensities show the rainfall as the design reads
// it: a table's own up to 24 hours, and for an equation 5, 10, 15, 30 and
// 60 minutes, 2, 3, 6, 12 and 24 hours.
[[nodiscard]] std::vector<Duration> ListedDurations(const Rainfall& rainfall);

}  // namespace tessary
