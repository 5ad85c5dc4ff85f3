/*
 * Drives the design command end to end on literal and generated CSVs in a temporary folder, and
 * checks its exit status, both output streams and the project, report and results files. A test
 * builds a DesignCommand through the fixture's helpers, passes it to Run, then reads what the run
 * left in out_, err_ and the folder. Small inputs are compared with literal text; for large ones
 * the expected bytes come from a run on one job or from calling the row design functions directly.
 * Two modes are set against each other: with a project file an unreadable CSV yields no row lines,
 * while without one the rows before the fault have already been written. One test goes below the
 * command and calls the CSV run reader itself.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "batch/batch_commands.h"
#include "batch/csv_rows.h"
#include "batch/design_rows.h"
#include "batch/row_batches.h"
#include "csv/csv_input.h"
#include "csv/csv_records.h"
#include "csv/results_csv.h"
#include "csv/row_design.h"
#include "files/project_file.h"
#include "files/safe_save.h"
#include "support/generated_csv.h"
#include "support/mixed_segment_rows.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;
using test::GeneratedCsv;
using test::kMixedRows;

// Eleven columns, which is the count the "2 fields where the header names 11" messages refer to.
// The results repeat the input's columns in front of their own, so a change here also changes the
// expected results headers.
constexpr const char* kHeaderLine =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope,lining\r\n";

// One tab-separated line per CSV row: its number, both stations and the lining, or "not stored".
// The numbers count all rows, left out or not, unlike SN in the project. One star goes with grass
// assumed after a failed computation, two with a lining named in the CSV. A message alone does not
// tell whether a row is stored: rows 3 and 6 both speak of assumed grass, and only row 3 is kept.
constexpr const char* kMixedStdout =
    "1\t10+00\t12+50\tGrass\n"
    "2\t12+50\t15+00\tnot stored\n"
    "3\t15+00\t17+50\t*Grass\n"
    "4\t17+50\t20+00\t**RRTP3\n"
    "5\t20+00\t22+50\tnot stored\n"
    "6\t22+50\t25+00\tnot stored\n"
    "7\t25+00\t27+50\tCONC\n";

// The input checks of a stored row follow its own messages, as warnings.
constexpr const char* kMixedStderr =
    "row 2: Field Discharge (cfs) is empty!\n"
    "row 3: Computation failed: Input values were too small or incomputable. Grass is assumed.\n"
    "row 3: warning: Bottom Width is zero with no side slopes: the ditch has no cross-section.\n"
    "row 4: warning: Slope (ft/ft) gives supercritical flow with RRTP3 (Froude 1.75): check "
    "freeboard and hydraulic jumps separately.\n"
    "row 5: RIP RAP TP3 IS UNSTABLE FOR INPUT CONDITION. TRY A RIP RAP TP1 LINING!\n"
    "row 6: Computation failed: Input values were too small. Grass is assumed.\n"
    "row 7: warning: Slope (ft/ft) gives supercritical flow with CONC (Froude 5.11): check "
    "freeboard and hydraulic jumps separately.\n";

class DesignCommandTest : public test::TempFolder {
  protected:
    // Builds a command that writes a project and a report but no results. Each call writes
    // segments.csv in the same folder, so a command has to be run before the next one with other
    // rows is built.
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

    // Results only, streamed from the CSV.
    DesignCommand ResultsCommand(const std::string& csv, const std::string& results) {
        // Starts from the full command and takes both files away, so a test that wants a project
        // as well sets projectFile again afterwards.
        DesignCommand command = Command(csv);
        command.projectFile.reset();
        command.reportFile.reset();
        // A bare "-" stands for standard output and must not be joined to the temporary folder,
        // where it would name an ordinary file.
        command.resultsFile = results == "-" ? fs::path("-") : Path(results);
        return command;
    }

    ExitCode Run(const DesignCommand& command) {
        // Both streams are emptied first, so they hold the latest run alone. A test that needs the
        // text of an earlier run has to copy it before running again.
        out_.str("");
        err_.str("");
        return RunDesignCommand(command, out_, err_);
    }

    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(DesignCommandTest, StoresTheRowsThatHoldAndReportsTheRest) {
    const DesignCommand command = Command(std::string(kHeaderLine) + kMixedRows);
    // Three of the seven rows (2, 5 and 6) are not stored, and one would be enough for this
    // status.
    EXPECT_EQ(Run(command), ExitCode::RowsLeftOut);
    EXPECT_EQ(out_.str(), kMixedStdout);
    EXPECT_EQ(err_.str(), kMixedStderr);

    // Checks the project by loading it again, so the values below have been through both the save
    // and the load.
    const ProjectLoad loaded = LoadProjectFile(*command.projectFile);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header.pn, "R-2291");
    EXPECT_EQ(loaded->header.co, "Ashford");
    EXPECT_EQ(loaded->header.lsl, "10+00");
    EXPECT_EQ(loaded->header.usl, "27+50");
    EXPECT_EQ(loaded->header.ProjectDesc, "Ditches\r\nwest side");
    // The date text is made from the command's today field. Passing the date in keeps the expected
    // text the same on whatever day the test runs.
    EXPECT_EQ(loaded->header.entryDateText, "Last Entry Date: 1/2/2026");

    // Stored rows close up: each SN is the row's place among the stored ones.
    const SegmentTable& table = loaded->table;
    // Seven rows less the three left out. An assertion rather than an expectation, because the
    // loop below indexes four rows.
    ASSERT_EQ(table.SegmentCount(), 4);
    // CSV rows 1, 3, 4 and 7 in their order; they become table rows 0 to 3.
    const std::vector<std::pair<std::string, std::string>> stations_types = {
        {"10+00", "Grass"}, {"15+00", "*Grass"}, {"17+50", "**RRTP3"}, {"25+00", "CONC"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.Row(i).ilsl.Text(), stations_types[i].first);
        EXPECT_EQ(table.Row(i).Type.Text(), stations_types[i].second);
        EXPECT_EQ(table.Row(i).SN, i);
        EXPECT_EQ(table.Row(i).cg, "Trapezoidal");
    }
    // Each row's log starts from an empty box: the designer's accepted check writes none.
    EXPECT_TRUE(table.Row(0).log.Text().starts_with("Computing......."));
    EXPECT_EQ(table.Row(2).log, "");
    EXPECT_EQ(table.Row(3).side, "MED");
    // The project holds the slope with four decimals, so the CSV's 0.012 reads back as 0.0120. The
    // results file keeps the cell as given.
    EXPECT_EQ(table.Row(0).s, "0.0120");

    // The report file is what the report command prints for the saved file.
    std::ostringstream report;
    std::ostringstream ignored;
    ASSERT_EQ(RunReportCommand(*command.projectFile, "50", report, ignored), ExitCode::Ok);
    EXPECT_EQ(Read(*command.reportFile), report.str());
    // The tab after the value makes the match cover the whole of it: 500 would not pass for 50.
    EXPECT_NE(report.str().find("Design Return Period: 50\t"), std::string::npos);
}

// A number cell that is not a number, or whose number is too wide for its
// report cell, is refused as an empty one is, in either mode; a number the
// computation cannot use still assumes grass.
TEST_F(DesignCommandTest, ANumberCellThatIsNotANumberOrTooWideIsNotStored) {
    // The rows differ from the sound second one in a cell or two each. "12,5" is quoted so that
    // its comma stays inside the cell, 3:1 is a ratio where a number is wanted, and 12500 is a
    // number but lies above the 9999.99 that the report cell holds. The discharge of 0 is a valid
    // number the computation cannot use, so row 3 is stored with assumed grass.
    const DesignCommand command = Command(std::string(kHeaderLine) +
                                          "10+00,12+50,RT,4.2,\"12,5\",0.012,3,2,3,3,\r\n"
                                          "12+50,15+00,RT,4.2,12.5,0.012,3,2,3,3,\r\n"
                                          "15+00,17+50,RT,4.2,0,0.012,3,2,3,3,\r\n"
                                          "17+50,20+00,RT,4.2,12.5,0.012,3,2,3,3:1,CONC\r\n"
                                          "20+00,22+50,RT,12500,12.5,0.012,3,2,3,3,\r\n");
    EXPECT_EQ(Run(command), ExitCode::RowsLeftOut);
    EXPECT_EQ(out_.str(),
              "1\t10+00\t12+50\tnot stored\n"
              "2\t12+50\t15+00\tGrass\n"
              "3\t15+00\t17+50\t*Grass\n"
              "4\t17+50\t20+00\tnot stored\n"
              "5\t20+00\t22+50\tnot stored\n");
    EXPECT_EQ(err_.str(),
              "row 1: Discharge (cfs) is not a number: \"12,5\".\n"
              "row 3: Computation failed: Input values were too small or incomputable. Grass is "
              "assumed.\n"
              "row 3: warning: Discharge (cfs) must be greater than zero.\n"
              "row 4: Right Side Slope is not a number: \"3:1\".\n"
              "row 5: Discharge Area (acres) is out of range: \"12500\" (the report holds "
              "-999.99 to 9999.99).\n");
    const ProjectLoad loaded = LoadProjectFile(*command.projectFile);
    ASSERT_TRUE(loaded);
    // Rows 2 and 3 only.
    EXPECT_EQ(loaded->table.SegmentCount(), 2);
}

// A location none of the window's list is stored as given, with a warning;
// one in another letter case or with blanks around it is taken as listed.
TEST_F(DesignCommandTest, ALocationNotInTheListIsStoredWithAWarning) {
    const DesignCommand command = Command(std::string(kHeaderLine) +
                                          "10+00,12+50,RTT,4.2,12.5,0.012,3,2,3,3,\r\n"
                                          "12+50,15+00, lt ,4.2,12.5,0.012,3,2,3,3,\r\n");
    // The status is Ok although row 1 draws a warning, since both rows are stored.
    EXPECT_EQ(Run(command), ExitCode::Ok);
    EXPECT_EQ(err_.str(),
              "row 1: warning: Channel Location \"RTT\" is not in its list (RT, LT, MED); the "
              "overview and the quantities count it as \"other\".\n");
    const ProjectLoad loaded = LoadProjectFile(*command.projectFile);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->table.Row(0).side, "RTT");
    // The blanks and the lower case are kept in the project; only the comparison with the list
    // overlooks them, which is why row 2 gives no warning.
    EXPECT_EQ(loaded->table.Row(1).side, " lt ");
}

// A character the file's code page lacks is saved as "?", and the report says so too.
TEST_F(DesignCommandTest, ReportFileShowsWhatTheProjectFileHolds) {
    // The three escaped bytes are the UTF-8 form of one arrow character, so a single "?" is
    // expected in its place.
    const DesignCommand command = Command(
        std::string(kHeaderLine) + "10+00 \xE2\x86\x92 A,12+50,RT,4.2,12.5,0.012,3,2,3,3,\n");
    EXPECT_EQ(Run(command), ExitCode::Ok);
    std::ostringstream report;
    std::ostringstream ignored;
    ASSERT_EQ(RunReportCommand(*command.projectFile, "50", report, ignored), ExitCode::Ok);
    // The second report is made from the saved project. The two would differ if the command wrote
    // its own report from the CSV's text, where the arrow is still present.
    EXPECT_EQ(Read(*command.reportFile), report.str());
    EXPECT_NE(report.str().find("10+00 ? A"), std::string::npos);
}

// A warning does not change the exit status.
TEST_F(DesignCommandTest, ExitsZeroWhenEveryRowIsStored) {
    DesignCommand command = Command(std::string(kHeaderLine) +
                                    "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,\n"
                                    "25+00,27+50,MED,52.5,149.9,0.0769,2,4.5,2,3,\n");
    // With no report file named the run must write none, which is checked below by the file's
    // absence.
    command.reportFile.reset();
    EXPECT_EQ(Run(command), ExitCode::Ok);
    EXPECT_EQ(err_.str(),
              "row 2: warning: Slope (ft/ft) gives supercritical flow with CONC (Froude 5.11): "
              "check freeboard and hydraulic jumps separately.\n");
    EXPECT_FALSE(std::filesystem::exists(Path("report.txt")));
    const ProjectLoad loaded = LoadProjectFile(*command.projectFile);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->table.SegmentCount(), 2);
}

// A CSV of no rows would make an empty project, which would replace the one there.
// The designer may overrule the comparison: the lining is stored, and the
// warning goes with it to standard error and the results.
TEST_F(DesignCommandTest, ADesignersLiningThatDoesNotHoldIsStoredWithAWarning) {
    // The lining cell names GRASS, so the row carries the designer's choice and is stored as
    // **GRASS, whatever the comparison finds.
    DesignCommand command =
        Command(std::string(kHeaderLine) + "10+00,12+50,RT,4.2,50.0,0.02,5,2,3,3,GRASS\n");
    // A return period that is not a whole number is only warned about. Its message concerns the
    // header and not a row, so it has no row number and comes before the row messages.
    command.header.drp = "25fifty";
    command.resultsFile = Path("results.csv");
    EXPECT_EQ(Run(command), ExitCode::Ok);
    // The safety factor is the permissible shear over the bottom shear: 1.66 / 2.31 = 0.72. Below
    // 1 the lining does not hold.
    const std::string warning =
        "warning: The designer's lining GRASS does not hold here: bottom shear 2.31 lb/ft\u00B2 "
        "exceeds the permissible 1.66 lb/ft\u00B2, safety factor 0.72.";
    EXPECT_EQ(err_.str(),
              "warning: Design Return Period (years) \"25fifty\" is not a whole number of years; "
              "the report prints it as typed.\nrow 1: " +
                  warning + "\n");
    // The message holds a comma, so its cell is quoted in the results.
    EXPECT_NE(Read(Path("results.csv")).find(",stored,\"" + warning + "\",**GRASS,"),
              std::string::npos);
    EXPECT_EQ(LoadProjectFile(*command.projectFile)->table.Row(0).Type, "**GRASS");
    EXPECT_NE(Read(*command.reportFile).find("Design Return Period: 25fifty\t"), std::string::npos);
}

TEST_F(DesignCommandTest, CsvOfNoRowsWritesNothing) {
    const std::string earlier = "an earlier project\r\n";
    Write("project.tsy", earlier);
    // The header alone, with a project and a report asked for. The status is RowsLeftOut and the
    // earlier project stays as it was; without a project, an input of no rows is Ok and gives a
    // results header.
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
    // The helper still writes an empty segments.csv; the command is then pointed at a name that
    // was never created.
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
    // Only the end of standard error is compared, so the test does not depend on what may be
    // written before the failure. The stream's text is printed if the check fails.
    EXPECT_TRUE(
        err_.str().ends_with("No file save performed. " + command.projectFile->string() +
                             ": creating a file in its folder failed: no such file or directory\n"))
        << err_.str();
    // The project could not be saved, so no report may describe it.
    EXPECT_FALSE(std::filesystem::exists(*command.reportFile));

    // The report's folder is missing: the project is not written either.
    command = Command(std::string(kHeaderLine) + "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,\n");
    command.reportFile = Path("no-such-folder") / "report.txt";
    EXPECT_EQ(Run(command), ExitCode::NotWritten);
    EXPECT_FALSE(std::filesystem::exists(*command.projectFile));
}

// The results hold each row's inputs as given and what became of it; they
// are the same whether a project is written or the rows only stream through.
TEST_F(DesignCommandTest, ResultsAreTheSameWithAProjectAndWithout) {
    DesignCommand withProject = Command(std::string(kHeaderLine) + kMixedRows);
    withProject.resultsFile = Path("with-project.csv");
    EXPECT_EQ(Run(withProject), ExitCode::RowsLeftOut);
    EXPECT_EQ(out_.str(), kMixedStdout);
    EXPECT_EQ(err_.str(), kMixedStderr);

    const DesignCommand streamed =
        ResultsCommand(std::string(kHeaderLine) + kMixedRows, "streamed.csv");
    // The first run left a project behind. It is removed so that its absence after the streamed
    // run shows that this run wrote none.
    fs::remove(*withProject.projectFile);
    EXPECT_EQ(Run(streamed), ExitCode::RowsLeftOut);
    EXPECT_EQ(out_.str(), kMixedStdout);
    EXPECT_EQ(err_.str(), kMixedStderr);
    EXPECT_FALSE(fs::exists(*withProject.projectFile));

    const std::string results = Read(Path("streamed.csv"));
    EXPECT_EQ(results, Read(Path("with-project.csv")));
    // The input's eleven columns come first and eleven result columns follow. In the first row the
    // lining cell and the message cell are both empty, and "stored" stands between them.
    EXPECT_TRUE(results.starts_with(
        "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
        "bottom_width,left_side_slope,right_side_slope,lining,status,message,type,n,velocity,"
        "normal_depth,protection_depth,d50,bottom_shear,permissible_shear,safety_factor\r\n"
        "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,,stored,,Grass,0.083,1.61,1.3,1.8,0.000,"));
    // A row that is not stored keeps its inputs and gives its reason in the message cell; the nine
    // cells from type to safety_factor stay empty.
    EXPECT_NE(results.find("\r\n12+50,15+00,LT,1,,0.02,3,2,3,3,,not stored,Field Discharge "
                           "(cfs) is empty!,,,,,,,,,\r\n"),
              std::string::npos);
    // The header and seven rows. Counting line breaks works here because no cell of these rows
    // contains one.
    EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 8);
}

TEST_F(DesignCommandTest, ResultsGoToStandardOutputInPlaceOfTheRowLines) {
    const std::string csv = std::string(kHeaderLine) + kMixedRows;
    EXPECT_EQ(Run(ResultsCommand(csv, "streamed.csv")), ExitCode::RowsLeftOut);
    EXPECT_EQ(Run(ResultsCommand(csv, "-")), ExitCode::RowsLeftOut);
    // out_ holds the second run only, where the results replace the tabbed row lines. The messages
    // still go to standard error, so the two streams stay apart.
    EXPECT_EQ(out_.str(), Read(Path("streamed.csv")));
    EXPECT_EQ(err_.str(), kMixedStderr);
}

// Counts records with the CSV reader instead of counting line breaks, because a quoted cell such
// as "MED\r\nwest" spans two lines. The header counts as a record too. The callback returns an
// empty optional to report no error, and Finish ends the input after the one Feed.
int RecordCount(std::string_view csv) {
    int records = 0;
    CsvRecordReader reader(std::size_t{1} << 20, [&records](CsvRecord&) {
        ++records;
        return std::optional<CsvError>();
    });
    EXPECT_TRUE(reader.Feed(csv) && reader.Finish());
    return records;
}

// Designed on one thread or several, every output is the same to the byte.
TEST_F(DesignCommandTest, AnyNumberOfJobsGivesTheSameBytes) {
    const std::string csv = GeneratedCsv(1200);
    struct Output {
        ExitCode status;
        std::string out, err, results, project;
    };
    // Runs the command once with the given job count and gathers everything it produced. Each file
    // is removed once read, so a later run cannot be compared on the output of an earlier one.
    const auto run = [&](int jobs, bool project, bool resultsToOutput) {
        DesignCommand command = ResultsCommand(csv, resultsToOutput ? "-" : "results.csv");
        command.jobs = jobs;
        if (project) {
            command.projectFile = Path("project.tsy");
        }
        // Members in a braced list are initialized from left to right, so Run has finished before
        // out_ and err_ are read. Their order in Output must keep the status first.
        Output output{Run(command), out_.str(), err_.str(), "", ""};
        if (!resultsToOutput) {
            output.results = Read(Path("results.csv"));
            fs::remove(Path("results.csv"));
        }
        if (project) {
            output.project = Read(Path("project.tsy"));
            fs::remove(Path("project.tsy"));
        }
        return output;
    };
    for (const bool project : {false, true}) {
        for (const bool resultsToOutput : {false, true}) {
            SCOPED_TRACE(std::string(project ? "with" : "without") + " a project, results to " +
                         (resultsToOutput ? "standard output" : "a file"));
            // The run on one job is the reference for the runs on two and three.
            const Output one = run(1, project, resultsToOutput);
            EXPECT_EQ(one.status, ExitCode::RowsLeftOut);
            // Rows of every outcome are among them.
            const std::string& results = resultsToOutput ? one.out : one.results;
            for (const char* part : {",not stored,", ",Grass,", ",*Grass,", ",**RRTP3,", ",CONC,",
                                     "is empty!", "\"MED\r\nwest\""}) {
                EXPECT_NE(results.find(part), std::string::npos) << part;
            }
            EXPECT_TRUE(one.err.starts_with("row "));
            for (const int jobs : {2, 3}) {
                const Output many = run(jobs, project, resultsToOutput);
                EXPECT_EQ(many.status, one.status) << jobs;
                // Compared through EXPECT_TRUE, so a mismatch names the job count without printing
                // two whole outputs.
                EXPECT_TRUE(many.out == one.out) << jobs;
                EXPECT_TRUE(many.err == one.err) << jobs;
                EXPECT_TRUE(many.results == one.results) << jobs;
                EXPECT_TRUE(many.project == one.project) << jobs;
            }
        }
    }
}

// A row of more than a batch's bytes of cells has its lines written straight
// out: the same bytes, row by row, as lines built whole in memory.
TEST_F(DesignCommandTest, RowsOfLongCellsGiveTheLinesOfShortOnes) {
    const std::size_t longCell = (std::size_t{1} << 19) + 1000;  // two fill more than a batch
    // Holds quotes, commas and line breaks, so the long cell must also be escaped when written and
    // unescaped when read.
    std::string quoted;
    while (quoted.size() < longCell) {
        quoted += "sta \"A\", ramp\r\n";
    }
    const std::string padded = std::string(longCell, ' ');
    // Builds one CSV record. The discharge cell is long in each such row, as blanks before 12.5
    // that do not stop it from being read as a number; the caller makes at least one more cell
    // long.
    const auto longRow = [&](std::string start, std::string side, std::string b,
                             std::string lining) {
        std::string line;
        CsvLineWriter writer(line);
        for (const std::string& cell :
             {std::move(start), std::string("12+50"), std::move(side), std::string("4.2"),
              padded + "12.5", std::string("0.012"), std::string("3"), std::move(b),
              std::string("3"), std::string("3"), std::move(lining)}) {
            writer.Text(cell);
        }
        // Ends the record. The writer appends to line by reference, so this must happen before
        // line is returned.
        writer.End();
        return line;
    };
    const std::string csv = kHeaderLine + longRow(quoted, " " + quoted, "2", "") + kMixedRows +
                            longRow("10+00", "RT", padded + "2", "psrm") +
                            longRow("10+00", "RT", "2", std::string(longCell, 'x')) + kMixedRows;
    const SegmentCsv read = ReadSegmentCsv(csv);
    // One long row, seven mixed, two long, seven mixed. The long ones are therefore at indexes 0,
    // 8 and 9, with short rows on both sides to show that order is kept.
    ASSERT_EQ(read.rows.size(), 17u);
    for (const std::size_t longOne : {0, 8, 9}) {
        // Makes sure these rows really reach the batch limit; if the limit were raised past them,
        // the test would no longer cover the path for long rows.
        EXPECT_GE(CellBytes(read.rows[longOne]), RowBatches<RowBatch>::kCellBytes);
    }

    std::string rowLines;
    // The quoted row's note of its apostrophes comes only with an older project file.
    std::string results;
    std::string resultsWithProject;
    AppendDesignResultsHeader(results, read.columns);
    AppendDesignResultsHeader(resultsWithProject, read.columns);
    std::int64_t number = 0;
    // Builds the expected text without the command: each row is designed by itself and its lines
    // are appended in memory. Results are built twice, with no project format and with the older
    // one, since the format can change a row's message.
    for (const SegmentInput& input : read.rows) {
        const DesignedRow designed = DesignSegmentRow(input, {}, std::nullopt);
        rowLines += std::to_string(++number) + "\t" + input.fields.ilsl.Text() + "\t" +
                    input.fields.iusl.Text() + "\t" +
                    (designed.stored ? designed.stored->Type.Text() : "not stored") + "\n";
        AppendDesignResultsLine(results, read.columns, input, designed);
        AppendDesignResultsLine(resultsWithProject, read.columns, input,
                                DesignSegmentRow(input, {}, ProjectFormat::Older));
    }
    // The two expected texts must differ, or the runs below could not show that the project's
    // format reaches the design of a row.
    ASSERT_NE(results, resultsWithProject);
    // Row 9 is index 8. Its lining is given as psrm and comes out in capitals with two stars,
    // while the long run of x in row 10 names no lining and the row is refused.
    EXPECT_NE(rowLines.find("\n9\t10+00\t12+50\t**PSRM\n"), std::string::npos);
    EXPECT_NE(rowLines.find("\n10\t10+00\t12+50\tnot stored\n"), std::string::npos);

    for (const int jobs : {1, 2}) {
        for (const bool project : {false, true}) {
            SCOPED_TRACE(std::to_string(jobs) + (project ? " jobs with a project" : " jobs"));
            DesignCommand command = ResultsCommand(csv, "results.csv");
            command.jobs = jobs;
            if (project) {
                command.projectFile = Path("project.tsy");
            }
            EXPECT_EQ(Run(command), ExitCode::RowsLeftOut);
            EXPECT_TRUE(out_.str() == rowLines);
            EXPECT_TRUE(Read(Path("results.csv")) == (project ? resultsWithProject : results));
        }
        DesignCommand command = ResultsCommand(csv, "-");
        command.jobs = jobs;
        EXPECT_EQ(Run(command), ExitCode::RowsLeftOut);
        EXPECT_TRUE(out_.str() == results);
    }
}

// The reading thread cuts the CSV into runs of rows where records end, and
// reads it in pieces that may end inside a quoted cell's line breaks: the
// rows, their line numbers and a fault further on are those of the CSV read
// whole, on one job or several.
TEST_F(DesignCommandTest, QuotedLineBreaksWhereTheCsvIsCutGiveTheSameBytes) {
    // At least 96 KiB in one cell, with both CRLF and bare LF breaks. Sixteen of them make over
    // 1.5 MiB, more than the 1 MiB piece checked below.
    std::string quoted;
    while (quoted.size() < (std::size_t{96} << 10)) {
        quoted += "ramp \"B\"\r\nwest\n";
    }
    std::string rows;
    for (int i = 0; i < 16; ++i) {
        CsvLineWriter line(rows);
        for (const std::string& cell :
             {std::to_string(i) + "+00", std::string("12+50"), quoted, std::string("4.2"),
              std::string("12.5"), std::string("0.012"), std::string("3"), std::string("2"),
              std::string("3"), std::string("3"), std::string()}) {
            line.Text(cell);
        }
        line.End();
        // Thirty short rows after each long one, with discharges from 5 to 34 and slopes going
        // round from 0.01 to 0.09. For j = 10 the discharge is 15 and the slope 0.02.
        for (int j = 0; j < 30; ++j) {
            rows += std::to_string(j) + "+00,12+50,RT,4.2," + std::to_string(5 + j) + ",0.0" +
                    std::to_string(1 + j % 9) + ",3,2,3,3,\r\n";
        }
    }
    const std::string good = kHeaderLine + rows;
    const std::size_t piece = std::size_t{1} << 20;
    ASSERT_GT(good.size(), piece);
    // A quote inside a cell is written twice and leaves the parity alone, so an odd count of
    // quotes before the cut means that the cut falls inside a quoted cell. Without this the test
    // could pass while missing its case.
    ASSERT_EQ(std::count(good.begin(), good.begin() + piece, '"') % 2, 1) << "not inside quotes";

    const SegmentCsv read = ReadSegmentCsv(good);
    // Each of the sixteen rounds gives one long row and thirty short ones, 496 in all.
    ASSERT_EQ(read.rows.size(), 16u * 31);
    std::string results;
    AppendDesignResultsHeader(results, read.columns);
    for (const SegmentInput& input : read.rows) {
        AppendDesignResultsLine(results, read.columns, input,
                                DesignSegmentRow(input, {}, std::nullopt));
    }
    // Lines are counted as in the text, breaks inside quoted cells included, so this is far above
    // the number of records. The good part ends with a break, so the bad record starts on the line
    // after the last one counted.
    const std::string faultLine = std::to_string(std::count(good.begin(), good.end(), '\n') + 1);
    // Sound rows follow the fault as well; none of them may appear, since the output must equal
    // that of the good part alone.
    const std::string csv = good + "10+00,1\r\n" + rows;
    std::string err;
    for (const int jobs : {1, 3}) {
        SCOPED_TRACE(jobs);
        DesignCommand command = ResultsCommand(good, "-");
        command.jobs = jobs;
        EXPECT_EQ(Run(command), ExitCode::Ok);
        EXPECT_TRUE(out_.str() == results);

        command = ResultsCommand(csv, "-");
        command.jobs = jobs;
        EXPECT_EQ(Run(command), ExitCode::UsageError);
        EXPECT_TRUE(out_.str() == results);
        EXPECT_TRUE(err_.str().ends_with(command.segmentsCsv.string() + ", line " + faultLine +
                                         ": 2 fields where the header names 11\n"))
            << err_.str().substr(err_.str().size() - 200);
        // Keeps the messages of the one-job run for comparison with those of three jobs, so the
        // loop must begin with 1.
        if (jobs == 1) {
            err = err_.str();
        }
        EXPECT_TRUE(err_.str() == err);
    }
}

// Rows whose records had ended when the input failed were read: they are
// handed on all the same, as the reader of the whole CSV hands each on as
// it ends, before the failure is told.
TEST_F(DesignCommandTest, RowsReadBeforeTheInputFailsAreHandedOn) {
    const fs::path path = Write("segments.csv", GeneratedCsv(300));
    // The file's times are set an hour back, so the write made during the reading moves its
    // modification time by far more than any coarseness of the file system's clock. The content
    // does not change, so only such details of the file can give the write away.
    const timespec anHourAgo{::time(nullptr) - 3600, 0};
    const timespec times[2] = {anHourAgo, anHourAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    std::int64_t rows = 0;
    // The first function ends a run at 64 records, the second takes a whole run and the third a
    // single record. Both takers add to the same counter, so the total does not depend on how the
    // reader divides the rows.
    const CsvRowsTaker take{[](std::int64_t records, std::size_t) { return records >= 64; },
                            [&rows](CsvRun&& run, const ColumnOrder&) { rows += run.records; },
                            [&rows](CsvRecord&, const ColumnOrder&) { ++rows; }};
    // Limits the write to the first call, however often the reader calls back.
    bool rewritten = false;
    const CsvReading reading = ReadCsvRuns(path, take, [&] {
        // The same byte written again: the file is not the one opened.
        if (!rewritten) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
            EXPECT_EQ(::pwrite(fd, "s", 1, 0), 1);
            ::close(fd);
            rewritten = true;
        }
        return true;
    });
    EXPECT_EQ(reading.failure, kChangedWhileRead);
    // All 300 data rows arrive in spite of the failure; the header is not among them.
    EXPECT_EQ(rows, 300);
}

// Streamed rows are written as they come: a CSV found unreadable further on
// leaves standard output and standard error with the rows before, and no
// results file in place of the earlier one.
TEST_F(DesignCommandTest, CsvFoundUnreadableOnTheWayWritesNoResultsFile) {
    const std::string good = GeneratedCsv(1500);
    // The bad record follows the last line of the good part, so its line number is one more than
    // the breaks before it.
    const std::string badLine = std::to_string(std::count(good.begin(), good.end(), '\n') + 1);
    const std::string csv = good + "10+00,1\n" + GeneratedCsv(10);
    Write("results.csv", "earlier results\n");
    for (const int jobs : {1, 2}) {
        SCOPED_TRACE(jobs);
        DesignCommand command = ResultsCommand(csv, "results.csv");
        command.jobs = jobs;
        EXPECT_EQ(Run(command), ExitCode::UsageError);
        EXPECT_TRUE(err_.str().starts_with("row "));
        EXPECT_TRUE(err_.str().ends_with(command.segmentsCsv.string() + ", line " + badLine +
                                         ": 2 fields where the header names 11\n"))
            << err_.str().substr(err_.str().size() - 200);
        const std::string rowLines = out_.str();
        // One line for each row before the fault and none for those after it. The location, which
        // may hold a line break, is not part of these lines.
        EXPECT_EQ(std::count(rowLines.begin(), rowLines.end(), '\n'), 1500);
        EXPECT_NE(rowLines.find("\n1500\t1499+00\t12+50\t"), std::string::npos);
        EXPECT_EQ(Read(Path("results.csv")), "earlier results\n");
        // The exact list also shows that the abandoned save left no temporary file in the folder.
        EXPECT_EQ(FolderContents(), (std::vector<std::string>{"results.csv", "segments.csv"}));

        command.resultsFile = "-";
        EXPECT_EQ(Run(command), ExitCode::UsageError);
        EXPECT_TRUE(out_.str().starts_with("start_station,"));
        // The header and the 1500 rows before the fault. On standard output what was written
        // cannot be taken back, whereas the named results file above kept its earlier content.
        EXPECT_EQ(RecordCount(out_.str()), 1501);
    }
}

TEST_F(DesignCommandTest, CsvOfNoRowsGivesResultsOfTheHeaderAlone) {
    // This header has no lining column, which is accepted, and the results header then has none
    // either. Its line ends in CRLF although the input's ends in LF.
    EXPECT_EQ(Run(ResultsCommand("start_station,end_station,location,drainage_area,discharge,"
                                 "slope,erosion_index,bottom_width,left_side_slope,"
                                 "right_side_slope\n",
                                 "-")),
              ExitCode::Ok);
    EXPECT_EQ(out_.str(),
              "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
              "bottom_width,left_side_slope,right_side_slope,status,message,type,n,velocity,"
              "normal_depth,protection_depth,d50,bottom_shear,permissible_shear,safety_factor\r\n");
    EXPECT_EQ(err_.str(), "");
}

// A results file that cannot be written is known before a row is designed,
// streamed or with a project, which is then not written either.
TEST_F(DesignCommandTest, ResultsThatCannotBeSavedAreReported) {
    const std::string csv = std::string(kHeaderLine) + kMixedRows;
    for (const bool project : {false, true}) {
        SCOPED_TRACE(project ? "with a project" : "streamed");
        DesignCommand command = ResultsCommand(csv, "no-such-folder/results.csv");
        if (project) {
            command.projectFile = Path("project.tsy");
        }
        EXPECT_EQ(Run(command), ExitCode::NotWritten);
        const std::string failure = "No file save performed. " + command.resultsFile->string() +
                                    ": creating a file in its folder failed: no such file or "
                                    "directory\n";
        EXPECT_EQ(out_.str(), "");
        // The whole of standard error is compared: the mixed rows would have given warnings, so
        // their absence shows that the run stopped before the first of them.
        EXPECT_EQ(err_.str(), failure);
        EXPECT_FALSE(fs::exists(Path("project.tsy")));
    }
}

}  // namespace
}  // namespace tessary
