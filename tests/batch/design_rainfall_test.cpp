// design and compare under --rainfall: the discharge of a row computed from
// its C, Tc and D.A., and the options' refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "csv/results_csv.h"
#include "files/project_store.h"
#include "hydrology/rainfall_fixture.h"
#include "model/number_text.h"
#include "support/batch_outcome.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

using test::Batch;
using test::Outcome;

// Twelve columns in the order in which the tests' rows give their cells: the discharge is the
// fifth, C and Tc are the last two. Two commas after the drainage area therefore mean an empty
// discharge.
constexpr const char* kHeader =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope,runoff_coefficient,time_of_concentration\n";

// The fixture's 25-year equation, i = 75 / (Tc + 12)^0.8, and HEC-22's Cf of 1.1.
double Q25(double c, double tc, double acres) {
    // C · Cf is capped at 1, but Tc is used as given, so a Tc below 5 minutes must be raised by
    // the caller. For C 0.5, Tc 10 and 5 acres: 0.55 × 75 / 22^0.8 ≈ 0.55 × 6.326, times 5 ≈
    // 17.396 cfs. Results are compared as shortest text, down to the last digit, so another order
    // of the factors could round differently and fail a test.
    return std::min(c * 1.1, 1.0) * (75 / std::pow(tc + 12, 0.8)) * acres;
}

// AppendShortestNumber appends to a string; this wrapper starts from an empty one, so that a
// number can stand inside an expected line.
std::string Shortest(double value) {
    std::string text;
    AppendShortestNumber(text, value);
    return text;
}

class DesignRainfallTest : public test::TempFolder {
  protected:
    std::string Rainfall() const { return Write("county.csv", test::kIdfEquations).string(); }
    // The rows follow the header directly, so each must bring its twelve cells and its own line
    // end.
    std::string Csv(const std::string& rows) const {
        return Write("segments.csv", kHeader + rows).string();
    }
};

// One run holds the five cases side by side, so the messages show which rows are reported and
// which pass in silence.
TEST_F(DesignRainfallTest, AnEmptyDischargeIsComputedAndStoredAsTheFieldKeepsIt) {
    const std::string csv =
        Csv("10+00,12+00,RT,5,,0.02,1,2,3,3,0.5,10\n"      // computed
            "12+00,14+00,RT,5,12.5,0.02,1,2,3,3,0.5,10\n"  // typed, far from the computed one
            "14+00,16+00,RT,5,17.5,0.02,1,2,3,3,0.5,10\n"  // typed, within 5 %
            "16+00,18+00,RT,3,,0.02,1,2,3,3,0.95,3\n"      // C · Cf capped, Tc raised to 5 minutes
            "18+00,20+00,RT,5,4,0.02,1,2,3,3,,\n");        // neither
    const std::string project = Path("p.tessary").string();
    // No return period is given, yet the figures expected below are those of the 25-year equation.
    const Outcome outcome = Batch({"design", csv, "-o", project, "--results",
                                   Path("r.csv").string(), "--rainfall", Rainfall()});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const double q1 = Q25(0.5, 10, 5);
    // Written out because Q25 would take the 3 minutes as they stand: 0.95 × 1.1 is capped at 1,
    // the intensity is that of 5 minutes, 75 / 17^0.8 ≈ 7.775, and 3 acres give about 23.33 cfs.
    const double q4 = 1.0 * (75 / std::pow(5 + 12, 0.8)) * 3;
    // The whole of standard error is compared, so rows 1, 3 and 5 must give no message. Row 2 lies
    // (17.396 - 12.5) / 17.396 ≈ 28 % below the computed discharge; row 3, with 17.5, is off by
    // less than 1 %.
    EXPECT_EQ(outcome.err,
              "row 2: warning: Q 12.5 cfs is " +
                  std::to_string(std::lround((q1 - 12.5) / q1 * 100)) +
                  " % below C·Cf·i·A = " + FormatFixedNumber(q1, 1).text +
                  " cfs\n"
                  "row 4: Tc 3 minutes is below 5 minutes: the intensity of 5 minutes is used\n"
                  "row 4: C · Cf = 0.95 × 1.1 = 1.045 is capped at 1.0\n");

    const ProjectLoad loaded = LoadProject(project);
    ASSERT_TRUE(loaded) << loaded.Failure();
    // Table rows count from 0 and messages from 1: Row(0) is the message's row 1, and Row(4) its
    // row 5.
    const Segment& first = loaded->table.Row(0);
    EXPECT_EQ(first.q, FormatFixedNumber(q1, 2).text);
    EXPECT_EQ(first.c, "0.5");
    EXPECT_EQ(first.tc, "10");
    EXPECT_EQ(loaded->table.Row(4).c, "");

    const std::string results = Read(Path("r.csv"));
    // Line n begins after the n-th line break, so 0 is the header and n the n-th row. The file
    // must have that line, since a failed search is not caught.
    const auto line = [&results](int n) {
        std::size_t start = 0;
        for (int i = 0; i < n; ++i) {
            start = results.find("\r\n", start) + 2;
        }
        return results.substr(start, results.find("\r\n", start) - start);
    };
    EXPECT_TRUE(line(0).ends_with(
        ",runoff_coefficient,time_of_concentration,rainfall_intensity,computed_discharge"));
    // The row's cells as the CSV gave them, its discharge empty, and the figures unrounded.
    EXPECT_TRUE(line(1).starts_with("10+00,12+00,RT,5,,0.02,"));
    EXPECT_TRUE(
        line(1).ends_with(",0.5,10," + Shortest(75 / std::pow(22, 0.8)) + "," + Shortest(q1)))
        << line(1);
    // The Tc cell keeps the 3 that was typed, although the intensity beside it is that of 5
    // minutes.
    EXPECT_TRUE(
        line(4).ends_with(",0.95,3," + Shortest(75 / std::pow(17, 0.8)) + "," + Shortest(q4)));
    // Neither C nor Tc: both cells stay empty, and so do the intensity and the computed discharge.
    EXPECT_TRUE(line(5).ends_with(",,,,"));
}

TEST_F(DesignRainfallTest, ARowWhoseEmptyDischargeCannotBeComputedIsNotStored) {
    // Rows 1 to 4 have no discharge and one obstacle each: C empty, C not a number, C above 1, Tc
    // over 1440 minutes. Row 5 lacks Tc but has a typed discharge to fall back on.
    const std::string csv =
        Csv("10+00,12+00,RT,5,,0.02,1,2,3,3,,10\n"
            "12+00,14+00,RT,5,,0.02,1,2,3,3,abc,10\n"
            "14+00,16+00,RT,5,,0.02,1,2,3,3,1.5,10\n"
            "16+00,18+00,RT,5,,0.02,1,2,3,3,0.5,2000\n"
            "18+00,20+00,RT,5,7,0.02,1,2,3,3,0.5,\n");
    const Outcome outcome =
        Batch({"design", csv, "--results", Path("r.csv").string(), "--rainfall", Rainfall()});
    EXPECT_EQ(outcome.status, 1);
    const std::string tail = "; the row is not stored\n";
    EXPECT_EQ(outcome.err,
              "row 1: the discharge is empty and cannot be computed: the runoff coefficient C "
              "is empty" +
                  tail +
                  "row 2: the discharge is empty and cannot be computed: the runoff coefficient C, "
                  "\"abc\", is not a number" +
                  tail +
                  "row 3: the discharge is empty and cannot be computed: the runoff coefficient C, "
                  "1.5, is not above 0 and at most 1" +
                  tail +
                  "row 4: the discharge is empty and cannot be computed: Tc 2000 minutes is over "
                  "24 hours (1440 minutes), longer than the rational method is used for" +
                  tail +
                  "row 5: no discharge is computed: the time of concentration Tc is empty\n");
    // Row 5 is designed with its typed 7 cfs; the missing Tc costs it only the computed figure.
    EXPECT_EQ(outcome.out,
              "1\t10+00\t12+00\tnot stored\n2\t12+00\t14+00\tnot stored\n"
              "3\t14+00\t16+00\tnot stored\n4\t16+00\t18+00\tnot stored\n"
              "5\t18+00\t20+00\tGrass\n");
}

TEST_F(DesignRainfallTest, TheOptionsAreRefusedWithTheirReasons) {
    // The row itself is sound, so a refusal below can come only from the options.
    const std::string csv = Csv("10+00,12+00,RT,5,,0.02,1,2,3,3,0.5,10\n");
    const std::string results = Path("r.csv").string();
    struct Case {
        std::vector<std::string> arguments;
        // The start of the expected message, not all of it: the first case stops in the middle of
        // its line.
        std::string err;
    };
    const Case cases[] = {
        {{"--rainfall", Write("x.csv", "a,b\n1,2\n").string()},
         "--rainfall " + Path("x.csv").string() + ": line 1: not a rainfall"},
        {{"--rainfall", Rainfall(), "--return-period", "15"},
         "--return-period 15: the return period \"15\" is not one of the rainfall's: 10 and 25 "
         "years\n"},
        {{"--no-frequency-factor"}, "--no-frequency-factor requires --rainfall\n"},
        // As before the rainfall: the return period goes into a project file.
        {{"--return-period", "50"},
         "--return-period requires --output\nRun with --help for more information.\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"design", csv, "--results", results};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Outcome outcome = Batch(arguments);
        SCOPED_TRACE(c.err);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(outcome.err.starts_with(c.err)) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
    // HEC-22 gives no factor for 200 years; without it the storm is designed.
    const std::string rare = Write("rare.csv", "return_period,B,D,E\n200,90,12,0.8\n").string();
    // C is 0.5 here, so the refusal does not depend on whether the cap would have been reached.
    const Outcome refused =
        Batch({"design", csv, "--results", "-", "--rainfall", rare, "--return-period", "200"});
    EXPECT_NE(refused.err.find("HEC-22 gives no frequency factor for a 200-year storm"),
              std::string::npos);
    const Outcome off = Batch({"design", csv, "--results", "-", "--rainfall", rare,
                               "--return-period", "200", "--no-frequency-factor"});
    EXPECT_EQ(off.status, 0) << off.err;
    // With the factor off, C enters as it is: 0.5 × 90 / 22^0.8 × 5 ≈ 18.98 cfs. The results go to
    // standard output, whose last cell is this figure.
    EXPECT_TRUE(off.out.ends_with("," + Shortest(0.5 * 90 / std::pow(22, 0.8) * 5) + "\r\n"));
}

// Row 2 has the discharge typed with two decimals, so the lines can agree only if row 1 is
// compared with the rounded discharge too, not with the 17.396… printed in its last cell.
TEST_F(DesignRainfallTest, CompareTakesTheComputedDischarge) {
    const std::string csv =
        Csv("10+00,12+00,RT,5,,0.02,1,2,3,3,0.5,10\n"
            "12+00,14+00,RT,5," +
            FormatFixedNumber(Q25(0.5, 10, 5), 2).text + ",0.02,1,2,3,3,,\n");
    const Outcome computed = Batch({"compare", csv, "--rainfall", Rainfall()});
    ASSERT_EQ(computed.status, 0) << computed.err;
    const std::string header = computed.out.substr(0, computed.out.find('\n'));
    EXPECT_TRUE(header.ends_with(
        ",right_side_safety_factor,runoff_coefficient,time_of_concentration,rainfall_intensity,"
        "computed_discharge"));
    // Row 1 with its computed Q is row 2 with that Q typed.
    const std::string q = Shortest(Q25(0.5, 10, 5));
    // The line break before the number keeps the search from matching inside a line. Skipping
    // three characters (line break, one digit, comma) drops the row number, the one cell that must
    // differ.
    const std::size_t grass1 = computed.out.find("\n1,GRASS,");
    const std::size_t grass2 = computed.out.find("\n2,GRASS,");
    const std::string line1 =
        computed.out.substr(grass1 + 3, computed.out.find('\n', grass1 + 1) - grass1 - 3);
    const std::string line2 =
        computed.out.substr(grass2 + 3, computed.out.find('\n', grass2 + 1) - grass2 - 3);
    // Row 2 has no C or Tc, so its line ends in four commas for four empty cells; those are cut
    // off and row 1's four values put in their place.
    EXPECT_EQ(line1, line2.substr(0, line2.size() - 4) + ",0.5,10," +
                         Shortest(75 / std::pow(22, 0.8)) + "," + q);

    // The same CSV without the rainfall: an empty discharge is then an error of its row, and C and
    // Tc do not help.
    const Outcome without = Batch({"compare", csv});
    EXPECT_EQ(without.status, 1);
    EXPECT_EQ(without.err, "row 1: Field Discharge (cfs) is empty!\n");
}

}  // namespace
}  // namespace tessary
