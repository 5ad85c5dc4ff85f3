#include "model/units.h"

#include <gtest/gtest.h>

namespace tessary {
namespace {

// The factors a view converts with are the exact definitions, not figures
// rounded on the way.
TEST(Units, ConvertByTheExactFactors) {
    struct Case {
        const units::Unit& unit;
        double si;  // the SI figure of one unit
        std::string_view siSymbol;
    };
    const Case cases[] = {
        {units::kFeet, 0.3048, "m"},
        {units::kStationFeet, 0.3048, "m"},
        {units::kCubicFeetPerSecond, 0.028316846592, "m³/s"},
        {units::kFootPerFoot, 1, "m/m"},
        {units::kFeetPerSecond, 0.3048, "m/s"},
        {units::kPoundsPerSquareFoot, 47.880259, "Pa"},
        {units::kSquareFeet, 0.09290304, "m²"},
        {units::kSquareYards, 0.83612736, "m²"},
        {units::kAcres, 0.40468564224, "ha"},
        {units::kCubicYards, 0.764554858, "m³"},
        {units::kShortTons, 0.90718474, "t"},
        {units::kMinutes, 1, "min"},
        {units::kInchesPerHour, 25.4, "mm/h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.symbol);
        EXPECT_EQ(c.unit.siPerUnit, c.si);
        EXPECT_EQ(c.unit.siSymbol, c.siSymbol);
    }
    EXPECT_EQ(Length(10).InSi(), 10 * 0.3048);
    EXPECT_EQ(Shear(2).InSi(), 2 * 47.880259);
    EXPECT_EQ(Volume(4).value(), 4);
}

}  // namespace
}  // namespace tessary
