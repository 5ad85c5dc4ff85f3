/*
 * Checks how texts become printed pages: line ends, tabs, wrapping and page breaks, with the page
 * given as columns and lines.
 */
#include "ui/printing/text_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessary::ui {
namespace {

using TextPages = std::vector<TextPage>;

// With three lines to a page, "d" runs on to a second sheet, and "e" starts a new one although
// that sheet has room.
TEST(TextPages, EveryTextStartsOnANewSheetAndRunsOnWhenLonger) {
    const TextPages pages = LayOutTextPages({"a\r\nb\r\nc\r\nd", "e\r\n", "f"}, {10, 3});
    EXPECT_EQ(pages, (TextPages{{"a", "b", "c"}, {"d"}, {"e"}, {"f"}}));
}

TEST(TextPages, EmptyLinesCountButTheLastLineEndStartsNoLine) {
    EXPECT_EQ(LayOutTextPages({"a\r\n\r\n\r\nPage 2"}, {10, 10}),
              (TextPages{{"a", "", "", "Page 2"}}));
    EXPECT_EQ(LayOutTextPages({"a\nb\n"}, {10, 10}), (TextPages{{"a", "b"}}));
}

// "ab" is filled up to column 8; after "c" in column 8, two tabs lead to 16 and then 24, where "d"
// stands.
TEST(TextPages, TabsReachTheNextEighthColumn) {
    EXPECT_EQ(LayOutTextPages({"ab\tc\t\td"}, {40, 5}), (TextPages{{"ab      c               d"}}));
}

struct WrapCase {
    std::string line;
    int columns;
    std::vector<std::string> expected;
};

class TextPagesWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(TextPagesWrap, WideLinesWrapAtASpaceWhereTheyCan) {
    // Twenty lines hold each case, so the first page is the whole result.
    EXPECT_EQ(LayOutTextPages({GetParam().line}, {GetParam().columns, 20}).front(),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextPagesWrap,
    testing::Values(
        WrapCase{"exactly10!", 10, {"exactly10!"}},
        WrapCase{"along the north ditch", 10, {"along the", "north", "ditch"}},
        WrapCase{"abcdefghijklmnop", 6, {"abcdef", "ghijkl", "mnop"}},
        // Characters, not bytes, fill a line.
        WrapCase{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9"}}));

}  // namespace
}  // namespace tessary::ui
