#include "report/report_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_text.h"
#include "report_fixture.h"

namespace tessary {
namespace {

using test::SampleProject;
using test::SplitLines;
using test::TableOf;

const std::string kFootnote2 = "** AFTER TYPE INDICATES THAT TREATMENT WAS CHANGED BY DESIGNER";

std::string PageLine(int number) {
    return std::string(58, ' ') + "Page " + std::to_string(number);
}

// The S.N. of every row line on the page, in order.
std::vector<int> SerialNumbersOn(const std::string& page) {
    std::vector<int> numbers;
    for (const std::string& line : SplitLines(page)) {
        if (line.starts_with("     10+00.00")) {
            numbers.push_back(std::stoi(line.substr(line.size() - 5)));
        }
    }
    return numbers;
}

std::vector<int> Range(int from, int to) {
    std::vector<int> numbers;
    for (int number = from; number <= to; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

// Every page of a one-line description is 51 lines, the page line last.
void ExpectFullHeightPage(const std::string& page, int number) {
    const auto lines = SplitLines(page);
    ASSERT_EQ(lines.size(), 51U) << "page " << number;
    EXPECT_EQ(lines[50], PageLine(number));
    for (size_t line = 45; line < 50; ++line) {
        EXPECT_EQ(lines[line], "") << "page " << number << " line " << line;
    }
}

TEST(PrintPages, NothingIsPrintedWithoutACalculatedSegment) {
    EXPECT_TRUE(BuildPrintPages(SampleProject(), TableOf(1, 0)).empty());
    EXPECT_TRUE(BuildPrintPages(SampleProject(), TableOf(3, 0)).empty());
    EXPECT_TRUE(BuildPrintPages(SampleProject(), TableOf(0, 0)).empty());
}

// A project of one calculated segment prints it on a page of its own.
TEST(PrintPages, OneCalculatedSegmentIsPrinted) {
    const auto pages = BuildPrintPages(SampleProject(), TableOf(1, 1));
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(SerialNumbersOn(pages[0]), std::vector<int>{1});
    ExpectFullHeightPage(pages[0], 1);
}

TEST(PrintPages, EighteenSegmentsFillOnePage) {
    const SegmentTable table = TableOf(18, 18);
    const auto pages = BuildPrintPages(SampleProject(), table);

    ASSERT_EQ(pages.size(), 1U);
    int last = 17;
    EXPECT_EQ(pages[0], BuildReportText(SampleProject(), table, 0, last) + "\r\n\r\n\r\n\r\n\r\n" +
                            PageLine(1));
    ExpectFullHeightPage(pages[0], 1);
}

TEST(PrintPages, NineteenthSegmentStandsAloneOnAFilledSecondPage) {
    const auto pages = BuildPrintPages(SampleProject(), TableOf(19, 19));

    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(SerialNumbersOn(pages[0]), Range(1, 18));
    ExpectFullHeightPage(pages[0], 1);

    EXPECT_EQ(SerialNumbersOn(pages[1]), std::vector<int>{19});
    ExpectFullHeightPage(pages[1], 2);
    const auto lines = SplitLines(pages[1]);
    EXPECT_EQ(lines[10], kFootnote2);
    for (size_t line = 11; line < 45; ++line) {  // the 34 filler lines
        EXPECT_EQ(lines[line], "") << "line " << line;
    }
}

TEST(PrintPages, ThirtySixSegmentsFillTwoPagesWithoutFiller) {
    const auto pages = BuildPrintPages(SampleProject(), TableOf(36, 36));

    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(SerialNumbersOn(pages[0]), Range(1, 18));
    EXPECT_EQ(SerialNumbersOn(pages[1]), Range(19, 36));
    for (int page = 0; page < 2; ++page) {
        ExpectFullHeightPage(pages[page], page + 1);
        EXPECT_EQ(SplitLines(pages[page])[44], kFootnote2);
    }
}

TEST(PrintPages, UncalculatedLastSegmentAloneLeavesALastPageWithoutRows) {
    const auto pages = BuildPrintPages(SampleProject(), TableOf(19, 18));

    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(SerialNumbersOn(pages[1]), std::vector<int>{});
    EXPECT_EQ(SplitLines(pages[1])[8], kFootnote2);
    ExpectFullHeightPage(pages[1], 2);
}

// Whatever the number of rows on the last page, and whether its last row was
// calculated, the page line stands where it stands on a full page.
TEST(PrintPages, LastPageIsFilledToFullHeight) {
    struct Case {
        int count;
        int calculated;
        std::vector<std::vector<int>> serialNumbers;  // per page
    };
    const Case cases[] = {
        {2, 2, {Range(1, 2)}},
        {2, 1, {Range(1, 1)}},
        {18, 17, {Range(1, 17)}},
        {20, 20, {Range(1, 18), Range(19, 20)}},
        {35, 34, {Range(1, 18), Range(19, 34)}},
        {37, 36, {Range(1, 18), Range(19, 36), {}}},
        {54, 54, {Range(1, 18), Range(19, 36), Range(37, 54)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " rows, " + std::to_string(c.calculated) +
                     " calculated");
        const auto pages = BuildPrintPages(SampleProject(), TableOf(c.count, c.calculated));
        ASSERT_EQ(pages.size(), c.serialNumbers.size());
        for (size_t page = 0; page < pages.size(); ++page) {
            EXPECT_EQ(SerialNumbersOn(pages[page]), c.serialNumbers[page]) << "page " << page + 1;
            ExpectFullHeightPage(pages[page], static_cast<int>(page) + 1);
        }
    }
}

// Row indexes run up to 32766 and a page range passes it by up to 17 before it
// is cut back: the last pages of the largest table must still be whole.
TEST(PrintPages, LargestTableEndsWithItsLastSevenRows) {
    const SegmentTable table = TableOf(SegmentTable::kMaxSegments, SegmentTable::kMaxSegments);
    const auto pages = BuildPrintPages(SampleProject(), table);

    ASSERT_EQ(pages.size(), 1821U);
    EXPECT_EQ(SerialNumbersOn(pages[1819]), Range(32743, 32760));
    EXPECT_EQ(SerialNumbersOn(pages[1820]), Range(32761, 32767));
    ExpectFullHeightPage(pages[1820], 1821);
}

// The page of segments 9,991 to 10,008: the lines from 10,000 on are one
// character longer, with a space between the Type and the S.N.
TEST(PrintPages, FiveDigitSerialNumbersStandApartFromTheType) {
    const SegmentTable table = TableOf(10002, 10002);
    const auto pages = BuildPrintPages(SampleProject(), table);

    ASSERT_EQ(pages.size(), 556U);
    const std::string& page = pages[555];
    EXPECT_EQ(SerialNumbersOn(page), Range(9991, 10002));
    ExpectFullHeightPage(page, 556);
    int last = 9998;
    const std::string fourDigitLine =
        SplitLines(BuildReportText(SampleProject(), table, 9998, last))[7];
    for (const std::string& line : SplitLines(page)) {
        if (!line.starts_with("     10+00.00")) {
            continue;
        }
        const int number = std::stoi(line.substr(line.rfind(' ') + 1));
        SCOPED_TRACE(number);
        EXPECT_EQ(line.size(), fourDigitLine.size() + (number >= 10000 ? 1 : 0));
        EXPECT_TRUE(line.ends_with("Grass " + std::to_string(number)));
    }
}

// A hand-edited file can leave a row without SN at the end of a page; the
// pages after it still hold 18 rows each and skip none.
TEST(PrintPages, RowWithoutSerialNumberAtAPageEndSkipsNoLaterRow) {
    SegmentTable table = TableOf(37, 37);
    table.StoreRow(17, Segment{});
    const auto pages = BuildPrintPages(SampleProject(), table);

    ASSERT_EQ(pages.size(), 3U);
    EXPECT_EQ(SerialNumbersOn(pages[0]), Range(1, 17));
    EXPECT_EQ(SerialNumbersOn(pages[1]), Range(19, 36));
    EXPECT_EQ(SerialNumbersOn(pages[2]), std::vector<int>{37});
    ExpectFullHeightPage(pages[2], 3);
}

}  // namespace
}  // namespace tessary
