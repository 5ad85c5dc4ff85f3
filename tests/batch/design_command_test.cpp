#include <gtest/gtest.h>

#include <sstream>

#include "batch/batch_commands.h"
#include "csv/row_design.h"
#include "files/project_file.h"
#include "files/safe_save.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

constexpr const char* kHeaderLine =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope,lining\r\n";

// One row of each way a row can end.
constexpr const char* kMixedRows =
    "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,\r\n"         // grass holds
    "12+50,15+00,LT,1,,0.02,3,2,3,3,\r\n"                // discharge left empty
    "15+00,17+50,RT,3.1,8.6,0.021,3,0,4,4,\r\n"          // V ditch: grass is assumed
    "17+50,20+00,LT,7.0,20.0,0.05,5,2,4,4,RRTP3\r\n"     // designer's riprap accepted
    "20+00,22+50,LT,17.5,50.0,0.05,5,2,3,3,RRTP3\r\n"    // designer's riprap rejected
    "22+50,25+00,MED,3.1,8.6,0.021,3,0,4,4,GRASS\r\n"    // designer's grass fails
    "25+00,27+50,MED,52.5,149.9,0.0769,2,4.5,2,3,\r\n";  // concrete

constexpr const char* kMixedStdout =
    "1\t10+00\t12+50\tGrass\n"
    "2\t12+50\t15+00\tnot stored\n"
    "3\t15+00\t17+50\t*Grass\n"
    "4\t17+50\t20+00\t**RRTP3\n"
    "5\t20+00\t22+50\tnot stored\n"
    "6\t22+50\t25+00\tnot stored\n"
    "7\t25+00\t27+50\tCONC\n";

constexpr const char* kMixedStderr =
    "row 2: Field Discharge (cfs) is empty!\n"
    "row 3: Computation failed: Input values were too small or incomputable. Grass is assumed.\n"
    "row 5: RIP RAP TP3 IS UNSTABLE FOR INPUT CONDITION. TRY A RIP RAP TP1 LINING!\n"
    "row 6: Computation failed: Input values were too small. Grass is assumed.\n";

class DesignCommandTest : public test::TempFolder {
  protected:
    DesignCommand Command(const std::string& csv) {
        DesignCommand command;
        command.segmentsCsv = Write("segments.csv", csv);
        command.projectFile = Path("project.tsy");
        command.reportFile = Path("report.txt");
        command.header.pn = "R-2291";
        command.header.co = "Ashford";
        command.header.drp = "50";
        command.header.lsl = "10+00";
        command.header.usl = "27+50";
        command.header.ProjectDesc = "Ditches\r\nwest side";
        command.today = "1/2/2026";
        return command;
    }

    ExitCode Run(const DesignCommand& command) {
        out_.str("");
        err_.str("");
        return RunDesignCommand(command, out_, err_);
    }

    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(DesignCommandTest, StoresTheRowsThatHoldAndReportsTheRest) {
    const DesignCommand command = Command(std::string(kHeaderLine) + kMixedRows);
    EXPECT_EQ(Run(command), ExitCode::RowsLeftOut);
    EXPECT_EQ(out_.str(), kMixedStdout);
    EXPECT_EQ(err_.str(), kMixedStderr);

    const ProjectLoad loaded = LoadProjectFile(*command.projectFile);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header.pn, "R-2291");
    EXPECT_EQ(loaded->header.co, "Ashford");
    EXPECT_EQ(loaded->header.lsl, "10+00");
    EXPECT_EQ(loaded->header.usl, "27+50");
    EXPECT_EQ(loaded->header.ProjectDesc, "Ditches\r\nwest side");
    EXPECT_EQ(loaded->header.entryDateText, "Last Entry Date: 1/2/2026");

    // Stored rows close up: each SN is the row's place among the stored ones.
    const SegmentTable& table = loaded->table;
    ASSERT_EQ(table.segmentCount(), 4);
    const std::vector<std::pair<std::string, std::string>> stations_types = {
        {"10+00", "Grass"}, {"15+00", "*Grass"}, {"17+50", "**RRTP3"}, {"25+00", "CONC"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.Row(i).ilsl.text(), stations_types[i].first);
        EXPECT_EQ(table.Row(i).Type.text(), stations_types[i].second);
        EXPECT_EQ(table.Row(i).SN, i);
        EXPECT_EQ(table.Row(i).cg, "Trapezoidal");
    }
    // Each row's log starts from an empty box: the designer's accepted check writes none.
    EXPECT_TRUE(table.Row(0).log.text().starts_with("Computing......."));
    EXPECT_EQ(table.Row(2).log, "");
    EXPECT_EQ(table.Row(3).side, "MED");
    EXPECT_EQ(table.Row(0).s, "0.0120");

    // The report file is what the report command prints for the saved file.
    std::ostringstream report;
    std::ostringstream ignored;
    ASSERT_EQ(RunReportCommand(*command.projectFile, "50", report, ignored), ExitCode::Ok);
    EXPECT_EQ(Read(*command.reportFile), report.str());
    EXPECT_NE(report.str().find("Design Return Period: 50\t"), std::string::npos);
}

// A character the file's code page lacks is saved as "?", and the report says so too.
TEST_F(DesignCommandTest, ReportFileShowsWhatTheProjectFileHolds) {
    const DesignCommand command = Command(
        std::string(kHeaderLine) + "10+00 \xE2\x86\x92 A,12+50,RT,4.2,12.5,0.012,3,2,3,3,\n");
    EXPECT_EQ(Run(command), ExitCode::Ok);
    std::ostringstream report;
    std::ostringstream ignored;
    ASSERT_EQ(RunReportCommand(*command.projectFile, "50", report, ignored), ExitCode::Ok);
    EXPECT_EQ(Read(*command.reportFile), report.str());
    EXPECT_NE(report.str().find("10+00 ? A"), std::string::npos);
}

TEST_F(DesignCommandTest, ExitsZeroWhenEveryRowIsStored) {
    DesignCommand command = Command(std::string(kHeaderLine) +
                                    "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,\n"
                                    "25+00,27+50,MED,52.5,149.9,0.0769,2,4.5,2,3,\n");
    command.reportFile.reset();
    EXPECT_EQ(Run(command), ExitCode::Ok);
    EXPECT_EQ(err_.str(), "");
    EXPECT_FALSE(std::filesystem::exists(Path("report.txt")));
    const ProjectLoad loaded = LoadProjectFile(*command.projectFile);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->table.segmentCount(), 2);
}

// A CSV of no rows would make an empty project, which would replace the one there.
TEST_F(DesignCommandTest, CsvOfNoRowsWritesNothing) {
    const std::string earlier = "an earlier project\r\n";
    Write("project.tsy", earlier);
    const DesignCommand command = Command(kHeaderLine);
    EXPECT_EQ(Run(command), ExitCode::RowsLeftOut);
    EXPECT_EQ(err_.str(), "the CSV holds no segment rows: nothing is written\n");
    EXPECT_EQ(Read(*command.projectFile), earlier);
    EXPECT_FALSE(std::filesystem::exists(*command.reportFile));
}

TEST_F(DesignCommandTest, UnreadableCsvWritesNothing) {
    const std::string earlier = "an earlier project\r\n";
    Write("project.tsy", earlier);
    const DesignCommand command =
        Command(std::string(kHeaderLine) + "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,\n10+00,1\n");
    EXPECT_EQ(Run(command), ExitCode::UsageError);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(),
              command.segmentsCsv.string() + ", line 3: 2 fields where the header names 11\n");
    EXPECT_EQ(Read(*command.projectFile), earlier);
    EXPECT_FALSE(std::filesystem::exists(*command.reportFile));
}

TEST_F(DesignCommandTest, MissingCsvIsAUsageError) {
    DesignCommand command = Command("");
    command.segmentsCsv = Path("absent.csv");
    EXPECT_EQ(Run(command), ExitCode::UsageError);
    EXPECT_EQ(err_.str(),
              command.segmentsCsv.string() + ": cannot be read: no such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(*command.projectFile));
}

TEST_F(DesignCommandTest, FailedSaveIsReported) {
    DesignCommand command =
        Command(std::string(kHeaderLine) + "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,\n");
    command.projectFile = Path("no-such-folder") / "project.tsy";
    EXPECT_EQ(Run(command), ExitCode::NotWritten);
    EXPECT_TRUE(
        err_.str().ends_with("No file save performed. " + command.projectFile->string() +
                             ": creating a file in its folder failed: no such file or directory\n"))
        << err_.str();
    EXPECT_FALSE(std::filesystem::exists(*command.reportFile));

    command = Command(std::string(kHeaderLine) + "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,\n");
    command.reportFile = Path("no-such-folder") / "report.txt";
    EXPECT_EQ(Run(command), ExitCode::NotWritten);
    EXPECT_TRUE(LoadProjectFile(*command.projectFile));
}

}  // namespace
}  // namespace tessary
