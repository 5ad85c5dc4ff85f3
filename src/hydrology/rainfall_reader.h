#pragma once

#include <cstddef>
#include <string_view>

#include "hydrology/rainfall.h"
#include "hydrology/refusal.h"

namespace tessary {

// No rainfall table comes near this; a larger text is refused unread.
inline constexpr std::size_t kRainfallTextLimit = std::size_t{1} << 20;

// Each reader takes the whole text of one form and gives the rainfall, or
// refuses it with the line and the reason: nothing is ever half read. Lines
// end in CR LF, LF or CR; a UTF-8 byte order mark and the empty cells that a
// spreadsheet adds at the ends of lines are passed over. `fileName` goes into
// the rainfall's source as it is (empty for a typed table).

// An NOAA Atlas 14 point precipitation frequency table as its web page saves
// it as CSV: the header lines ("Point precipitation frequency estimates
// (inches)", "NOAA Atlas 14 Volume 2 Version 3", "Data type: Precipitation
// depth", "Time series type: Partial duration", "Latitude: ...", "Longitude:
// ..."), then "PRECIPITATION FREQUENCY ESTIMATES", "by duration for ARI
// (years):, 1,2,5,..." and a row per duration ("5-min:, 0.392,..." up to
// "60-day:"). The table ends at a blank line; the confidence bounds after it
// are not read. Depths become intensities by their duration, millimetres
// become inches.
[[nodiscard]] Refusable<Rainfall> ReadNoaaRainfall(std::string_view text,
                                                   std::string_view fileName);

// IDF equations i = B / (Tc + D)^E, one per return period, as a CSV: a
// header whose first cell names the return periods' column and whose others
// are B, D and E ("return_period,B,D,E"), then a row per return period.
[[nodiscard]] Refusable<Rainfall> ReadIdfEquationCsv(std::string_view text,
                                                     std::string_view fileName);

// A table typed or pasted from a spreadsheet, cells separated by commas or
// tabs: a header whose first cell names the durations' column ("minutes")
// and whose others are the return periods in years, then a row per duration
// in minutes with its intensity in in/hr for each return period.
[[nodiscard]] Refusable<Rainfall> ReadIntensityTable(std::string_view text,
                                                     std::string_view fileName);

// Any of the three forms, told by the text's first line.
[[nodiscard]] Refusable<Rainfall> ReadRainfall(std::string_view text, std::string_view fileName);

}  // namespace tessary
