#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

// No road is longer than this (about 1,900 miles either way from 0+00): a
// station beyond it is a slip of the keyboard, and stations kept within it
// keep every length, sum and picture of them well inside what a double holds.
inline constexpr double kFarthestStationFeet = 1e7;

// The feet of a station text: "H+F" (H whole hundreds of feet, F feet below
// 100 with an optional decimal part: "341+63.00" is 34,163 ft) or a plain
// number of feet ("1000"), blanks around it ignored. None for any other text,
// and for feet beyond kFarthestStationFeet either way.
[[nodiscard]] std::optional<double> ParseStation(std::string_view text);

// Whether feet lie within kFarthestStationFeet either way: a number of feet
// that does is its own station.
[[nodiscard]] inline bool OnARoad(double feet) {
    return std::fabs(feet) <= kFarthestStationFeet;
}

// The same for a text already read as a number (`number`, or none when it is
// no number), without reading the number again.
[[nodiscard]] std::optional<double> StationOf(std::string_view text,
                                              const std::optional<double>& number);

// Feet as a station with two decimals: 34163 as "341+63.00", -150 as "-1+50.00".
[[nodiscard]] std::string StationText(double feet);

}  // namespace tessary
