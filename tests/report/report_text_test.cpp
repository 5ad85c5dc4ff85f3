/*
 * Checks the plain text of the ditch report line by line: seven header lines for a one-line
 * description, then each printed row with an empty line after it, then two footnotes.
 * BuildReportText takes the first and last row index; last is passed by reference and comes back
 * lowered when the last row was never calculated, so tests read it after the call. SplitLines cuts
 * the text at CR LF, which puts row r of the range at index 7 + 2r. RowLineOf shortens this for
 * tests that need a single row.
 */
#include "report/report_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "report_fixture.h"

namespace tessary {
namespace {

using test::CalculatedRow;
using test::SampleProject;
using test::SplitLines;
using test::TableOf;

// The trailing spaces count: the entry date text is appended straight after them.
const std::string kTitle(
    "                                                  DITCH DESIGN                      ");
const std::string kRule(120, '=');
const std::string kFootnote1 =
    "* AFTER TYPE INDICATES THAT GRASS WAS ASSUMED -- INPUT VALUES WERE TOO SMALL TO CALCULATE "
    "LINING TYPE";
const std::string kFootnote2 = "** AFTER TYPE INDICATES THAT TREATMENT WAS CHANGED BY DESIGNER";

// The row line of a table holding only the given row at index 0.
std::string RowLineOf(const Segment& row) {
    // A default table already has one row, so nothing is resized here. The row needs an SN:
    // without one, as the last row, it would be left out and index 7 would hold footnote 1.
    SegmentTable table;
    table.StoreRow(0, row);
    int last = 0;
    return SplitLines(BuildReportText(SampleProject(), table, 0, last)).at(7);
}

TEST(ReportText, ProjectWhoseOnlyRowWasNeverCalculatedGivesHeaderThenFootnotes) {
    const SegmentTable table;
    int last = 0;
    const std::string text = BuildReportText(Project{}, table, 0, last);

    // One below the first index, 0, means that no row was printed.
    EXPECT_EQ(last, -1);
    EXPECT_EQ(text,
              kTitle + "\r\n" + kRule + "\r\n" +
                  "Design Return Period: 25\tProject NO.: \tCounty: \t  From: \t  to: \r\n" +
                  "Project Description: \r\n" + kRule + "\r\n" +
                  "Station      to    Station   Side   D.A.    Q.   Slope Width z1  z2   EI  "
                  "    n      v     Dn     Dp  D50   Type    S.N.\r\n"
                  "-------------  -------------  --    ----   -----  ------  --  --  --   ---  "
                  " ------  ----   ---   ---  ---   -----  ---\r\n" +
                  kFootnote1 + "\r\n" + kFootnote2 + "\r\n");
}

TEST(ReportText, FileThatCountsNoSegmentGivesHeaderThenFootnotes) {
    SegmentTable table;
    table.ResizePreserving(0);
    // A table of no rows has no last index: the range 0 to -1 is empty from the start, and last
    // stays as given.
    int last = -1;
    const auto lines = SplitLines(BuildReportText(Project{}, table, 0, last));

    EXPECT_EQ(last, -1);
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[7], kFootnote1);
}

TEST(ReportText, UncalculatedLastRowIsLeftOutAndEveryRowIsFollowedByAnEmptyLine) {
    const SegmentTable table = TableOf(4, 3);
    int last = 3;
    const auto lines = SplitLines(BuildReportText(SampleProject(), table, 0, last));

    EXPECT_EQ(last, 2);
    // Header, three rows with their empty lines, two footnotes, and the empty element that
    // SplitLines gives after the final CR LF: 16 in all.
    ASSERT_EQ(lines.size(), 7U + 6U + 2U + 1U);
    for (int row = 0; row < 3; ++row) {
        const std::string& line = lines[7 + 2 * row];
        EXPECT_EQ(line.substr(0, 13), "     10+00.00");
        // The S.N. cell is five characters wide, so a single digit has four spaces before it.
        EXPECT_EQ(line.substr(line.size() - 5), "    " + std::to_string(row + 1));
        EXPECT_EQ(lines[8 + 2 * row], "");
    }
    EXPECT_EQ(lines[13], kFootnote1);
    EXPECT_EQ(lines[14], kFootnote2);
    EXPECT_EQ(lines[15], "");  // the text ends with CR LF after footnote 2
}

TEST(ReportText, HeaderCarriesEntryDateAndProjectFields) {
    Project project = SampleProject();
    project.drp = "50";
    project.entryDateText = "Last Entry Date: 3/14/2024";
    SegmentTable table = TableOf(1, 1);
    int last = 0;
    const auto lines = SplitLines(BuildReportText(project, table, 0, last));

    EXPECT_EQ(lines[0], kTitle + "Last Entry Date: 3/14/2024");
    EXPECT_EQ(lines[2],
              "Design Return Period: 50\tProject NO.: R-2211\tCounty: Aldermere\t  From: 10+00\t  "
              "to: 95+50");
    EXPECT_EQ(lines[3], "Project Description: Widening of Route 54");
}

TEST(ReportText, TwoLineDescriptionMakesTheHeaderOneLineLonger) {
    const SegmentTable table = TableOf(2, 2);
    Project twoLines = SampleProject();
    twoLines.ProjectDesc = "Widening of Route 54\r\nfrom Mill Road to the river";
    // Both rows are calculated, so the first call leaves last at 1 for the second.
    int last = 1;
    const auto oneLineText = SplitLines(BuildReportText(SampleProject(), table, 0, last));
    const auto twoLineText = SplitLines(BuildReportText(twoLines, table, 0, last));

    ASSERT_EQ(twoLineText.size(), oneLineText.size() + 1);
    EXPECT_EQ(twoLineText[3], "Project Description: Widening of Route 54");
    EXPECT_EQ(twoLineText[4], "from Mill Road to the river");
    // From the second rule, at index 4, the lines are the same but stand one further down.
    for (size_t line = 4; line < oneLineText.size(); ++line) {
        EXPECT_EQ(twoLineText[line + 1], oneLineText[line]) << "line " << line;
    }
}

TEST(ReportText, RowLineMatchesHandBuiltLine) {
    // SN is 6 while RowLineOf stores the row at index 0: the 7 at the end of the line comes from
    // SN, not from the row's place in the table.
    Segment row = CalculatedRow(6);
    row.z2 = "3";
    row.ei = "1.5";
    row.n = "0.069";
    row.v = "3.12";
    row.Dn = "0.8";
    row.Dp = "1.3";
    row.D50 = "0.250";
    row.Type = "RRTP3";

    EXPECT_EQ(RowLineOf(row),
              "     10+00.00       12+50.00  RT   1.50   12.30  0.0200   4   2   3   1.5    0.069"
              "  3.12   0.8   1.3 0.250   RRTP3    7");
}

TEST(ReportText, WiderBottomWidthMovesEveryLaterCellRight) {
    const std::string narrow = RowLineOf(CalculatedRow(0));
    Segment wideRow = CalculatedRow(0);
    wideRow.b = "10";
    const std::string wide = RowLineOf(wideRow);

    // The slope cell ends at column 55; the three unpadded cells follow it.
    EXPECT_EQ(narrow.substr(55, 12), "   4   2   2");
    // The bottom width follows three spaces and has no fixed width: 10 takes five characters where
    // 4 takes four, so the cells after z2 start at 68 instead of 67.
    EXPECT_EQ(wide.substr(0, 55), narrow.substr(0, 55));
    EXPECT_EQ(wide.substr(55, 13), "   10   2   2");
    EXPECT_EQ(wide.substr(68), narrow.substr(67));
}

TEST(ReportText, CellsCountCharactersAndPrintLongValuesWhole) {
    struct Case {
        const char* name;
        Cell Segment::*field;
        const char* value;
        std::string expectedLineStart;  // through the cell under test
    };
    const std::string twoCells = "     10+00.00       12+50.00";
    // É is two bytes in UTF-8. Padding the four-wide side cell by bytes would drop the space
    // before MÉD.
    const Case cases[] = {
        {"station longer than its cell", &Segment::ilsl, "1234+56.789012345", "1234+56.789012345"},
        {"station exactly its cell", &Segment::ilsl, "12345678+90.12", "12345678+90.12"},
        {"end station longer than its cell", &Segment::iusl, "12345678+90.1234567",
         "     10+00.0012345678+90.1234567"},
        {"accented side pads by characters", &Segment::side, "MÉD", twoCells + " MÉD"},
        {"unset side is empty", &Segment::side, nullptr, twoCells + "    "},
    };
    for (const Case& c : cases) {
        Segment row = CalculatedRow(0);
        // A null value stands for a cell that was never set, which must still print as blanks of
        // full width.
        row.*c.field = c.value != nullptr ? Cell(c.value) : Cell();
        const std::string line = RowLineOf(row);
        // Only the start of the line is compared, since a value longer than its cell pushes the
        // later cells to the right.
        EXPECT_EQ(line.substr(0, c.expectedLineStart.size()), c.expectedLineStart) << c.name;
    }

    // Nine characters in the eight-wide Type cell: the value touches the D50 before it, and the
    // S.N. keeps its own padding after it.
    Segment designerRow = CalculatedRow(0);
    designerRow.Type = "**RRTP3-X";
    EXPECT_NE(RowLineOf(designerRow).find(" 0.000**RRTP3-X    1"), std::string::npos);
}

TEST(ReportText, SerialNumberIsIndexPlusOneAsWholeNumber) {
    struct Case {
        std::optional<double> sn;
        std::string cell;
    };
    // With a fraction, SN plus 1 prints as the nearest whole number: 2.5 gives 3.5 and prints 4,
    // 1.4 gives 2.4 and prints 2, -2.5 gives -1.5 and prints -2. -1.2 gives -0.2 and prints 0
    // without a minus sign.
    const Case cases[] = {
        {0.0, "    1"},
        {2.0, "    3"},
        {9998.0, " 9999"},
        {2.5, "    4"},
        {1.4, "    2"},
        {-1.2, "    0"},
        {-2.5, "   -2"},
        {std::nullopt, "    1"},
        // A number that fills the cell stands apart from the Type before it.
        {9999.0, " 10000"},
        {32766.0, " 32767"},
        {99999.0, " 100000"},
        {-1235.0, " -1234"},
    };
    for (const Case& c : cases) {
        // A row without SN prints only when it is not the last of the range.
        SegmentTable table = TableOf(2, 2);
        Segment row = CalculatedRow(0);
        row.SN = c.sn;
        table.StoreRow(0, row);
        int last = 1;
        const std::string line = SplitLines(BuildReportText(SampleProject(), table, 0, last))[7];
        // The S.N. cell is whatever follows the Type, so its padding is checked too. The -999 only
        // labels the case without SN in a failure message.
        EXPECT_EQ(line.substr(line.find("Grass") + 5), c.cell) << c.sn.value_or(-999);
    }
}

// From segment 10,000 on the S.N. has five digits: its line alone is one
// character longer, everything before the S.N. as on the line before it.
TEST(ReportText, FiveDigitSerialNumberLineIsOneCharacterLonger) {
    const SegmentTable table = TableOf(10002, 10002);
    int last = 10001;
    // The range starts at index 9997, so index 7 holds segment 9,998 and the next rows follow two
    // lines apart.
    const auto lines = SplitLines(BuildReportText(SampleProject(), table, 9997, last));
    const std::string& fourDigits = lines[7 + 2 * 1];  // segment 9,999
    const std::string& fiveDigits = lines[7 + 2 * 2];  // segment 10,000

    EXPECT_TRUE(lines[7].ends_with("   Grass 9998"));
    EXPECT_TRUE(fourDigits.ends_with("   Grass 9999"));
    EXPECT_TRUE(fiveDigits.ends_with("   Grass 10000"));
    EXPECT_TRUE(lines[7 + 2 * 4].ends_with("   Grass 10002"));
    EXPECT_EQ(fiveDigits.size(), fourDigits.size() + 1);
    // Cutting five characters off the shorter line removes its whole S.N. cell, " 9999", and
    // leaves everything up to the Type.
    EXPECT_EQ(fiveDigits.substr(0, fourDigits.size() - 5),
              fourDigits.substr(0, fourDigits.size() - 5));
}

}  // namespace
}  // namespace tessary
