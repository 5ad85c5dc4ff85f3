/*
 * Holds the reading and writing of numbers as text to fixed tables and to two references.
 * ParseNumber is compared with strtod in the "C" locale, and the text of FormatFixedNumber with
 * std::to_chars and then with its own value, read back through ParseNumber. The random tests use
 * fixed seeds, so each run draws the same sequence and a failure can be repeated.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/decimal_comma_locale.h"

namespace tessary {
namespace {

// The C library's reading of a number's text, as a reference.
double InCLocale(const std::string& text) {
    // strtod_l takes its locale as an argument, so the reference stays right whatever locale the
    // process has set. The locale object is allocated here and has to be freed before returning.
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // The copy into a std::string gives strtod_l a terminated text, and the temporary lives until
    // the call has returned.
    const double value = strtod_l(std::string(TrimBlanks(text)).c_str(), nullptr, c);
    freelocale(c);
    return value;
}

struct ParseCase {
    const char* text;
    // Empty where the text must be refused, which keeps a refusal apart from a reading of 0.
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
    // Equality treats -0.0 and 0.0 as the same, so the "-0" row fixes the value and not its sign.
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, ReadsAPeriodWhateverTheLocale) {
    // A designer's desktop may run with a decimal comma.
    const test::DecimalCommaLocale german(LC_NUMERIC);
    // Without an installed comma locale the checks below would run with a period and prove
    // nothing, so the test skips instead of passing.
    if (!german.Installed()) {
        GTEST_SKIP() << test::kDecimalCommaLocaleMissing;
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ParseNumber("0.02"), 0.02);
    EXPECT_EQ(ParseNumber("0,02"), std::nullopt);
    EXPECT_EQ(FormatFixed(2.5, 2), "2.50");
}

// "1e999" fits the grammar, so it is read and not refused. Its value lies beyond the largest
// double, about 1.8e308, and callers that need a finite number must check for that themselves.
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

// The double nearest 2.675 lies slightly below it, so rounding the stored binary value would give
// 2.67; rounding the shortest decimal that names the double gives 2.68. 0.125 is an exact half,
// which rounding to even would take to 0.12. A negative value that rounds to zero loses its sign,
// as -0.04 does, and a carry may add a digit, as 9.9996 becomes 10.000.
TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheShortestDecimalForm) {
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

// Whatever the rounding chose, the text is its value laid out with exactly
// the decimals asked for, as the C++ library writes that value, and the value
// is what reading the text gives: for texts of up to 15 digits (beyond, the
// decimals are past a double's precision), either sign and every format.
TEST(FormatFixed, TextIsItsValueWithTheDecimalsAskedFor) {
    std::mt19937_64 random(26);
    for (int i = 0; i < 300000; ++i) {
        const auto decimals = static_cast<int>(random() % 7);
        // The upper bound keeps the digits on both sides of the point to 15: with 2 decimals the
        // value stays below 1e13, so 13 digits stand before the point and 2 after it.
        std::uniform_real_distribution<double> exponent(-9, 15 - decimals);
        double value = std::pow(10.0, exponent(random));
        // With 2 decimals, a drawn 267.9 becomes (267 + 0.5) / 100 = 2.675, a half of the last
        // place.
        if (i % 3 == 0) {
            // Halves and near halves of the last decimal, where the rounding turns.
            value = (std::floor(value) + 0.5) / std::pow(10.0, decimals);
        }
        if (random() % 2 == 0) {
            value = -value;
        }
        const FixedNumber fixed = FormatFixedNumber(value, decimals);
        char expected[400];
        // to_chars writes no terminating zero, so written.ptr marks where the text ends. It would
        // write -0.0 with a minus sign, so a negative that rounds to zero must come back with a
        // value of plain 0 to match.
        const auto written = std::to_chars(expected, expected + sizeof expected, fixed.value,
                                           std::chars_format::fixed, decimals);
        ASSERT_EQ(fixed.text, std::string_view(expected, written.ptr))
            << value << " to " << decimals;
        ASSERT_EQ(ParseNumber(fixed.text), fixed.value) << value << " to " << decimals;
    }
}

// A text that reads as a finite number is laid out anew and loses its blanks. Blank text, words
// and a number too large for a double come back exactly as given.
TEST(FormatFixedText, FormatsNumbersAndKeepsEverythingElse) {
    EXPECT_EQ(FormatFixedText("2.5", 2), "2.50");
    EXPECT_EQ(FormatFixedText(".02", 4), "0.0200");
    EXPECT_EQ(FormatFixedText(" 3 ", 1), "3.0");
    EXPECT_EQ(FormatFixedText("abc", 2), "abc");
    EXPECT_EQ(FormatFixedText("   ", 2), "   ");
    EXPECT_EQ(FormatFixedText("1e999", 2), "1e999");
}

// The quick reading of plain decimals gives the C library's value to the last bit.
TEST(ParseNumber, ReadsPlainDecimalsAsTheCLibraryDoes) {
    std::vector<std::string> texts = {"0",
                                      "250",
                                      " 2.1 ",
                                      "0.0067",
                                      "5.",
                                      ".5",
                                      "0.1",
                                      "0.3",
                                      "2.675",
                                      "-1",
                                      "1e3",
                                      "",
                                      ".",
                                      "1.2.3",
                                      "abc",
                                      "+4",
                                      "99999999999999.9",
                                      "123456789012345",
                                      "1234567890123456",
                                      "0.000000000000001"};
    std::mt19937_64 random(16);
    for (int i = 0; i < 20000; ++i) {
        // Up to 15 digits with a point at any place, both ends included: "250" can become ".250",
        // "2.50", "25.0" or "250.".
        std::string text = std::to_string(random() % 1000000000000000ULL);
        text.insert(random() % (text.size() + 1), ".");
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        // Texts that ParseNumber refuses, such as "1.2.3" in the list above, are passed over here;
        // the grammar test covers refusals.
        if (const std::optional<double> read = ParseNumber(text)) {
            ASSERT_EQ(*read, InCLocale(text)) << text;  // bit for bit, not near
        }
    }
}

}  // namespace
}  // namespace tessary
