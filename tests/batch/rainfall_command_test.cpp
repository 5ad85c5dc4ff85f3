/*
 * Checks the rainfall command, which reads a rainfall file and prints intensities for one return
 * period as CSV. The tests write a NOAA table, an equation file or a typed table into a temporary
 * folder and run the command on it. Standard output holds only the CSV, and standard error
 * describes the source and adds notes or failures. Status 1 stands for a rainfall that gives no
 * intensity, 2 for a wrong command line.
 */
#include "batch/rainfall_command.h"

#include <gtest/gtest.h>

#include <string>

#include "hydrology/rainfall_fixture.h"
#include "support/batch_outcome.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

using test::Batch;
using test::Outcome;

class RainfallCommandTest : public test::TempFolder {
  protected:
    // Writes the file again on each call under the same name, so repeated calls in a test give the
    // same path. The name shows up in the messages compared below.
    std::string Noaa() const { return Write("beckley.csv", test::NoaaDepthInchesText()).string(); }
};

TEST_F(RainfallCommandTest, PrintsTheIntensitiesOfTheReturnPeriod) {
    const Outcome outcome = Batch({"rainfall", Noaa(), "--return-period", "25"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The 25-year depths over their durations, to 24 hours: 0.659 in in 5
    // minutes is 7.908 in/hr, 5.232 in in 24 hours 0.218.
    EXPECT_EQ(outcome.out,
              "duration_minutes,intensity_in_per_hr\r\n5,7.908\r\n10,6.270\r\n15,5.212\r\n"
              "30,3.658\r\n60,2.349\r\n120,1.430\r\n180,1.041\r\n360,0.636\r\n720,0.380\r\n"
              "1440,0.218\r\n");
    // The source goes to standard error so that the CSV stays usable on its own, and it lists the
    // periods that may be asked for.
    EXPECT_EQ(outcome.err,
              "NOAA Atlas 14 Volume 2 Version 3, partial duration series, precipitation depths "
              "in inches, latitude 37.7781, longitude -81.1882, file beckley.csv; return period "
              "25 of 1, 2, 5, 10, 25, 50, 100, 200, 500 and 1000 years\n");
}

TEST_F(RainfallCommandTest, OneDurationAndTheOtherForms) {
    // 12 minutes lies between 10 (6.270) and 15 (5.212). A straight line between them would give
    // 5.847; the expected 5.770 is the straight line through their logarithms: ln(12/10) /
    // ln(15/10) is 0.450 of the way.
    const Outcome between =
        Batch({"rainfall", Noaa(), "--return-period", "25", "--duration", "12"});
    EXPECT_EQ(between.status, 0);
    EXPECT_EQ(between.out, "duration_minutes,intensity_in_per_hr\r\n12,5.770\r\n");

    // The intensity is held at the 5-minute value, not extrapolated upwards, while the CSV keeps
    // the 3 minutes asked for.
    const Outcome shortTc = Batch({"rainfall", Noaa(), "--return-period", "25", "--duration", "3"});
    EXPECT_EQ(shortTc.out, "duration_minutes,intensity_in_per_hr\r\n3,7.908\r\n");
    EXPECT_NE(shortTc.err.find(
                  "\nnote: Tc 3 minutes is below 5 minutes: the intensity of 5 minutes is used\n"),
              std::string::npos);

    const Outcome equations = Batch(
        {"rainfall", Write("county.csv", test::kIdfEquations).string(), "--return-period", "25"});
    EXPECT_EQ(equations.status, 0);
    // 75 / (5 + 12)^0.8, 75 / (720 + 12)^0.8 and 75 / (1440 + 12)^0.8
    EXPECT_TRUE(equations.out.starts_with("duration_minutes,intensity_in_per_hr\r\n5,7.775\r\n"));
    EXPECT_TRUE(equations.out.ends_with("\r\n720,0.383\r\n1440,0.222\r\n"));

    // A typed table is printed at its own durations; none are filled in between or beyond its 60
    // minutes.
    const Outcome typed =
        Batch({"rainfall", Write("typed.txt", test::kTypedTable).string(), "--return-period", "2"});
    EXPECT_EQ(typed.out,
              "duration_minutes,intensity_in_per_hr\r\n5,5.500\r\n15,4.100\r\n"
              "60,2.000\r\n");
}

TEST_F(RainfallCommandTest, ARainfallThatGivesNoIntensityExitsWithOne) {
    // The last line lacks its 10-year value. The file is refused even though the case below asks
    // for the 2-year column, which is complete.
    const std::string broken = Write("broken.csv", "minutes,2,10\n5,5.5,7.2\n15,4.1\n").string();
    // The first three cases fail on the file itself, the last two on what is asked of a good one.
    // 25fifty must not pass as the 25 it starts with, and 1441 is one minute past the limit.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"rainfall", broken, "--return-period", "2"},
         broken + ": line 3: 15 minutes: the 10-year value is missing\n"},
        {{"rainfall", Path("none.csv").string(), "--return-period", "2"},
         Path("none.csv").string() + ": cannot be read: no such file or directory\n"},
        {{"rainfall", folder_.string(), "--return-period", "2"},
         folder_.string() + ": is a folder, not a CSV file\n"},
        {{"rainfall", Noaa(), "--return-period", "25fifty"},
         Path("beckley.csv").string() +
             ": the return period \"25fifty\" is not one of the rainfall's: 1, 2, 5, 10, 25, 50, "
             "100, 200, 500 and 1000 years\n"},
        {{"rainfall", Noaa(), "--return-period", "2", "--duration", "1441"},
         Path("beckley.csv").string() +
             ": Tc 1441 minutes is over 24 hours (1440 minutes), longer than the rational method "
             "is used for\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Batch(c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.message;
        EXPECT_EQ(outcome.out, "") << c.message;
        // After the rainfall's source, when it was read.
        EXPECT_TRUE(outcome.err.ends_with(c.message)) << outcome.err;
    }
}

TEST_F(RainfallCommandTest, UsageErrorsExitWithTwo) {
    // These can be refused from the command line alone: a missing return period, a missing file,
    // and durations that are negative or no number. An unknown return period is not among them,
    // since only the file tells which ones exist; that ends with 1.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"rainfall", Noaa()},
          std::vector<std::string>{"rainfall", "--return-period", "25"},
          std::vector<std::string>{"rainfall", Noaa(), "--return-period", "25", "--duration", "-1"},
          std::vector<std::string>{"rainfall", Noaa(), "--return-period", "25", "--duration",
                                   "ten"}}) {
        const Outcome outcome = Batch(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments.back();
        EXPECT_EQ(outcome.out, "");
    }
    const Outcome help = Batch({"rainfall", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("  duration_minutes,intensity_in_per_hr\n"), std::string::npos);
    EXPECT_NE(help.out.find("  1  FILE is not a rainfall"), std::string::npos);
    // The general help has to explain this command's meaning of status 1 too.
    EXPECT_NE(Batch({"--help"}).out.find("rainfall: the file is not a rainfall"),
              std::string::npos);
}

}  // namespace
}  // namespace tessary
