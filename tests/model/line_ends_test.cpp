// The line ends of the project's texts: the window's boxes and the command
// line hand them over in any form, the project keeps CR LF.
#include "model/line_ends.h"

#include <gtest/gtest.h>

namespace tessary {
namespace {

TEST(LineEnds, EveryLineEndBecomesCrLfAndBack) {
    struct Case {
        std::string_view given;
        std::string_view crLf;
        std::string_view lf;  // WithLf of crLf
    };
    const Case cases[] = {
        {"", "", ""},
        {"one line", "one line", "one line"},
        {"a\nb", "a\r\nb", "a\nb"},
        {"a\r\nb", "a\r\nb", "a\nb"},
        {"a\rb", "a\r\nb", "a\nb"},
        {"a\n\nb\n", "a\r\n\r\nb\r\n", "a\n\nb\n"},
        {"\r\n\r", "\r\n\r\n", "\n\n"},
        {"mixed\r\n\n\r.", "mixed\r\n\r\n\r\n.", "mixed\n\n\n."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.given));
        EXPECT_EQ(WithCrLf(c.given), c.crLf);
        EXPECT_EQ(WithLf(c.crLf), c.lf);
    }
}

TEST(LineEnds, WithLfLeavesALoneCarriageReturn) {
    EXPECT_EQ(WithLf("a\rb\r\nc"), "a\rb\nc");
}

TEST(LineEnds, SplitLinesKeepsEmptyLines) {
    EXPECT_EQ(SplitLines(""), std::vector<std::string_view>{""});
    EXPECT_EQ(SplitLines("a\r\n"), (std::vector<std::string_view>{"a", ""}));
    EXPECT_EQ(SplitLines("\r\na\r\n\r\nb"), (std::vector<std::string_view>{"", "a", "", "b"}));
    EXPECT_EQ(SplitLines("a\nb\rc"), std::vector<std::string_view>{"a\nb\rc"});
}

}  // namespace
}  // namespace tessary
