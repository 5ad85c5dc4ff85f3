#include "batch/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "files/project_file.h"
#include "files/safe_save.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome Batch(std::vector<std::string> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCommandLine(std::move(arguments), out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, VersionAndHelp) {
    EXPECT_EQ(Batch({"--version"}).out, "1.0.2\n");
    EXPECT_EQ(Batch({"--version"}).status, 0);

    const Outcome help = Batch({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("design"), std::string::npos);
    EXPECT_NE(help.out.find("count the CSV's data rows from 1"), std::string::npos);

    const Outcome designHelp = Batch({"design", "--help"});
    EXPECT_EQ(designHelp.status, 0);
    EXPECT_NE(designHelp.out.find("--return-period"), std::string::npos);
    EXPECT_NE(designHelp.out.find("\"Row N\" is the N-th data row"), std::string::npos);
}

class UsageError : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UsageError, ExitsWithTwo) {
    const Outcome outcome = Batch(GetParam());
    EXPECT_EQ(outcome.status, 2);
    EXPECT_FALSE(outcome.err.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsageError,
    testing::Values(std::vector<std::string>{}, std::vector<std::string>{"design"},
                    std::vector<std::string>{"design", "segments.csv"},
                    std::vector<std::string>{"design", "segments.csv", "-o"},
                    std::vector<std::string>{"design", "a.csv", "-o", "p.tsy", "--colour", "red"},
                    std::vector<std::string>{"design", "a.csv", "b.csv", "-o", "p.tsy"},
                    std::vector<std::string>{"report"}, std::vector<std::string>{"check"},
                    std::vector<std::string>{"check", "a.tsy", "b.tsy"},
                    std::vector<std::string>{"print", "a.tsy"}));

class ProjectCommands : public test::TempFolder {
  protected:
    // Two calculated rows and a third added but never calculated.
    std::filesystem::path SavedProject() {
        SegmentTable table;
        table.ResizePreserving(3);
        for (int i = 0; i < 2; ++i) {
            Segment row;
            row.ilsl = i == 0 ? "10+00" : "12+50";
            row.iusl = i == 0 ? "12+50" : "15+00";
            row.Type = "Grass";
            row.SN = i;
            table.StoreRow(i, row);
        }
        Project header;
        header.pn = "R-2291";
        return Write("project.tsy", WriteProjectFile(header, table, "1/2/2026"));
    }
};

TEST_F(ProjectCommands, CheckPrintsTheSegmentCount) {
    const Outcome outcome = Batch({"check", SavedProject().string()});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "3\n");
    EXPECT_EQ(outcome.err, "");
}

TEST_F(ProjectCommands, ReportPrintsEveryCalculatedRowWithCrLf) {
    const std::string project = SavedProject().string();
    const Outcome outcome = Batch({"report", project});
    EXPECT_EQ(outcome.status, 0);
    const std::string& text = outcome.out;
    EXPECT_TRUE(text.starts_with(std::string(50, ' ') + "DITCH DESIGN" + std::string(22, ' ') +
                                 "Last Entry Date: 1/2/2026\r\n"));
    EXPECT_NE(text.find("Design Return Period: 25\tProject NO.: R-2291\t"), std::string::npos);
    EXPECT_NE(text.find("        10+00          12+50"), std::string::npos);
    EXPECT_NE(text.find("        12+50          15+00"), std::string::npos);
    EXPECT_TRUE(text.ends_with("BY DESIGNER\r\n"));
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
        ASSERT_EQ(text[i - 1], '\r') << "at byte " << i;
    }

    const Outcome longer = Batch({"report", project, "--return-period", "100"});
    EXPECT_NE(longer.out.find("Design Return Period: 100\t"), std::string::npos);
}

TEST_F(ProjectCommands, FileThatDoesNotLoadIsNamedWithTheReason) {
    const std::filesystem::path shortOne =
        Write("short.tsy", "\"\",\"\",\"\",\"\",\"\",3,\"x\"\r\n");
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {shortOne, "the segment count is 3, more segment records than the rest of the file holds"},
        {Path("absent.tsy"), "no such file or directory"},
        {std::filesystem::path(), "no such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        for (const char* command : {"report", "check"}) {
            const Outcome outcome = Batch({command, path.string()});
            EXPECT_EQ(outcome.status, 1);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err,
                      "Loading Error. Check file format. " + path.string() + ": " + reason + "\n");
        }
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
    EXPECT_EQ(outcome.out, "1\t10+00\t12+50\tGrass\n");

    const ProjectLoad loaded = LoadProjectFile(Path("p.tsy"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header.pn, "R-2291");
    EXPECT_EQ(loaded->header.co, "Ashford");
    EXPECT_EQ(loaded->header.lsl, "10+00");
    EXPECT_EQ(loaded->header.usl, "12+50");
    EXPECT_EQ(loaded->header.ProjectDesc, "Ditches\r\nwest 'side'");
    EXPECT_EQ(loaded->header.entryDateText, "Last Entry Date: " + TodayShortDate());
    EXPECT_NE(Read(Path("r.txt")).find("Design Return Period: 10\t"), std::string::npos);
}

}  // namespace
}  // namespace tessary
