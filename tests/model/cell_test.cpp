#include "model/cell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "model/segment.h"
#include "model/segment_inputs.h"

namespace tessary {
namespace {

// A cell reads its text once as it is set: as a number and as a station,
// and keeps the text as it came.
TEST(Cell, ReadsItsTextAsANumberAndAsAStation) {
    struct Case {
        const char* text;
        std::optional<double> number;
        std::optional<double> station;
    };
    const Case cases[] = {
        {"12.5", 12.5, 12.5},
        {" 2.1 ", 2.1, 2.1},
        {"-0.5", -0.5, -0.5},
        {"341+63.10", std::nullopt, 34163.1},
        {"1e8", 1e8, std::nullopt},         // a number, beyond any road
        {"1e999", HUGE_VAL, std::nullopt},  // too large for a double, and said so
        {"12,5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"Grass", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Cell cell(c.text);
        EXPECT_EQ(cell.Text(), c.text);
        EXPECT_EQ(cell.Number(), c.number);
        EXPECT_EQ(cell.StationFeet(), c.station);
    }
    EXPECT_EQ(Cell().Number(), std::nullopt);
}

// A stored result's fixed text reads as its value, without being read.
TEST(Cell, TakesAFixedNumberAsItsTextReads) {
    for (const double value : {0.0902, 2.675, -0.004, 0.125, 1234567.891, 1e15, 3e20}) {
        for (const int decimals : {1, 2, 3, 4}) {
            const Cell fixed(FormatFixedNumber(value, decimals));
            const Cell read(fixed.Text());
            EXPECT_EQ(fixed.Number(), read.Number()) << fixed.Text();
            EXPECT_EQ(fixed.StationFeet(), read.StationFeet()) << fixed.Text();
        }
    }
}

TEST(SegmentInputs, AreTheCellsReadingsInTheirUnits) {
    Segment row;
    row.ilsl = "10+00";
    row.iusl = "x";
    row.q = "12.5";
    row.s = "0.02";
    row.b = "abc";
    const SegmentInputs in = InputsOf(row);
    EXPECT_EQ(in.start.Number(), Station(1000));
    EXPECT_EQ(in.end.NotANumberText(), "x");
    EXPECT_EQ(in.discharge.Number(), Discharge(12.5));
    EXPECT_EQ(in.slope.Number(), Slope(0.02));
    EXPECT_FALSE(in.bottomWidth.IsNumber());
    EXPECT_EQ(in.bottomWidth.NotANumberText(), "abc");
    EXPECT_EQ(in.erosionIndex.AsOptional(), std::nullopt);  // never set: an empty field
}

}  // namespace
}  // namespace tessary
