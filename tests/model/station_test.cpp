/*
 * Checks that ParseStation reads plain feet and hundreds plus feet, and that StationText writes
 * the second form.
 */
#include "model/station.h"

#include <gtest/gtest.h>

#include <random>

#include "model/number_text.h"

namespace tessary {
namespace {

// 341+63.00 is 341 x 100 + 63 = 34163 ft. One digit after the plus is whole feet, so 10+5 is 1005.
TEST(Station, TextsInBothFormsReadAsFeet) {
    const std::pair<const char*, double> cases[] = {
        {"341+63.00", 34163},
        {"10+00", 1000},
        {" 10+00.00\t", 1000},
        {"0+05", 5},
        {"10+5", 1005},
        {"10+12.5", 1012.5},
        {"1000", 1000},
        {" 1300 ", 1300},
        {"1012.25", 1012.25},
        {"-150", -150},
        {"341+63.10", 34163.1},
        // As far as a road goes, either way.
        {"100000+00", 1e7},
        {"-1e7", -1e7},
    };
    for (const auto& [text, feet] : cases) {
        EXPECT_EQ(ParseStation(text), feet) << text;
    }
}

// The part after the plus must stay below 100, and a minus is read only in plain feet.
TEST(Station, AnythingElseIsNotAStation) {
    for (const char* text :
         {"", "  ", "STA 10", "10+100", "10+", "10 + 00", "10+00+00", "10+0a", "10+-5", "-10+00",
          "10+00 ft", "1,000", "1e999", "inf", "nan",
          // Beyond any road: no picture, page or sum is made of them.
          "1e308", "-1e308", "1.797e308", "100000+00.01", "10000000.5", "-10000001"}) {
        EXPECT_EQ(ParseStation(text), std::nullopt) << text;
    }
}

TEST(Station, FeetShowAsHundredsPlusFeet) {
    const std::pair<double, const char*> cases[] = {
        {34163, "341+63.00"}, {5, "0+05.00"},      {1012.5, "10+12.50"},
        {-150, "-1+50.00"},   {99.999, "1+00.00"}, {-0.001, "0+00.00"},
    };
    for (const auto& [feet, text] : cases) {
        EXPECT_EQ(StationText(feet), text) << feet;
        // Negative texts such as "-1+50.00" are not read back by ParseStation.
        if (feet >= 0) {
            // Two decimals allow an error of half a hundredth; -1 makes a refused text fail.
            EXPECT_NEAR(ParseStation(text).value_or(-1), feet, 0.005);
        }
    }
}

}  // namespace
}  // namespace tessary
