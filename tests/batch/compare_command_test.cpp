#include "batch/compare_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "csv/segment_csv.h"
#include "support/generated_csv.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

constexpr const char* kHeaderLine =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope,lining\r\n";

// Joining the parts with the separator gives the text back. std::getline yields nothing after a
// final separator, so "a,b," would give two parts; the check after the loop adds the empty third.
// Empty text gives no parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    if (!text.empty() && text.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

// An empty cell becomes nullopt, so it compares equal to an optional that holds no value.
std::optional<double> ReadBack(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0;
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end pointer catches trailing
    // text such as the "x" in "1.5x". Text that is no number leaves the pointer at the start and
    // fails here too.
    EXPECT_EQ(read.ptr, text.data() + text.size()) << text;
    return value;
}

class CompareCommandTest : public test::TempFolder {
  protected:
    // Overwrites segments.csv and clears both streams, so a second call in one test sees nothing
    // of the first.
    ExitCode Run(const std::string& csv, int jobs = 1) {
        out_.str("");
        err_.str("");
        return RunCompareCommand(Write("segments.csv", csv), out_, err_, jobs);
    }
    // The output lines after the header line.
    std::vector<std::string> Lines() const {
        // A header and two lines split into four parts, the last one empty: the header comes off
        // the front and the empty part off the back. Completely empty output has no part 0, and
        // at(0) throws.
        std::vector<std::string> lines = Split(out_.str(), '\n');
        EXPECT_EQ(lines.at(0), kComparisonHeader);
        lines.erase(lines.begin());
        EXPECT_EQ(lines.back(), "");  // every line ends with a line break
        lines.pop_back();
        return lines;
    }

    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(CompareCommandTest, OneLinePerRowAndLiningWithNumbersThatReadBackExactly) {
    const std::string csv = std::string(kHeaderLine) + "10+00,12+50,RT,4.2,50,0.02,5,2,3,3,\r\n";
    ASSERT_EQ(Run(csv), ExitCode::Ok);
    // The input checks of the lining a design would choose, as warnings.
    EXPECT_EQ(err_.str(),
              "row 1: warning: Slope (ft/ft) gives supercritical flow with BTGFM (Froude 1.54): "
              "check freeboard and hydraulic jumps separately.\n");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);

    const LiningComparison expected = CompareLinings(ReadSegmentCsv(csv).rows.at(0).fields);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const std::vector<std::string> cells = Split(lines[i], ',');
        ASSERT_EQ(cells.size(), 16u);
        const LiningAssessment& a = expected.linings[i];
        EXPECT_EQ(cells[0], "1");
        EXPECT_EQ(cells[1], LiningCode(a.lining));
        EXPECT_EQ(cells[2], VerdictText(a.verdict));
        const std::optional<double> values[] = {a.n,
                                                ValueOf(a.normalDepth),
                                                ValueOf(a.velocity),
                                                a.froude,
                                                ValueOf(a.bottomShear),
                                                ValueOf(a.permissibleShear),
                                                a.safetyFactor,
                                                ValueOf(a.d50),
                                                ValueOf(a.protectionDepth),
                                                ValueOf(a.On(Side::Left).shear),
                                                a.On(Side::Left).safetyFactor,
                                                ValueOf(a.On(Side::Right).shear),
                                                a.On(Side::Right).safetyFactor};
        for (size_t c = 0; c < std::size(values); ++c) {
            EXPECT_EQ(ReadBack(cells[3 + c]), values[c]) << "column " << 3 + c;
        }
    }
    // The glass fiber mat example: grass fails by shear, the mat holds.
    EXPECT_TRUE(lines[0].starts_with("1,GRASS,unstable,"));
    EXPECT_TRUE(lines[1].starts_with("1,BTGFM,stable,"));
    EXPECT_TRUE(lines[5].starts_with("1,CONC,stable,0.013,"));
}

TEST_F(CompareCommandTest, ValuesThatDoNotApplyAreEmpty) {
    ASSERT_EQ(Run(std::string(kHeaderLine) +
                  "10+00,12+50,RT,4.2,50,0.25,5,2,3,3,\r\n"    // riprap not used
                  "12+50,15+00,RT,4.2,10,0.01,5,0,0,0,\r\n"),  // no width: nothing computes
              ExitCode::Ok);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 12u);
    // Thirteen commas follow the verdict, one before each empty value, so the line keeps its 16
    // cells when nothing is computed.
    EXPECT_EQ(lines[3], "1,RRTP3,not used,,,,,,,,,,,,,");
    EXPECT_EQ(lines[4], "1,RRTP1,not used,,,,,,,,,,,,,");
    // CONC has no permissible shear here, and so no safety factor for the bottom or either side,
    // while the side shears are still given.
    const std::vector<std::string> concrete = Split(lines[5], ',');
    EXPECT_EQ(concrete[8], "");   // permissible_shear
    EXPECT_EQ(concrete[9], "");   // safety_factor
    EXPECT_EQ(concrete[10], "");  // d50
    EXPECT_NE(concrete[11], "");  // protection_depth
    EXPECT_NE(concrete[12], "");  // left_side_shear
    EXPECT_EQ(concrete[13], "");  // left_side_safety_factor
    EXPECT_NE(concrete[14], "");  // right_side_shear
    EXPECT_EQ(concrete[15], "");  // right_side_safety_factor
    // A row that cannot be computed still gets its six lines, at indexes 6 to 11, each with the
    // verdict "failed" and no values.
    for (size_t i = 6; i < 12; ++i) {
        EXPECT_TRUE(lines[i].starts_with("2,")) << lines[i];
        EXPECT_TRUE(lines[i].ends_with(",failed,,,,,,,,,,,,,")) << lines[i];
    }
}

// A row that design refuses before designing gets no lines: an empty field,
// a number field that is not a number.
TEST_F(CompareCommandTest, RowThatDesignRefusesGetsNoLines) {
    EXPECT_EQ(Run(std::string(kHeaderLine) + "10+00,12+50,RT,4.2,50,0.02,5,2,3,3,\r\n"
                                             "12+50,15+00,LT,1,,0.02,3,2,3,3,\r\n"
                                             "15+00,17+50,RT,4.2,50,0.02,5,2,3,3,RRTP3\r\n"
                                             "17+50,20+00,LT,1,\"4,2\",0.02,3,2,3,3,\r\n"),
              ExitCode::RowsLeftOut);
    const std::vector<std::string> messages = Split(err_.str(), '\n');
    for (const std::pair<std::string, std::string>& refused :
         {std::pair<std::string, std::string>{"row 2: ", "Field Discharge (cfs) is empty!"},
          {"row 4: ", "Discharge (cfs) is not a number: \"4,2\"."}}) {
        const std::string& row = refused.first;
        EXPECT_EQ(std::count(messages.begin(), messages.end(), row + refused.second), 1);
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [&row](const std::string& m) { return m.starts_with(row); }),
                  1);
    }
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 12u);
    // Row numbers count the data rows; the lining column changes no line.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(lines[i + 6], "3" + lines[i].substr(1));
    }
}

// The input checks judge the lining a design would store: the designer's
// where the lining column names one (in any letter case), else the first
// stable lining.
TEST_F(CompareCommandTest, WarnsOfWhatTheLiningADesignWouldStoreLeavesUnheld) {
    // Row 2 names no lining and is judged with RRTP1 although neither side holds it: the shortfall
    // of the sides is a warning and leaves the exit status at Ok. Its two side slopes are equal,
    // so both sides give the same figures.
    ASSERT_EQ(Run(std::string(kHeaderLine) + "10+00,12+50,RT,4.2,50,0.02,5,2,3,3,grass\r\n" +
                  "12+50,15+00,RT,4.2,40,0.05,10,0,2,2,\r\n"),
              ExitCode::Ok);
    // Confirms from the comparison itself that grass is unstable for row 1. The factor in the
    // message is permissible over bottom shear: 1.66 / 2.31 = 0.72.
    const LiningComparison grass = CompareLinings(
        ReadSegmentCsv(std::string(kHeaderLine) + "10+00,12+50,RT,4.2,50,0.02,5,2,3,3,\r\n")
            .rows.at(0)
            .fields);
    ASSERT_EQ(grass.Of(Lining::Grass).verdict, LiningVerdict::Unstable);
    EXPECT_EQ(err_.str(),
              "row 1: warning: The designer's lining GRASS does not hold here: bottom shear 2.31 "
              "lb/ft\u00B2 exceeds the permissible 1.66 lb/ft\u00B2, safety factor 0.72.\n"
              "row 2: warning: Slope (ft/ft) gives supercritical flow with RRTP1 (Froude 1.51): "
              "check freeboard and hydraulic jumps separately.\n"
              "row 2: warning: Left Side Slope does not hold RRTP1: the side needs stone of D50 "
              "1.084 ft, which RRTP1 (below 1.078 ft) does not hold (K1 0.80, K2 0.74), safety "
              "factor 0.99.\n"
              "row 2: warning: Right Side Slope does not hold RRTP1: the side needs stone of D50 "
              "1.084 ft, which RRTP1 (below 1.078 ft) does not hold (K1 0.80, K2 0.74), safety "
              "factor 0.99.\n");
}

// A flatter angle of repose asks a larger stone of every side.
TEST_F(CompareCommandTest, TheAngleOfReposeSizesTheStoneOfTheSides) {
    const std::string csv = std::string(kHeaderLine) + "10+00,12+50,RT,4.2,40,0.05,10,0,2,3,\r\n";
    const auto tp1 = [this, &csv](double degrees) {
        out_.str("");
        err_.str("");
        EXPECT_EQ(RunCompareCommand(Write("segments.csv", csv), out_, err_, 1,
                                    ComparisonSettings{degrees}),
                  ExitCode::Ok);
        return Split(Lines().at(4), ',');
    };
    const std::vector<std::string> at42 = tp1(42);
    const std::vector<std::string> at35 = tp1(35);
    // The bottom and the side shears do not depend on the stone.
    EXPECT_EQ(std::vector(at35.begin(), at35.begin() + 13),
              std::vector(at42.begin(), at42.begin() + 13));
    // The thirteen cells compared above end with the left side's shear, and cell 14 is the right
    // side's. That leaves cells 13 and 15, the side safety factors, as the ones the angle changes.
    EXPECT_EQ(at35[14], at42[14]);
    EXPECT_LT(*ReadBack(at35[13]), *ReadBack(at42[13]));
    EXPECT_LT(*ReadBack(at35[15]), *ReadBack(at42[15]));
}

TEST_F(CompareCommandTest, UnreadableCsvWritesNothing) {
    // The fault is in the header line, so not even the output's own header may appear.
    EXPECT_EQ(Run("start_station,nonsense\r\n1,2\r\n"), ExitCode::UsageError);
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str().find("line 1: unknown column \"nonsense\""), std::string::npos);

    out_.str("");
    err_.str("");
    // Called directly, since Run would write a CSV and pass that instead.
    EXPECT_EQ(RunCompareCommand(Path("absent.csv"), out_, err_), ExitCode::UsageError);
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str().find("cannot be read"), std::string::npos);
}

// The rows stream through as design --results streams them: a CSV of more
// rows than a project holds is compared whole, and one found unreadable
// further on leaves the lines of the rows before its fault.
TEST_F(CompareCommandTest, AnyNumberOfRowsStreamThrough) {
    constexpr int kRows = 32768;
    std::string csv = kHeaderLine;
    for (int i = 0; i < kRows; ++i) {
        // Stations count from 0 and row numbers from 1, so the last row has station 32767 and
        // number 32768.
        csv += std::to_string(i) + ",12+50,RT,4.2,50,0.02,5,2,3,3,\r\n";
    }
    ASSERT_EQ(Run(csv), ExitCode::Ok);
    // Each row's flow is supercritical: its warning is all standard error holds.
    const std::string err = err_.str();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), kRows);
    EXPECT_TRUE(
        err.ends_with("row 32768: warning: Slope (ft/ft) gives supercritical flow with "
                      "BTGFM (Froude 1.54): check freeboard and hydraulic jumps "
                      "separately.\n"));
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 6u * kRows);
    EXPECT_TRUE(lines.back().starts_with(std::to_string(kRows) + ",CONC,stable,"));

    const std::string firstRows = csv.substr(0, csv.find("\n10,") + 1);
    ASSERT_EQ(Run(firstRows), ExitCode::Ok);
    const std::string linesBefore = out_.str();
    // The whole CSV follows the fault, yet the output must equal that of the ten rows alone:
    // nothing after the fault is compared.
    EXPECT_EQ(Run(firstRows + "1,2\r\n" + csv), ExitCode::UsageError);
    EXPECT_EQ(out_.str(), linesBefore);
    EXPECT_TRUE(err_.str().ends_with(", line 12: 2 fields where the header names 11\n"));
}

// Compared on one thread or several, the output is the same to the byte.
TEST_F(CompareCommandTest, AnyNumberOfJobsGivesTheSameBytes) {
    const std::string csv = test::GeneratedCsv(3000);
    ASSERT_EQ(Run(csv, 1), ExitCode::RowsLeftOut);
    const std::string out = out_.str();
    const std::string err = err_.str();
    EXPECT_TRUE(err.starts_with("row "));
    for (const int jobs : {2, 3}) {
        EXPECT_EQ(Run(csv, jobs), ExitCode::RowsLeftOut) << jobs;
        EXPECT_TRUE(out_.str() == out) << jobs;
        EXPECT_TRUE(err_.str() == err) << jobs;
    }

    // A fault far into the CSV, found where its rows are read: the lines of
    // the rows before it, none after, whatever the jobs.
    const std::string faulty = csv + "1,\"2\"x\r\n" + csv.substr(csv.find('\n') + 1);
    ASSERT_EQ(Run(faulty, 1), ExitCode::UsageError);
    EXPECT_TRUE(out_.str() == out);
    const std::string faultErr = err_.str();
    EXPECT_TRUE(faultErr.ends_with(": misplaced double quote\n"))
        << faultErr.substr(faultErr.size() - 100);
    for (const int jobs : {2, 3}) {
        EXPECT_EQ(Run(faulty, jobs), ExitCode::UsageError) << jobs;
        EXPECT_TRUE(out_.str() == out) << jobs;
        EXPECT_TRUE(err_.str() == faultErr) << jobs;
    }
}

}  // namespace
}  // namespace tessary
