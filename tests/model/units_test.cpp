/*
 * Checks the conversion of U.S. figures to SI and the texts shown in either system. The first test
 * fixes the factors and symbols that each unit carries. The second follows them through FixedIn
 * for numbers, TextIn for typed text and StationIn for stations, then checks the words that name
 * the two systems.
 */
#include "model/units.h"

#include "model/display_units.h"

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
        // Compared exactly, so a factor rounded on the way fails even in its last bit.
        EXPECT_EQ(c.unit.siPerUnit, c.si);
        EXPECT_EQ(c.unit.siSymbol, c.siSymbol);
    }
    // The expected side is the same single product, so both round alike and can be compared
    // exactly.
    EXPECT_EQ(Length(10).InSi(), 10 * 0.3048);
    EXPECT_EQ(Shear(2).InSi(), 2 * 47.880259);
    EXPECT_EQ(Volume(4).value(), 4);
}

// A figure shown in SI keeps the precision of its U.S. text, and a station
// becomes kilometres and metres.
TEST(Units, ShowFiguresInTheChosenSystem) {
    struct Case {
        double us;
        int usDecimals;
        const units::Unit& unit;
        std::string_view usText;
        std::string_view siText;
    };
    const Case cases[] = {
        {3.45, 2, units::kFeetPerSecond, "3.45", "1.052"},
        {1.5, 1, units::kFeet, "1.5", "0.46"},
        {12.34, 2, units::kCubicFeetPerSecond, "12.34", "0.3494"},
        {0.0125, 4, units::kFootPerFoot, "0.0125", "0.0125"},
        {2.35, 2, units::kPoundsPerSquareFoot, "2.35", "112.5"},
        {100, 1, units::kSquareYards, "100.0", "83.61"},
        {10, 2, units::kCubicYards, "10.00", "7.646"},
        {3, 2, units::kShortTons, "3.00", "2.722"},
    };
    // In these rows the SI text has the fewest decimals whose last place is no coarser than the
    // U.S. one. For 3.45 ft/s, 0.01 ft/s is 0.003048 m/s, which takes three decimals: 1.05156
    // shows as 1.052. For 2.35 lb/ft², 0.01 is about 0.48 Pa, so one decimal is enough.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.symbol);
        EXPECT_EQ(FixedIn(c.us, c.usDecimals, c.unit, UnitSystem::UsCustomary), c.usText);
        EXPECT_EQ(FixedIn(c.us, c.usDecimals, c.unit, UnitSystem::Si), c.siText);
    }
    // A text's own decimals, whatever the format it was typed in.
    EXPECT_EQ(TextIn(" 2.5 ", 2.5, units::kFeet, UnitSystem::Si), "0.76");
    // A whole foot is 0.3048 m, which calls for one decimal: 3.6576 shows as 3.7.
    EXPECT_EQ(TextIn("12", 12, units::kFeet, UnitSystem::Si), "3.7");
    // The two decimals before the exponent count as typed, which gives three in metres although
    // 12.5 alone has one.
    EXPECT_EQ(TextIn("1.25e1", 12.5, units::kFeet, UnitSystem::Si), "3.810");
    // Text without a value cannot be converted and is shown as it stands.
    EXPECT_EQ(TextIn("abc", std::nullopt, units::kFeet, UnitSystem::Si), "abc");
    EXPECT_EQ(TextIn("2.50", 2.5, units::kFeet, UnitSystem::UsCustomary), "2.50");
    EXPECT_EQ(SymbolIn(units::kShortTons, UnitSystem::UsCustomary), "tons");
    EXPECT_EQ(SymbolIn(units::kShortTons, UnitSystem::Si), "t");

    struct StationCase {
        double feet;
        std::string_view siText;
    };
    // 4050.41 ft is 1234.564968 m; 3280.8386 ft is 999.9996 m, which rounds
    // into the next kilometre.
    const StationCase stations[] = {
        {4050.41, "1+234.565"},  {1234.5, "0+376.276"}, {150, "0+045.720"},
        {-150, "-0+045.720"},    {0, "0+000.000"},      {3280.8386, "1+000.000"},
        {328084, "100+000.003"},
    };
    // Metres are padded to three digits and carry three decimals. 150 ft is 45.72 m, shown as
    // 0+045.720, and a negative station keeps its minus even when the kilometres are 0.
    for (const StationCase& c : stations) {
        SCOPED_TRACE(c.feet);
        EXPECT_EQ(StationIn(c.feet, UnitSystem::Si), c.siText);
    }
    EXPECT_EQ(StationIn(1234.5, UnitSystem::UsCustomary), "12+34.50");

    EXPECT_EQ(UnitSystemNamed("si"), UnitSystem::Si);
    EXPECT_EQ(UnitSystemNamed("us"), UnitSystem::UsCustomary);
    // The word is matched with its case, so "SI" names no system.
    EXPECT_EQ(UnitSystemNamed("SI"), std::nullopt);
    EXPECT_EQ(UnitSystemWord(UnitSystem::Si), "si");
}

}  // namespace
}  // namespace tessary
