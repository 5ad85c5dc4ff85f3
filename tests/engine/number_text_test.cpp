/*
 * Pins down how typed text becomes a double and how a double becomes text with a fixed number of
 * decimals. ParseNumber must use up the whole text, blanks around it aside, or return an empty
 * optional; FormatFixed rounds in decimal. FormatFixedText behaves like the two in turn and hands
 * back the text as typed when there is no finite number to show. Reading and writing both keep to
 * a period, whatever the locale.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>

#include "support/decimal_comma_locale.h"

namespace tessary {
namespace {

struct ParseCase {
    const char* text;
    std::optional<double> value;
};

TEST(ParseNumber, AcceptsOnlyTheNumberGrammar) {
    const ParseCase cases[] = {
        {"12", 12},
        {"  12  ", 12},
        {"-1.5", -1.5},
        {"+.5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"-0", -0.0},
        {"007", 7},
        {"2.5e+1", 25},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"2,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1 2", std::nullopt},
        {"--1", std::nullopt},
        {"12ft", std::nullopt},
        {"1e+", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, ReadsAPeriodWhateverTheLocale) {
    // A designer's desktop may run with a decimal comma.
    const test::DecimalCommaLocale german(LC_NUMERIC);
    if (!german.installed()) {
        GTEST_SKIP() << test::kDecimalCommaLocaleMissing;
    }
    // Proves that the decimal comma is really in force; under a locale with a period the
    // expectations below would pass without showing anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ParseNumber("0.02"), 0.02);
    EXPECT_EQ(ParseNumber("0,02"), std::nullopt);
    EXPECT_EQ(FormatFixed(2.5, 2), "2.50");
}

TEST(ParseNumber, TooLargeForADoubleIsInfinite) {
    const std::optional<double> value = ParseNumber("1e999");
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(std::isinf(*value));
}

struct FormatCase {
    double value;
    int decimals;
    const char* text;
};

TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheShortestDecimalForm) {
    // The double nearest 2.675 lies slightly below it, so rounding its exact value would give
    // 2.67; rounding the shortest decimal form gives 2.68. A result of zero loses its minus sign:
    // -0.04 to one decimal is 0.0, while -0.05 is -0.1.
    const FormatCase cases[] = {
        {2.675, 2, "2.68"},
        {0.125, 2, "0.13"},
        {1.005, 2, "1.01"},
        {-2.675, 2, "-2.68"},
        {-0.04, 1, "0.0"},
        {-0.05, 1, "-0.1"},
        {-0.0, 3, "0.000"},
        {0, 3, "0.000"},
        {9.9996, 3, "10.000"},
        {99.95, 1, "100.0"},
        {0.0005, 3, "0.001"},
        {0.00049, 3, "0.000"},
        {1e-300, 3, "0.000"},
        {0.02, 4, "0.0200"},
        {3, 1, "3.0"},
        {1234567.891, 2, "1234567.89"},
        {1e20, 2, "100000000000000000000.00"},
        {0.0902, 3, "0.090"},
        {1.28, 1, "1.3"},
        {0.415, 3, "0.415"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
    }
}

TEST(FormatFixedText, FormatsNumbersAndKeepsEverythingElse) {
    EXPECT_EQ(FormatFixedText("2.5", 2), "2.50");
    EXPECT_EQ(FormatFixedText(".02", 4), "0.0200");
    EXPECT_EQ(FormatFixedText(" 3 ", 1), "3.0");
    EXPECT_EQ(FormatFixedText("abc", 2), "abc");
    EXPECT_EQ(FormatFixedText("   ", 2), "   ");
    // This parses, but to infinity, which has no fixed decimals, so the typed text stays.
    EXPECT_EQ(FormatFixedText("1e999", 2), "1e999");
}

}  // namespace
}  // namespace tessary
