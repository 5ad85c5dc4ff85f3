/*
 * Runs the batch program's commands through Batch, which takes an argument list and hands back the
 * exit status, standard output and standard error, and checks these together with the files left
 * on disk. The first tests need no files: help texts and argument lists refused with status 2.
 * ProjectCommands then writes a small project and reads it back with check, report and results,
 * and runs compare and design on small CSVs. DesignSafety puts design in front of awkward names,
 * files and inputs, and uses check or the loaders to prove that what was saved still loads. The
 * two fixtures work in a folder from TempFolder, so tests name files through Path and Write.
 */
#include "batch/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "files/project_file.h"
#include "files/project_store.h"
#include "files/safe_save.h"
#include "support/batch_outcome.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHeaderLine =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope,lining\n";
// Ten values and an empty eleventh, the lining: the comma before the line break is needed to match
// the header's eleven columns. With no lining named, design chooses one.
constexpr const char* kRow = "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,\n";
// Recognisable text, not a project built by the writer. Tests put it where a project would go and
// compare it whole afterwards, so a rewrite of any kind shows.
const std::string kEarlier = "an earlier project\r\n";

using test::Batch;
using test::Outcome;

TEST(CommandLine, VersionAndHelp) {
    EXPECT_EQ(Batch({"--version"}).out, "1.0.2\n");
    EXPECT_EQ(Batch({"--version"}).status, 0);

    const Outcome help = Batch({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("design"), std::string::npos);
    EXPECT_NE(help.out.find("count the CSV's data rows from 1"), std::string::npos);
    // Rows count from 1 and S.N. from 0, as in SavedProject, where the row at index i gets SN i.
    // The eleventh data row is therefore S.N. 10.
    EXPECT_NE(help.out.find("row 11 is S.N. 10"), std::string::npos);
    EXPECT_NE(help.out.find("'tessary-batch design --help' describes the CSV's columns"),
              std::string::npos);
    // The line break inside the searched text pins where the help wraps. Rewording anything
    // earlier in that paragraph can move the break and fail this, although the words are still
    // there.
    EXPECT_NE(help.out.find("design -o reads a CSV of at most\n256 MB and 32767 rows"),
              std::string::npos);

    const Outcome designHelp = Batch({"design", "--help"});
    EXPECT_EQ(designHelp.status, 0);
    EXPECT_NE(designHelp.out.find("--return-period"), std::string::npos);
    EXPECT_NE(designHelp.out.find("\"Row N\" is the N-th data row"), std::string::npos);
    EXPECT_NE(designHelp.out.find("row 11 is S.N. 10"), std::string::npos);
    // The lining codes come from the catalogue, wrapped as the rest of the help.
    EXPECT_NE(designHelp.out.find("lining (GRASS, BTGFM, PSRM, RRTP1, RRTP3, CONC, in any letter "
                                  "case, blanks\naround"),
              std::string::npos);

    const Outcome compareHelp = Batch({"compare", "--help"});
    EXPECT_EQ(compareHelp.status, 0);
    EXPECT_NE(compareHelp.out.find("permissible_shear,safety_factor,d50,protection_depth"),
              std::string::npos);
    EXPECT_NE(compareHelp.out.find("0  every row was compared"), std::string::npos);
    EXPECT_NE(compareHelp.out.find("4  standard output could not be written"), std::string::npos);
    EXPECT_NE(compareHelp.out.find("--jobs"), std::string::npos);
    EXPECT_NE(compareHelp.out.find("any number\nof rows"), std::string::npos);
    // Compare lists RRTP3 before RRTP1, while the lining codes in design's help have them the
    // other way round. The two orders are separate and neither may be copied from the other.
    EXPECT_NE(compareHelp.out.find("in the order GRASS, BTGFM,\nPSRM, RRTP3, RRTP1, CONC. row "
                                   "counts the data rows from 1. verdict is stable,\nunstable"),
              std::string::npos);
    EXPECT_NE(compareHelp.out.find("bottom_shear for GRASS, BTGFM and PSRM\n"), std::string::npos);
}

// One parameter is one whole argument list, without the program's name; the empty list is the
// program started with no command.
class UsageError : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UsageError, ExitsWithTwo) {
    // Only the status and the presence of some message are checked, so the wording of usage errors
    // can change without touching the cases.
    const Outcome outcome = Batch(GetParam());
    EXPECT_EQ(outcome.status, 2);
    EXPECT_FALSE(outcome.err.empty());
}

// The lists cover a missing command, input or output, an option without its value, unknown options
// and commands, surplus files, a job count of 0, options that another command takes, and two
// outputs both sent to standard output. Test names number the cases by position, so add new ones
// at the end to keep the old names.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageError,
    testing::Values(
        std::vector<std::string>{}, std::vector<std::string>{"design"},
        std::vector<std::string>{"design", "segments.csv"},
        std::vector<std::string>{"design", "segments.csv", "-o"},
        std::vector<std::string>{"design", "a.csv", "-o", "p.tsy", "--colour", "red"},
        std::vector<std::string>{"design", "a.csv", "b.csv", "-o", "p.tsy"},
        std::vector<std::string>{"report"}, std::vector<std::string>{"check"},
        std::vector<std::string>{"compare"},
        std::vector<std::string>{"compare", "a.csv", "-o", "p.tsy"},
        std::vector<std::string>{"compare", "a.csv", "--jobs", "0"},
        std::vector<std::string>{"check", "a.tsy", "b.tsy"},
        std::vector<std::string>{"print", "a.tsy"},
        // The report and the project's header need a project.
        std::vector<std::string>{"design", "a.csv", "--results", "r.csv", "--report", "r.txt"},
        std::vector<std::string>{"design", "a.csv", "--results", "r.csv", "--county", "Ashford"},
        std::vector<std::string>{"design", "a.csv", "--results", "r.csv", "--jobs", "0"},
        std::vector<std::string>{"design", "a.csv", "-o", "p.tsy", "--report", "-", "--results",
                                 "-"},
        std::vector<std::string>{"results"},
        std::vector<std::string>{"results", "a.tsy", "b.tsy"}));

class ProjectCommands : public test::TempFolder {
  protected:
    // Two calculated rows and a third added but never calculated.
    std::filesystem::path SavedProject() {
        SegmentTable table;
        // Room for three rows, of which the loop fills indexes 0 and 1. Index 2 keeps its default
        // values yet still counts as a segment: check prints 3, and results prints a line of empty
        // cells for it.
        table.ResizePreserving(3);
        for (int i = 0; i < 2; ++i) {
            Segment row;
            row.ilsl = i == 0 ? "10+00" : "12+50";
            row.iusl = i == 0 ? "12+50" : "15+00";
            // Stations, type and serial number are all that is set. In the results, Grass stands
            // in the type column, while lining and the numeric columns stay empty.
            row.Type = "Grass";
            row.SN = i;
            table.StoreRow(i, row);
        }
        Project header;
        header.pn = "R-2291";
        // The date is passed in as text and not taken from the clock, so the first line of the
        // report can be compared exactly.
        return Write("project.tsy", WriteProjectFile(header, table, "1/2/2026"));
    }
};

TEST_F(ProjectCommands, CheckPrintsTheSegmentCount) {
    const Outcome outcome = Batch({"check", SavedProject().string()});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "3\n");
    EXPECT_EQ(outcome.err, "");
}

// The file loads; what it holds beyond its project goes to standard error.
TEST_F(ProjectCommands, CheckTellsWhatTheFileHoldsBeyondItsProject) {
    std::string bytes = Read(SavedProject());
    // Eighteen commas separate nineteen empty items, one whole segment record. Two of them after
    // the three saved ones give the 5 records of the message, against a stored count of 3.
    const std::string record = std::string(18, ',') + "\r\n";
    // The first "12+50" in the file is the end station of the first row, hence segment 1, item 2.
    // The 7 characters replaced include both quotes; the new text closes the quote after 12 and
    // leaves +50" behind it as the text that is not read.
    bytes.replace(bytes.find("\"12+50\""), 7, "\"12\"+50\"");
    const std::string project = Write("more.tsy", bytes + record + record).string();
    const Outcome outcome = Batch({"check", project});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "3\n");
    // Both findings share one line behind the file's name, joined by a semicolon, and the status
    // stays 0 because the three counted segments did load.
    EXPECT_EQ(outcome.err, project +
                               ": the file holds 5 segment records, its count says 3: 2 were not "
                               "read; segment 1, item 2: text after the closing quote was not "
                               "read\n");
}

TEST_F(ProjectCommands, ReportPrintsEveryCalculatedRowWithCrLf) {
    const std::string project = SavedProject().string();
    const Outcome outcome = Batch({"report", project});
    EXPECT_EQ(outcome.status, 0);
    const std::string& text = outcome.out;
    EXPECT_TRUE(text.starts_with(std::string(50, ' ') + "DITCH DESIGN" + std::string(22, ' ') +
                                 "Last Entry Date: 1/2/2026\r\n"));
    // Without --return-period the report prints 25; the second run below shows the option taking
    // its place.
    EXPECT_NE(text.find("Design Return Period: 25\tProject NO.: R-2291\t"), std::string::npos);
    EXPECT_NE(text.find("        10+00          12+50"), std::string::npos);
    EXPECT_NE(text.find("        12+50          15+00"), std::string::npos);
    EXPECT_TRUE(text.ends_with("BY DESIGNER\r\n"));
    // Steps from one line feed to the next and asks for a carriage return just before it. The
    // ASSERT ends the test at the first bare one, so a report with plain line feeds gives one
    // failure and not one for each line.
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
        ASSERT_EQ(text[i - 1], '\r') << "at byte " << i;
    }

    const Outcome longer = Batch({"report", project, "--return-period", "100"});
    EXPECT_NE(longer.out.find("Design Return Period: 100\t"), std::string::npos);
}

TEST_F(ProjectCommands, FileThatDoesNotLoadIsNamedWithTheReason) {
    // Seven items and nothing after them: the sixth is the segment count, 3, with no record to
    // match. The count is refused by comparison with what the file still holds.
    const std::filesystem::path shortOne =
        Write("short.tsy", "\"\",\"\",\"\",\"\",\"\",3,\"x\"\r\n");
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {shortOne, "the segment count is 3, more segment records than the rest of the file holds"},
        {Path("absent.tsy"), "no such file or directory"},
        {std::filesystem::path(), "no such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        // The three commands must fail alike: status 1, the same message, and an empty standard
        // output, so that a caller never takes part of a result for a whole one.
        for (const char* command : {"report", "check", "results"}) {
            const Outcome outcome = Batch({command, path.string()});
            EXPECT_EQ(outcome.status, 1);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err,
                      "Loading Error. Check file format. " + path.string() + ": " + reason + "\n");
        }
    }
}

TEST_F(ProjectCommands, ResultsPrintEverySegmentAsCsv) {
    const Outcome outcome = Batch({"results", SavedProject().string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    // Twenty columns make nineteen commas in the row that was never calculated. Lines end in CR LF
    // here, unlike the output of compare, which ends them with a line feed alone.
    EXPECT_EQ(outcome.out,
              "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
              "bottom_width,left_side_slope,right_side_slope,lining,type,n,velocity,normal_depth,"
              "protection_depth,d50,bottom_shear,permissible_shear,safety_factor\r\n"
              "10+00,12+50,,,,,,,,,,Grass,,,,,,,,\r\n"
              "12+50,15+00,,,,,,,,,,Grass,,,,,,,,\r\n"
              ",,,,,,,,,,,,,,,,,,,\r\n");
}

TEST_F(ProjectCommands, CompareWritesTheComparisonCsv) {
    // This CSV has no lining column at all, so the column may be left out; kHeaderLine names it
    // and leaves the cell empty instead.
    const std::filesystem::path csv = Write(
        "segments.csv",
        "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
        "bottom_width,left_side_slope,right_side_slope\n10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3\n");
    const Outcome outcome = Batch({"compare", csv.string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(outcome.out.starts_with(
        "row,lining,verdict,n,normal_depth,velocity,froude,bottom_shear,permissible_shear,"
        "safety_factor,d50,protection_depth,left_side_shear,left_side_safety_factor,"
        "right_side_shear,right_side_safety_factor\n1,GRASS,stable,"))
        << outcome.out;
    // One header line and one line for each of the six linings, for a single data row.
    EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), 7);

    // The stone's angle of repose changes the riprap sides only; it lies
    // between 0 and 90 degrees.
    const Outcome flatter = Batch({"compare", csv.string(), "--repose-angle", "35"});
    EXPECT_EQ(flatter.status, 0) << flatter.err;
    EXPECT_NE(flatter.out, outcome.out);
    // Both ends of the range are excluded: 0 and 90 are refused like -5 and like text that is no
    // number. The refusal comes before any output, so not even the header line is printed.
    for (const char* angle : {"0", "90", "-5", "forty"}) {
        const Outcome refused = Batch({"compare", csv.string(), "--repose-angle", angle});
        EXPECT_EQ(refused.status, 2) << angle;
        EXPECT_EQ(refused.out, "") << angle;
    }
}

TEST_F(ProjectCommands, DesignTakesTheHeaderFromItsOptions) {
    const std::filesystem::path csv = Write(
        "segments.csv",
        "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
        "bottom_width,left_side_slope,right_side_slope\n10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3\n");
    const Outcome outcome = Batch(
        {"design", csv.string(), "-o", Path("p.tsy").string(), "--project-number", "R-2291",
         "--county", "Ashford", "--lower", "10+00", "--upper", "12+50", "--description",
         "Ditches\nwest \"side\"", "--report", Path("r.txt").string(), "--return-period", "10"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // One line for the stored row, separated by tabs: its number counted from 1, its two stations
    // and the lining type that was chosen.
    EXPECT_EQ(outcome.out, "1\t10+00\t12+50\tGrass\n");

    const ProjectLoad loaded = LoadProjectFile(Path("p.tsy"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header.pn, "R-2291");
    EXPECT_EQ(loaded->header.co, "Ashford");
    EXPECT_EQ(loaded->header.lsl, "10+00");
    EXPECT_EQ(loaded->header.usl, "12+50");
    // The description went in with a bare line feed and double quotes. This project format gives
    // back CR LF and apostrophes, so the loaded text differs from the option on purpose.
    EXPECT_EQ(loaded->header.ProjectDesc, "Ditches\r\nwest 'side'");
    EXPECT_EQ(loaded->header.entryDateText, "Last Entry Date: " + TodayShortDate());
    // The return period is looked for in the report, where it replaces the 25 printed by default.
    EXPECT_NE(Read(Path("r.txt")).find("Design Return Period: 10\t"), std::string::npos);
}

// The command line never loses a project: whatever the input, the names or
// the files at them, design either saves a project that loads again or
// leaves the earlier file as it was, and says why.
class DesignSafety : public test::TempFolder {
  protected:
    // Always writes the same file name, so a second call in one test replaces the first CSV.
    std::string Csv(const std::string& rows) {
        return Write("segments.csv", kHeaderLine + rows).string();
    }
    // Gives the name only and creates nothing; tests that need a file there write it first.
    std::string Project() const { return Path("p.tsy").string(); }
    // The segment count of a project file that loads; empty when it does not.
    static std::string Check(const std::string& project) {
        // The count comes back with its line break, as in "1\n". A file that fails to load gives
        // empty text, which equals no count.
        const Outcome outcome = Batch({"check", project});
        return outcome.status == 0 ? outcome.out : "";
    }
};

// Runs in the folder, so that relative names mean files in it.
class InFolder {
  public:
    // The old folder is kept before the change, since afterwards it could no longer be asked for.
    // The current folder belongs to the whole process, so code running beside this would see the
    // change too.
    explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) {
        fs::current_path(folder);
    }
    // Restores the folder also when an ASSERT leaves the test early. As a local of the test, the
    // object goes before the fixture is torn down, so later tests do not start inside this test's
    // folder.
    ~InFolder() { fs::current_path(previous_); }
    // A copy would set the folder back a second time, at whatever moment it was destroyed.
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    fs::path previous_;
};

// A designer's lining just under the cell limit, which would make a lining
// type over the item limit, is no lining code: the row is not stored, and the
// message quotes only its first characters.
TEST_F(DesignSafety, RowWithATextTooLongForAProjectFileIsNotStored) {
    // The cell has 67,108,863 characters, one below 64 MB, so the CSV reader lets it through and
    // the lining check is what refuses it. CsvOverTheLimitsIsRefusedEarly goes to the other side
    // of that limit.
    const std::string csv = Csv(kRow + std::string("12+50,15+00,RT,4.2,12.5,0.012,3,2,3,3,") +
                                std::string((std::size_t{64} << 20) - 1, 'X') + "\n");
    const Outcome outcome = Batch({"design", csv, "-o", Project()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "row 2: The lining \"" + std::string(40, 'X') +
                               "...\" is none of the codes GRASS, BTGFM, PSRM, RRTP1, RRTP3 and "
                               "CONC.\n");
    // Row 1 was good and is saved in spite of the refused row 2: status 1 tells of a row left out,
    // not of a lost project.
    EXPECT_EQ(Check(Project()), "1\n");
}

// An empty project would replace the one there.
TEST_F(DesignSafety, NoRowStoredLeavesTheEarlierProject) {
    Write("p.tsy", kEarlier);
    // The empty cell after the drainage area is the discharge, which a row cannot do without. It
    // is the only row, so nothing is left to save. Its own message comes first on standard error,
    // which is why only the ending is compared.
    const Outcome outcome =
        Batch({"design", Csv("12+50,15+00,LT,1,,0.02,3,2,3,3,\n"), "-o", Project()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.err.ends_with("no row was stored: nothing is written\n")) << outcome.err;
    EXPECT_EQ(Read(Project()), kEarlier);
}

// Two names of one file, whether it exists yet or not, however the names are written.
TEST_F(DesignSafety, NamesOfTheSameFileAreRefusedBeforeAnythingIsWritten) {
    const InFolder here(folder_);
    Csv(kRow);
    const std::string absolute = Path("a.tsy").string();
    // Neither x nor sub is ever created, so the system could not follow x/../a.tsy; the names have
    // to be reduced as text. The hard link is the opposite case: its name shares nothing with
    // segments.csv, and only the file behind it tells that they are one.
    const std::vector<std::vector<std::string>> cases = {
        {"segments.csv", "-o", "a.tsy", "--report", "./a.tsy"},
        {"segments.csv", "-o", "a.tsy", "--report", absolute},
        {"segments.csv", "-o", "a.tsy", "--report", "x/../a.tsy"},
        {"segments.csv", "-o", "./segments.csv"},
        {"segments.csv", "-o", "a.tsy", "--report", "sub/../segments.csv"},
        {"./segments.csv", "-o", "hard-link.tsy"},
        {"segments.csv", "-o", "a.tsy", "--results", "./a.tsy"},
        {"segments.csv", "--results", "sub/../segments.csv"},
        {"segments.csv", "--results", "hard-link.tsy"},
        {"segments.csv", "-o", "b.tsy", "--report", "r.txt", "--results", "./r.txt"},
    };
    // In the first round a.tsy is absent, so there is no file to compare and the names alone must
    // show the clash. In the second it is there and must keep its content.
    for (const bool exists : {false, true}) {
        for (const std::vector<std::string>& names : cases) {
            SCOPED_TRACE(names.back() + (exists ? ", existing" : ""));
            // Each case starts from the same files, whatever the one before did. The link must be
            // removed before it is made again, because create_hard_link fails on a name already
            // taken.
            fs::remove(Path("a.tsy"));
            fs::remove(Path("hard-link.tsy"));
            fs::create_hard_link(Path("segments.csv"), Path("hard-link.tsy"));
            if (exists) {
                Write("a.tsy", kEarlier);
            }
            std::vector<std::string> arguments = {"design"};
            arguments.insert(arguments.end(), names.begin(), names.end());
            const Outcome outcome = Batch(arguments);
            EXPECT_EQ(outcome.status, 2);
            EXPECT_NE(outcome.err.find("would replace"), std::string::npos) << outcome.err;
            EXPECT_EQ(Read(Path("segments.csv")), kHeaderLine + std::string(kRow));
            // Absent before means absent after: a refused run must not leave even an empty output
            // file.
            EXPECT_EQ(fs::exists(Path("a.tsy")), exists);
            if (exists) {
                EXPECT_EQ(Read(Path("a.tsy")), kEarlier);
            }
        }
    }
}

// Renaming over a pipe or a device would put a file in its place; "-" is
// standard output for the report. Every file is checked before any is
// written: one refused, the earlier project stays and no row is designed.
TEST_F(DesignSafety, OutputThatIsNotARegularFileIsRefused) {
    const std::string csv = Csv(kRow);
    const fs::path pipe = Path("pipe");
    // If the pipe could not be made, the name would be free and design would rightly save there,
    // so the test cannot go on.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(Path("folder"));

    Outcome outcome = Batch({"design", csv, "-o", pipe.string()});
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.err, "No file save performed. " + pipe.string() +
                               ": is a named pipe, not a regular file\n");

    // In the last case r.txt is a good name and only the results are refused. That r.txt does not
    // appear afterwards shows that the report was not written before the results' name was
    // checked.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--report", pipe.string()}, pipe.string() + ": is a named pipe, not a regular file"},
        {{"--results", "/dev/null"}, "/dev/null: is a device, not a regular file"},
        {{"--report", Path("folder").string()},
         Path("folder").string() + ": is a folder, not a regular file"},
        {{"--report", Path("r.txt").string(), "--results", pipe.string()},
         pipe.string() + ": is a named pipe, not a regular file"},
    };
    for (const auto& [options, why] : refused) {
        SCOPED_TRACE(options.back());
        // Written anew for each case, so that a project lost in one does not make the next ones
        // fail as well.
        Write("p.tsy", kEarlier);
        std::vector<std::string> arguments = {"design", csv, "-o", Project()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        outcome = Batch(arguments);
        EXPECT_EQ(outcome.status, 3);
        // Design prints a line for a stored row, so empty output means it stopped before any row
        // was designed.
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "No file save performed. " + why + "\n");
        EXPECT_EQ(Read(Project()), kEarlier);
        EXPECT_FALSE(fs::exists(Path("r.txt")));
    }
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);

    // Once the report goes to standard output, the usual line per row is left out, or the two
    // would be mixed in one stream.
    outcome = Batch({"design", csv, "-o", Project(), "--report", "-"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.out.find("DITCH DESIGN"), std::string::npos);
    EXPECT_EQ(outcome.out.find("1\t10+00\t12+50"), std::string::npos);
    // Looks for a file named "-" both in the current folder and, below, in the project's folder,
    // since the name could have been taken relative to either.
    EXPECT_FALSE(fs::exists("-"));
    EXPECT_FALSE(fs::exists(Path("-")));
}

// As an ordinary user, a project protected against writing stays as it is.
TEST_F(DesignSafety, WriteProtectedProjectIsNotReplaced) {
    const std::string csv = Csv(kRow);
    Write("p.tsy", kEarlier);
    ASSERT_EQ(::chmod(Project().c_str(), 0444), 0);
    // Replacing a file by renaming needs write permission on the folder, not on the file. With the
    // folder open to everyone, only the project's own read-only mode is left as a reason to
    // refuse.
    ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
    const int outcome = test::AsOrdinaryUser([&] {
        const Outcome run = Batch({"design", csv, "-o", Project()});
        const bool saysWhy =
            run.err == "No file save performed. " + Project() + ": is write-protected\n";
        // The call gives back a single number, so both findings are packed into it: status 3 with
        // the right message is 3 * 10 + 1 = 31, and 30 would mean the right status with another
        // message.
        return run.status * 10 + (saysWhy ? 1 : 0);
    });
    EXPECT_EQ(outcome, 31);  // exit status 3, with the reason
    EXPECT_EQ(Read(Project()), kEarlier);
}

// Input beyond a project file's limits is refused as soon as it is seen.
TEST_F(DesignSafety, CsvOverTheLimitsIsRefusedEarly) {
    std::string longCell = kHeaderLine + std::string("\"");
    longCell.append((std::size_t{64} << 20) + 1, 'x');
    const fs::path tooLong = Write("long.csv", longCell + "\",12+50,RT,4.2,12.5,0.012,3,2,3,3,\n");
    longCell.clear();
    fs::create_directory(Path("folder.csv"));
    const std::pair<std::string, std::string> cases[] = {
        {tooLong.string(), ", line 2: a cell is longer than 64 MB"},
        {"/dev/zero", ", line 1: a cell is longer than 64 MB"},
        {Path("folder.csv").string(), ": is a folder, not a CSV file"},
    };
    for (const auto& [csv, message] : cases) {
        const Outcome outcome = Batch({"design", csv, "-o", Project()});
        // A refused input is status 2, whereas a refused output file is status 3.
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err, csv + message + "\n");
        EXPECT_FALSE(fs::exists(Project()));
    }
}

// Text the file's code page lacks is still saved, as "?", and each place is named.
TEST_F(DesignSafety, CharactersOutsideTheCodePageAreNamed) {
    const Outcome outcome =
        Batch({"design", Csv("10+00 \xE4\xB8\xAD\xE6\x96\x87,12+50,RT,4.2,12.5,0.012,3,2,3,3,\n"),
               "-o", Project(), "--project-number", "\xCE\xA9-7"});
    EXPECT_EQ(outcome.status, 0);
    // Messages about rows come first, then those about the header's options, and neither kind
    // changes the status from 0.
    EXPECT_EQ(outcome.err,
              "row 1: column \"start_station\" has characters outside Windows-1252; the project "
              "file holds them as \"?\"\n"
              "--project-number has characters outside Windows-1252; the project file holds them "
              "as \"?\"\n");
    EXPECT_EQ(Check(Project()), "1\n");
}

// A double quote is saved as an apostrophe, and each place is named; the
// results keep the CSV's own text.
TEST_F(DesignSafety, DoubleQuotesTurnedIntoApostrophesAreNamed) {
    const std::string results = Path("results.csv").string();
    const Outcome outcome =
        Batch({"design", Csv("\"10+00\"\"\",12+50,RT,4.2,12.5,0.012,3,2,3,3,\n"), "-o", Project(),
               "--results", results, "--project-number", "R-12\"A"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err,
              "row 1: column \"start_station\" has double quotes; the project file holds them as "
              "apostrophes\n"
              "--project-number has double quotes; the project file holds them as apostrophes\n");
    const ProjectLoad loaded = LoadProjectFile(Project());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header.pn, "R-12'A");
    EXPECT_EQ(loaded->table.Row(0).ilsl, "10+00'");
    // Opened as binary so that no line ending is translated; the search below starts with CR LF,
    // which ties the cell to the beginning of a row.
    std::ifstream in(results, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(bytes.find("\r\n\"10+00\"\"\",12+50,"), std::string::npos) << bytes;
}

// Where no double quote becomes an apostrophe, nothing says so: a Tessary
// project file keeps them, and the results alone are no project file.
TEST_F(DesignSafety, DoubleQuotesKeptAsTheyAreAreNotNamed) {
    const std::string csv = Csv("\"10+00\"\"\",12+50,RT,4.2,12.5,0.012,3,2,3,3,\n");
    // Only the ending of the name differs from Project(), and it decides the format that is
    // written, and with it whether quotes survive.
    const std::string tessary = Path("p.tessary").string();
    const Outcome kept = Batch({"design", csv, "-o", tessary, "--project-number", "R-12\"A"});
    EXPECT_EQ(kept.status, 0);
    EXPECT_EQ(kept.err, "");
    const ProjectLoad loaded = LoadProject(tessary);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header.pn, "R-12\"A");
    EXPECT_EQ(loaded->table.Row(0).ilsl, "10+00\"");

    // No -o here, so no project is written and there is nothing to warn of, although the CSV is
    // the same.
    const Outcome results = Batch({"design", csv, "--results", Path("results.csv").string()});
    EXPECT_EQ(results.status, 0);
    EXPECT_EQ(results.err, "");
}

// A failed standard output is not a failed save.
TEST_F(DesignSafety, StandardOutputThatFailsHasItsOwnStatus) {
    std::ostringstream broken;
    // A string stream does not fail by itself. With badbit set beforehand every write to it does
    // nothing, as with a closed or full standard output.
    broken.setstate(std::ios::badbit);
    Outcome outcome = Batch({"design", Csv(kRow), "-o", Project()}, &broken);
    EXPECT_EQ(outcome.status, 4);
    EXPECT_EQ(outcome.err, "standard output could not be written\n");
    // The project is complete on disk although the run ended with 4, and the commands below need
    // it: they must fail on their output, not on loading.
    EXPECT_EQ(Check(Project()), "1\n");
    for (const char* command : {"check", "report"}) {
        EXPECT_EQ(Batch({command, Project()}, &broken).status, 4) << command;
    }
}

// Every status of every command is listed, and the README lists the same.
TEST_F(DesignSafety, HelpListsEveryExitStatus) {
    const std::string help = Batch({"--help"}).out;
    const std::string::size_type statuses = help.find("Exit status:\n");
    // Without this stop, a missing heading would leave the largest position there is, and substr
    // below would throw instead of the test failing cleanly.
    ASSERT_NE(statuses, std::string::npos);
    for (const char* status : {"  0  ", "  1  ", "  2  ", "  3  ", "  4  "}) {
        // The search starts at the heading, so a digit between spaces earlier in the help cannot
        // stand in for a status.
        EXPECT_NE(help.find(status, statuses), std::string::npos) << status;
    }
    for (const char* command : {"design", "report", "check", "results"}) {
        const std::string commandHelp = Batch({command, "--help"}).out;
        for (const char* status : {"  0  ", "  1  ", "  2  ", "  4  "}) {
            EXPECT_NE(commandHelp.find(status, commandHelp.find("Exit status:\n")),
                      std::string::npos)
                << command << status;
        }
    }
    // Everything from the heading to the end of the help must stand in the README word for word,
    // line breaks included, so a change to either text has to be made in both.
    EXPECT_NE(Read(fs::path(TESSARY_SOURCE_DIR) / "README.md").find(help.substr(statuses)),
              std::string::npos);
}

}  // namespace
}  // namespace tessary
