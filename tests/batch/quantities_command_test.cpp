/*
 * Checks the quantities that tessary-batch derives from a designed project, both from the
 * quantities command and as extra columns in the results of design and results. SetUp designs the
 * mixed rows once per test into an older-format project and a results file, which the tests then
 * read back through further commands. Standard output carries the CSV, while standard error
 * carries the assumptions in use and notes, and both are compared. The last test covers refused
 * options, unreadable input and failed output, each with its exit status.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "model/number_text.h"
#include "support/batch_outcome.h"
#include "support/csv_lines.h"
#include "support/mixed_segment_rows.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

// The rows of test::kMixedRows are appended directly to this, so the closing line end has to stay
// and the columns have to keep the order of the rows.
constexpr const char* kHeaderLine =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope,lining\r\n";
// The form design prints: the same defaults as below but without a source after each, so the two
// texts are not interchangeable.
constexpr const char* kDefaultAssumptions =
    "quantity assumptions: TP3 riprap thickness 0.8595 ft, TP1 riprap thickness 1.617 ft, "
    "riprap weight 1.5 tons/CY, concrete thickness 0.3333333333333333 ft, filter fabric under "
    "riprap\n";
// An older project file keeps no assumptions: the defaults, and the line says so.
constexpr const char* kDefaultsOfAnOlderFile =
    "quantity assumptions: TP3 riprap thickness 0.8595 ft (default), TP1 riprap thickness 1.617 "
    "ft (default), riprap weight 1.5 tons/CY (default), concrete thickness 0.3333333333333333 ft "
    "(default), filter fabric under riprap (default)\n";

using test::Batch;
using test::CsvLines;
using test::Outcome;

// Googletest makes a new fixture object for each test and runs SetUp again, so no test depends on
// files or paths left by another.
class QuantitiesCommandTest : public test::TempFolder {
  protected:
    void SetUp() override {
        // The base class goes first because Write and Path below work in its folder.
        TempFolder::SetUp();
        csv_ = Write("segments.csv", std::string(kHeaderLine) + test::kMixedRows).string();
        project_ = Path("p.tsy").string();
        // One run writes the project and the results together; the results file is the reference
        // for the streamed run later.
        const Outcome designed = Batch({"design", csv_, "-o", project_, "--results",
                                        Path("with-project.csv").string(), "--quantities"});
        // A failed ASSERT in SetUp keeps googletest from running the test body, so the tests may
        // rely on the project being there.
        ASSERT_EQ(designed.status, 1) << designed.err;  // the mixed rows leave three out
        // Only the start is compared, as messages about the left-out rows may follow the
        // assumptions.
        ASSERT_TRUE(designed.err.starts_with(kDefaultAssumptions)) << designed.err;
    }

    // Input of design, for tests that run it again.
    std::string csv_;
    // Project in the older format, which is why the assumptions are reported as defaults.
    std::string project_;
};

TEST_F(QuantitiesCommandTest, LinePerSegmentWithTheAssumptionsOnStandardError) {
    const Outcome outcome = Batch({"quantities", project_});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, kDefaultsOfAnOlderFile);
    EXPECT_TRUE(outcome.out.starts_with(
        "segment,start_station,end_station,side,type,length,lined_height,lined_perimeter,area_sy,"
        "seeding_sy,glass_fiber_mat_sy,soil_reinforcing_mat_sy,riprap_cy,riprap_tons,"
        "filter_fabric_sy,concrete_cy,note\r\n"
        "1,10+00,12+50,RT,Grass,250,1.8,"))
        << outcome.out;
    // CsvLines gives one map per data line, keyed by the header, so four lines are four segments
    // and lines[1] is segment 2.
    const auto lines = CsvLines(outcome.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].at("type"), "*Grass");
    EXPECT_EQ(lines[1].at("note"), "*Grass: grass was assumed, no depth was computed");
    EXPECT_EQ(lines[2].at("type"), "**RRTP3");
    // Only the column that fits the lining is required to be filled: riprap for segment 3 and
    // concrete for segment 4. The amounts themselves are not checked here.
    EXPECT_NE(lines[2].at("riprap_tons"), "");
    EXPECT_EQ(lines[3].at("type"), "CONC");
    EXPECT_NE(lines[3].at("concrete_cy"), "");
}

// design's results, streamed or beside a project, and the results of the
// saved project carry the quantities that `quantities` gives.
TEST_F(QuantitiesCommandTest, ResultsCarryTheSameQuantities) {
    // Without -o no project is kept, and three jobs share the work. The bytes still have to equal
    // those of SetUp's run, so the order of the lines must not depend on which job ends first.
    const Outcome streamed = Batch({"design", csv_, "--results", Path("streamed.csv").string(),
                                    "--quantities", "--jobs", "3"});
    EXPECT_EQ(streamed.status, 1);
    EXPECT_EQ(Read(Path("streamed.csv")), Read(Path("with-project.csv")));

    const Outcome saved = Batch({"results", project_, "--quantities"});
    EXPECT_EQ(saved.status, 0);
    EXPECT_EQ(saved.err, kDefaultsOfAnOlderFile);
    const auto quantities = CsvLines(Batch({"quantities", project_}).out);
    const auto savedLines = CsvLines(saved.out);
    std::vector<std::map<std::string, std::string>> designedLines;
    // Design's results also have lines for rows that were not stored. Those have no segment in the
    // project, so they are dropped to make index i mean the same segment in all three lists.
    for (const auto& line : CsvLines(Read(Path("streamed.csv")))) {
        if (line.at("status") == "stored") {
            designedLines.push_back(line);
        }
    }
    // Both sizes have to match before the loop, which indexes all three lists by i.
    ASSERT_EQ(savedLines.size(), quantities.size());
    ASSERT_EQ(designedLines.size(), quantities.size());  // of the seven rows, four are stored
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        for (const char* column :
             {"length", "area_sy", "riprap_cy", "riprap_tons", "filter_fabric_sy", "concrete_cy"}) {
            // Names the segment index and column in a failure, which the compared texts alone
            // would not tell.
            SCOPED_TRACE(std::to_string(i) + " " + column);
            EXPECT_EQ(savedLines[i].at(column), quantities[i].at(column));
            EXPECT_EQ(designedLines[i].at(column), quantities[i].at(column));
        }
    }
}

TEST_F(QuantitiesCommandTest, TotalsUnderTheAssumptionsGiven) {
    // Every assumption is overridden, so each source in the message is an option and no default
    // remains.
    const Outcome outcome = Batch({"quantities", project_, "--totals", "--no-filter-fabric",
                                   "--tp3-thickness", "2", "--riprap-tons-per-cy", "1.6",
                                   "--concrete-thickness", "0.5", "--tp1-thickness", "1.5"});
    EXPECT_EQ(outcome.status, 0);
    // The status stays 0; standard error tells what the totals leave out.
    EXPECT_EQ(outcome.err,
              "quantity assumptions: TP3 riprap thickness 2 ft (--tp3-thickness), TP1 riprap "
              "thickness 1.5 ft (--tp1-thickness), riprap weight 1.6 tons/CY "
              "(--riprap-tons-per-cy), concrete thickness 0.5 ft (--concrete-thickness), no "
              "filter fabric (--no-filter-fabric)\n"
              "1 segment has no quantities (segment 2); see the per-segment table\n");
    // Seven pay items and a closing line that counts the segments without quantities. Segment 2 is
    // the assumed grass on the right side, so RT and the total are 1.
    const auto lines = CsvLines(outcome.out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[7], (std::map<std::string, std::string>{{"pay_item", "without_quantities"},
                                                            {"unit", "segments"},
                                                            {"LT", "0"},
                                                            {"RT", "1"},
                                                            {"MED", "0"},
                                                            {"other", "0"},
                                                            {"total", "1"}}));
    EXPECT_TRUE(outcome.out.starts_with("pay_item,unit,LT,RT,MED,other,total\r\nseeding,SY,0,"));
    // Without fabric the pay item keeps its line and shows 0, so the positions of the others do
    // not move.
    EXPECT_EQ(lines[5].at("pay_item"), "filter_fabric");
    EXPECT_EQ(lines[5].at("total"), "0");
    // The riprap is the designer's TP3 on the left.
    EXPECT_EQ(lines[3].at("pay_item"), "riprap_cy");
    EXPECT_EQ(lines[3].at("RT"), "0");
    EXPECT_EQ(lines[3].at("total"), lines[3].at("LT"));
    // Tons are cubic yards times the given weight, compared exactly. That holds only while the
    // printed cubic yards keep enough digits to reproduce the tons; rounding either column for
    // display would break it.
    EXPECT_EQ(ParseNumber(lines[4].at("LT")), ParseNumber(lines[3].at("LT")).value() * 1.6);
}

TEST_F(QuantitiesCommandTest, FailuresHaveTheStatusesOfTheOtherCommands) {
    // The value starts with a minus sign, and the message shows that it was read as the option's
    // value, not as another option.
    const Outcome refused = Batch({"quantities", project_, "--tp3-thickness", "-0.5"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "--tp3-thickness: TP3 riprap thickness (ft) must be a positive number, not "
              "\"-0.5\"\n");
    // 6e305 is a finite number, but 300 cubic yards times it would be 1.8e308, about the largest a
    // double holds. The limit of 1000 tons/CY refuses it before any total is computed.
    const Outcome overflowing =
        Batch({"quantities", project_, "--totals", "--riprap-tons-per-cy", "6e305"});
    EXPECT_EQ(overflowing.status, 2);
    EXPECT_EQ(overflowing.out, "");
    EXPECT_EQ(overflowing.err,
              "--riprap-tons-per-cy: riprap weight (tons/CY) must be at most 1000 tons/CY, not "
              "\"6e305\"\n");
    // The same options are checked in results too, before a first line of output is written.
    const Outcome refusedInResults =
        Batch({"results", project_, "--quantities", "--riprap-tons-per-cy", "many"});
    EXPECT_EQ(refusedInResults.status, 2);
    EXPECT_EQ(refusedInResults.out, "");

    const Outcome absent = Batch({"quantities", Path("absent.tsy").string()});
    EXPECT_EQ(absent.status, 1);
    EXPECT_EQ(absent.err, "Loading Error. Check file format. " + Path("absent.tsy").string() +
                              ": no such file or directory\n");

    // Each entry names its type because a loop over bare nested braces could not deduce one.
    for (const std::vector<std::string>& usage : {
             std::vector<std::string>{"quantities"},
             std::vector<std::string>{"quantities", project_, "--quantities"},
             // The assumptions need the quantities, and design's need its results.
             std::vector<std::string>{"results", project_, "--tp3-thickness", "1"},
             std::vector<std::string>{"design", csv_, "-o", Path("q.tsy").string(), "--quantities"},
             std::vector<std::string>{"design", csv_, "--results", "-", "--no-filter-fabric"},
         }) {
        EXPECT_EQ(Batch(usage).status, 2) << usage.back();
    }
    // The refused design with -o must not have written its project.
    EXPECT_FALSE(std::filesystem::exists(Path("q.tsy")));

    // With badbit set every write to the stream fails, as on a full disk. The command has to
    // notice this and end with 4 instead of reporting success.
    std::ostringstream broken;
    broken.setstate(std::ios::badbit);
    EXPECT_EQ(Batch({"quantities", project_}, &broken).status, 4);

    // The spaces around the digits tie the search to the list of exit statuses, since a bare 0 or
    // 1 would be found elsewhere in the help.
    const std::string help = Batch({"quantities", "--help"}).out;
    for (const char* text :
         {"--tp3-thickness", "--tp1-thickness", "--riprap-tons-per-cy", "--concrete-thickness",
          "--no-filter-fabric", "--totals", "  0  ", "  1  ", "  2  ", "  4  "}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace tessary
