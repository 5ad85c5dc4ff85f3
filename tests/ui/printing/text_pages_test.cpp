#include "ui/printing/sheet_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessary::ui {
namespace {

using Sheets = std::vector<Sheet>;

TEST(SheetLayout, EveryTextStartsOnANewSheetAndRunsOnWhenLonger) {
    const Sheets sheets = LayOutSheets({"a\r\nb\r\nc\r\nd", "e\r\n", "f"}, {10, 3});
    EXPECT_EQ(sheets, (Sheets{{"a", "b", "c"}, {"d"}, {"e"}, {"f"}}));
}

TEST(SheetLayout, EmptyLinesCountButTheLastLineEndStartsNoLine) {
    EXPECT_EQ(LayOutSheets({"a\r\n\r\n\r\nPage 2"}, {10, 10}), (Sheets{{"a", "", "", "Page 2"}}));
    EXPECT_EQ(LayOutSheets({"a\nb\n"}, {10, 10}), (Sheets{{"a", "b"}}));
}

TEST(SheetLayout, TabsReachTheNextEighthColumn) {
    EXPECT_EQ(LayOutSheets({"ab\tc\t\td"}, {40, 5}), (Sheets{{"ab      c               d"}}));
}

struct WrapCase {
    std::string line;
    int columns;
    std::vector<std::string> expected;
};

class SheetLayoutWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(SheetLayoutWrap, WideLinesWrapAtASpaceWhereTheyCan) {
    EXPECT_EQ(LayOutSheets({GetParam().line}, {GetParam().columns, 20}).front(),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SheetLayoutWrap,
    testing::Values(
        WrapCase{"exactly10!", 10, {"exactly10!"}},
        WrapCase{"along the north ditch", 10, {"along the", "north", "ditch"}},
        WrapCase{"abcdefghijklmnop", 6, {"abcdef", "ghijkl", "mnop"}},
        // Characters, not bytes, fill a line.
        WrapCase{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9"}}));

}  // namespace
}  // namespace tessary::ui
