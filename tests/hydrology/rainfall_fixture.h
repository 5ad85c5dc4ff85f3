#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "hydrology/rainfall_reader.h"

namespace tessary::test {

// An NOAA Atlas 14 table as the page saves it (depths in inches, partial
// duration), with its two confidence bounds' tables after it.
inline std::string NoaaDepthInchesText() {
    std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/tests/hydrology/noaa_depth_inches.csv",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rainfall of a text that must read.
inline Rainfall MustRead(const std::string& text, const std::string& fileName = "") {
    const Refusable<Rainfall> rainfall = ReadRainfall(text, fileName);
    if (!rainfall) {
        ADD_FAILURE() << rainfall.Refused().Message();
        return {};
    }
    return *rainfall;
}

// Two return periods in millimetres per hour: 127 mm/hr is 5 in/hr.
inline constexpr const char* kNoaaMillimetresPerHour =
    "Point precipitation frequency estimates (millimeters/hour)\n"
    "NOAA Atlas 14 Volume 11 Version 2\n"
    "Data type: Precipitation intensity\n"
    "Time series type: Annual maximum\n"
    "Latitude: 30.2672 Degree\n"
    "Longitude: -97.7431 Degree\n"
    "\n"
    "PRECIPITATION FREQUENCY ESTIMATES\n"
    "by duration for ARI (years):, 2,10\n"
    "5-min:, 127.0,152.4\n"
    "10-min:, 101.6,127.0\n"
    "15-min:, 88.9,107.95\n";

// i = B / (Tc + D)^E per return period: 75 / (20 + 12)^0.8 is 4.6875 in/hr.
inline constexpr const char* kIdfEquations =
    "return_period,B,D,E\n"
    "10,62.5,11.2,0.82\n"
    "25,75,12,0.8\n";

// As pasted from a spreadsheet: tabs between the cells.
inline constexpr const char* kTypedTable =
    "minutes\t2\t10\n"
    "5\t5.5\t7.2\n"
    "15\t4.1\t5.3\n"
    "60\t2.0\t2.7\n";

}  // namespace tessary::test
