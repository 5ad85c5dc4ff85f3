/*
 * Checks the conversion between UTF-8 and Windows code page 1252 in both directions, along with
 * the helpers that measure, append and search. In the cases here a character the page lacks
 * becomes one question mark, and malformed UTF-8 becomes one for each byte. The five bytes the
 * page leaves undefined pair with the control characters of the same number, which is what lets
 * every byte value survive a round trip. The outward cases run through converting, measuring and
 * appending alike, so the three must agree on what is lost.
 */
#include "files/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace tessary {
namespace {

struct Conversion {
    const char* name;
    std::string utf8;
    std::string cp1252;
};

TEST(Cp1252Test, Utf8ToCodePage) {
    const Conversion cases[] = {
        {"ascii", "Station 12+50", "Station 12+50"},
        {"latin1 letter", "Caf\xC3\xA9", "Caf\xE9"},
        {"euro and dash", "\xE2\x82\xAC 5 \xE2\x80\x94 x", "\x80 5 \x97 x"},
        {"curly quotes", "\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"},
        {"last of the block", "\xC5\xB8", "\x9F"},
        {"undefined bytes kept", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D",
         "\x81\x8D\x8F\x90\x9D"},
        {"missing character",
         "a\xE4\xB8\xAD"
         "b",
         "a?b"},
        {"four-byte character", "\xF0\x9F\x98\x80", "?"},
        {"U+0080 has no byte", "\xC2\x80", "?"},
        {"stray continuation",
         "a\x80"
         "b",
         "a?b"},
        {"truncated sequence", "a\xE2\x82", "a??"},
        {"overlong form", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"invalid lead",
         "\xFF"
         "x",
         "?x"},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.name;
        // No input holds a "?" of its own: every "?" out is a character lost.
        const bool lossless = c.cp1252.find('?') == std::string::npos;
        EXPECT_EQ(MeasureAsCp1252(c.utf8), (Cp1252Measure{c.cp1252.size(), lossless})) << c.name;
        std::string appended = "x";
        // The return value tells whether every character had a byte, so a caller can learn of a
        // loss without comparing texts.
        EXPECT_EQ(AppendUtf8AsCp1252(appended, c.utf8), lossless) << c.name;
    }
}

TEST(Cp1252Test, CodePageToUtf8) {
    const Conversion cases[] = {
        {"ascii", "Done!\r\n", "Done!\r\n"},
        {"euro", "\xE2\x82\xAC", "\x80"},
        {"small y diaeresis", "\xC3\xBF", "\xFF"},
        {"no-break space", "\xC2\xA0", "\xA0"},
        {"undefined byte", "\xC2\x8D", "\x8D"},
        {"trademark between ascii", "a\xE2\x84\xA2z", "a\x99z"},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.name;
    }
}

TEST(Cp1252Test, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252Test, WellFormedUtf8Length) {
    EXPECT_EQ(WellFormedUtf8Length(""), 0u);
    EXPECT_EQ(WellFormedUtf8Length("plain ascii text"), 16u);
    // One byte for a, three for the euro sign, four for the emoji and one for z.
    EXPECT_EQ(WellFormedUtf8Length("a\xE2\x82\xAC\xF0\x9F\x98\x80z"), 9u);
    // The length ends before the character that was cut off, not inside it.
    EXPECT_EQ(WellFormedUtf8Length("ab\xE2\x82"), 2u);
    EXPECT_EQ(WellFormedUtf8Length("abc\xC0\xAF"), 3u);
    EXPECT_EQ(WellFormedUtf8Length("\xED\xA0\x80"), 0u);
    EXPECT_EQ(WellFormedUtf8Length("long ascii run then\xF4\x90\x80\x80"), 19u);
}

TEST(Cp1252Test, FirstCharacterTheCodePageLacks) {
    EXPECT_EQ(FirstCharacterOutsideCp1252("plain ascii, then \xE2\x82\xAC and \xC3\xA9"),
              std::nullopt);
    // The literal is split because the c would otherwise be read as part of the hex escape.
    // Positions count bytes, not characters.
    EXPECT_EQ(FirstCharacterOutsideCp1252("ab\xE2\x86\x92"
                                          "c"),
              2u);  // U+2192
    EXPECT_EQ(FirstCharacterOutsideCp1252("long ascii run \xF0\x9F\x98\x80"), 15u);
    EXPECT_EQ(FirstCharacterOutsideCp1252("\xE2\x82\xAC\xFF"), 3u);  // invalid UTF-8
    // The result stays UTF-8: the euro sign keeps its three bytes, while the arrow and the stray
    // byte turn into one question mark each.
    EXPECT_EQ(KeptByCp1252("a\xE2\x86\x92\xE2\x82\xAC\xFFz"), "a?\xE2\x82\xAC?z");
}

}  // namespace
}  // namespace tessary
