/*
 * Checks that rainfall texts in three forms, NOAA Atlas 14 tables, IDF equations and typed
 * intensity tables, are read into one Rainfall value, or refused with an exact message. The
 * accepting tests read a fixture, compare its source, return periods and intensities, then read
 * altered spellings of the same text and expect an equal Rainfall. The refusing tests damage one
 * place in a good text, or write a short bad one, and pass the cases through a shared loop.
 * Intensities are expected in inches per hour and durations in minutes, whatever units the text
 * used.
 */
#include "hydrology/rainfall_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hydrology/rainfall_description.h"
#include "hydrology/rainfall_intensity.h"
#include "rainfall_fixture.h"

namespace tessary {
namespace {

// Swaps the first occurrence of a piece of text, so a caller must pass a piece long enough to hit
// the intended line first. The text is taken by value, which leaves the caller's fixture as it was
// for the next case.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // Names the missing piece when a fixture has changed. EXPECT rather than ASSERT, because
    // ASSERT returns nothing and cannot stand in a function that returns a string; with npos the
    // replace below then throws std::out_of_range, so the case does not go on with unaltered text.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Rewrites each LF as the given ending and copies other characters as they are, so the text passed
// in should have bare LF ends: a CR already there would stay in front of the new ending.
std::string EveryLineEnd(const std::string& text, const std::string& end) {
    std::string result;
    for (const char c : text) {
        // A char does not convert to a string by itself, so it is built as a string of one
        // character to give both branches the same type.
        result += c == '\n' ? end : std::string(1, c);
    }
    return result;
}

// Each cell read from the table is a depth over its row's duration and is stored as an intensity,
// depth * 60 / minutes. The 25-year depth of 0.659 in over 5 minutes becomes 7.908 in/hr.
TEST(NoaaRainfall, ReadsTheEstimatesAndNotTheConfidenceBounds) {
    const Rainfall rainfall = test::MustRead(test::NoaaDepthInchesText(), "beckley.csv");
    EXPECT_EQ(rainfall.source.form, RainfallForm::NoaaAtlas14);
    // Stops the test here if there are no NOAA details, since the next check dereferences them.
    ASSERT_TRUE(rainfall.source.noaa);
    // Volume, version and coordinates are compared as text, with the digits as the file wrote
    // them. The parentheses around the braced value keep its commas from splitting the macro's
    // arguments.
    EXPECT_EQ(*rainfall.source.noaa,
              (NoaaSource{"2", "3", "37.7781", "-81.1882", PrecipitationSeries::PartialDuration,
                          NoaaQuantity::Depth, NoaaUnit::Inches}));
    EXPECT_EQ(RainfallSourceText(rainfall.source),
              "NOAA Atlas 14 Volume 2 Version 3, partial duration series, precipitation depths "
              "in inches, latitude 37.7781, longitude -81.1882, file beckley.csv");
    EXPECT_EQ(ReturnPeriodsText(rainfall.returnPeriods),
              "1, 2, 5, 10, 25, 50, 100, 200, 500 and 1000 years");

    // The intensities are a variant; std::get throws if the reader stored equations instead of a
    // table.
    const auto& table = std::get<IntensityTable>(rainfall.intensities);
    // Must hold before the fixed indexes below are used. Columns are indexed by return period
    // first and duration second, so columns[4][0] is the fifth period, 25 years, at the first
    // duration, 5 minutes.
    ASSERT_EQ(table.durations.size(), 19u);  // 5-min to 60-day
    EXPECT_EQ(table.durations[4], Duration{60});
    EXPECT_EQ(table.durations[5], Duration{120});
    // Hours and days are turned into minutes: 24 hours are 1440, and the last row's 60 days are 60
    // * 1440 = 86400.
    EXPECT_EQ(table.durations[9], Duration{1440});
    EXPECT_EQ(table.durations.back(), Duration{86400});
    // 25-year: 0.659 in in 5 minutes; the upper bound's 0.824 is not read.
    EXPECT_DOUBLE_EQ(table.columns[4][0].value(), 0.659 * 60 / 5);
    // 1000-year, 60-day: 22.709 in.
    EXPECT_DOUBLE_EQ(table.columns[9][18].value(), 22.709 * 60 / 86400);
}

// Every variant is compared with the whole Rainfall read from the plain text, so a difference in
// the source details fails as well as one in the numbers.
TEST(NoaaRainfall, LineEndsAndSpreadsheetPaddingChangeNothing) {
    const std::string text = test::NoaaDepthInchesText();
    const Rainfall rainfall = test::MustRead(text);
    EXPECT_EQ(test::MustRead(EveryLineEnd(text, "\r\n")), rainfall);
    // Lone CRs must count as line ends too; a reader that split only at LF would see the whole
    // text as one line.
    EXPECT_EQ(test::MustRead(EveryLineEnd(text, "\r")), rainfall);
    // A spreadsheet's save: a byte order mark, every line padded to the widest.
    EXPECT_EQ(test::MustRead("\xEF\xBB\xBF" + EveryLineEnd(text, ",,,, \r\n")), rainfall);
    // The bounds need not be parted from the estimates by a blank line, and
    // are not read however they are written.
    const std::string bounds = "\n\n\nUPPER BOUND OF 90% CONFIDENCE INTERVAL\n";
    // Takes out the two blank lines before the bounds' heading, so that the heading itself has to
    // end the estimates.
    const std::string close = Replaced(text, bounds, "\nUPPER BOUND OF 90% CONFIDENCE INTERVAL\n");
    EXPECT_EQ(test::MustRead(close), rainfall);
    // The estimates' 5-minute row begins with 0.391, so this row belongs to the bounds. Words in
    // place of a number there must pass, although the same in an estimate is refused.
    EXPECT_EQ(test::MustRead(Replaced(text, "5-min:, 0.457", "5-min:, not read")), rainfall);
    // The degree sign, two bytes in UTF-8, may stand in place of the word, and the latitude kept
    // must be the same text without it.
    EXPECT_EQ(test::MustRead(Replaced(text, "37.7781 Degree", "37.7781\xC2\xB0")), rainfall);
}

// Covers the two conversions apart and together: millimeters to inches by 25.4, and depth to
// intensity by 60 / minutes. Values that are already per hour get only the first.
TEST(NoaaRainfall, MillimetresAndIntensities) {
    const Rainfall perHour = test::MustRead(test::kNoaaMillimetresPerHour);
    EXPECT_EQ(RainfallSourceText(perHour.source),
              "NOAA Atlas 14 Volume 11 Version 2, annual maximum series, precipitation "
              "intensities in millimeters per hour, latitude 30.2672, longitude -97.7431");
    const auto& columns = std::get<IntensityTable>(perHour.intensities).columns;
    // 127 / 25.4 = 5. The second check, 107.95 / 25.4 = 4.25, takes another period and duration,
    // so that swapped indexes would show.
    EXPECT_DOUBLE_EQ(columns[0][0].value(), 5.0);   // 127 mm/hr
    EXPECT_DOUBLE_EQ(columns[1][2].value(), 4.25);  // 107.95 mm/hr

    // The same as depths: 10.16 mm in 5 minutes is 0.4 in, 4.8 in/hr.
    const std::string depths =
        "Point precipitation frequency estimates (millimeters)\n"
        "NOAA Atlas 14 Volume 11 Version 2\n"
        "Data type: Precipitation depth\n"
        "Time series type: Partial duration\n"
        "PRECIPITATION FREQUENCY ESTIMATES\n"
        "by duration for ARI (years):, 2\n"
        "5-min:, 10.16\n"
        "2-hr:, 50.8\n";
    const Rainfall depth = test::MustRead(depths);
    const auto& table = std::get<IntensityTable>(depth.intensities);
    // The minute and hour labels both end up in minutes, and two rows are enough for a table.
    EXPECT_EQ(table.durations, (std::vector<Duration>{Duration(5), Duration(120)}));
    EXPECT_DOUBLE_EQ(table.columns[0][0].value(), 4.8);
    // 50.8 / 25.4 = 2 in, and 2 * 60 / 120 = 1 in/hr.
    EXPECT_DOUBLE_EQ(table.columns[0][1].value(), 1.0);  // 2 in over 2 hours
    // The text has no latitude line. The location may be left out and stays empty, while a missing
    // volume or data type line is refused.
    EXPECT_TRUE(depth.source.noaa->latitude.empty());
}

// The form is found from the text itself: ReadRainfall is told only the text and a file name.
// Layout, quoting and the wording of the first header cell must not alter the result.
TEST(RainfallForms, EquationsAndTypedTables) {
    const Rainfall equations = test::MustRead(test::kIdfEquations, "county.csv");
    EXPECT_EQ(equations.source.form, RainfallForm::IdfEquation);
    EXPECT_EQ(RainfallSourceText(equations.source),
              "IDF equations i = B / (Tc + D)^E, file county.csv");
    // A return period holds its text beside its number of years: the text is what a design is
    // later matched and labelled by, the number what the frequency factor is chosen by.
    EXPECT_EQ(equations.returnPeriods, (std::vector<ReturnPeriod>{{"10", 10}, {"25", 25}}));
    // The coefficients stand in the order B, D, E, one set for each return period and in the same
    // order as the periods.
    EXPECT_EQ(std::get<IdfEquations>(equations.intensities).coefficients,
              (std::vector<IdfCoefficients>{{62.5, 11.2, 0.82}, {75, 12, 0.8}}));

    const Rainfall typed = test::MustRead(test::kTypedTable);
    EXPECT_EQ(typed.source.form, RainfallForm::IntensityTable);
    // Read without a file name, so the description ends without naming a file.
    EXPECT_EQ(RainfallSourceText(typed.source), "a table of intensities");
    EXPECT_EQ(typed, test::MustRead("Duration (min), 2, 10\n\n5, 5.5, 7.2\n15, 4.1, 5.3\n"
                                    "60, 2.0, 2.7\n\n"));
    // The text has one row per duration, the stored table one column per return period. The row 5,
    // 5.5, 7.2 therefore puts 5.5 first in the 2-year column and 7.2 first in the 10-year column.
    EXPECT_EQ(std::get<IntensityTable>(typed.intensities),
              (IntensityTable{{Duration(5), Duration(15), Duration(60)},
                              {{Intensity(5.5), Intensity(4.1), Intensity(2.0)},
                               {Intensity(7.2), Intensity(5.3), Intensity(2.7)}}}));
    // Cells are CSV's: quoted, one may hold the delimiter or a quote.
    EXPECT_EQ(typed, test::MustRead("\"Duration, \"\"min\"\"\", \"2\",10\n5,5.5,7.2\n15,4.1,5.3\n"
                                    "60,2.0,\"2.7\"\n"));
    // The file name is passed again because it is part of the source, and the source is part of
    // the value compared.
    EXPECT_EQ(equations, test::MustRead("\"return period\",\"B\",D,E\n\"10\",62.5,11.2,0.82\n"
                                        "25,75,12,0.8\n",
                                        "county.csv"));
}

// One text that must not be read, with the full message expected for it. The text is an owned
// string because many cases build theirs at run time, and a pointer into such a temporary would
// dangle.
struct Refused {
    const char* what;
    std::string text;
    const char* message;
};

// Runs each case through ReadRainfall, the entry that finds the form itself, so the expected
// messages also depend on the form being recognized before the fault is.
void ExpectRefusals(const std::vector<Refused>& cases) {
    for (const Refused& c : cases) {
        const Refusable<Rainfall> rainfall = ReadRainfall(c.text, "x.csv");
        // A text that was read after all has no refusal to ask for. ASSERT leaves the helper at
        // that case, so the cases after it are not tried in that run.
        ASSERT_FALSE(rainfall) << c.what;
        EXPECT_EQ(rainfall.Refused().Message(), c.message) << c.what;
    }
}

TEST(NoaaRainfall, RefusalsNameTheLineAndTheReason) {
    const std::string noaa = test::NoaaDepthInchesText();
    // Each case changes one thing, so that one rule alone can answer. Return periods must be
    // distinct, each row needs exactly one value above 0 per period, durations must increase, and
    // intensities must strictly fall: 1.562 in over 30 minutes equals the 3.124 in/hr of the row
    // above and is refused. Faults between header lines, such as a title per hour over depths, are
    // told at the table's heading, once the header is complete.
    ExpectRefusals({
        {"no unit", Replaced(noaa, "(inches)", "(furlongs)"),
         "line 1: \"Point precipitation frequency estimates (furlongs)\" names no unit of inches "
         "or millimeters (per hour) in parentheses"},
        {"no data type", Replaced(noaa, "Data type: Precipitation depth\n", ""),
         "line 12: no \"Data type:\" line before the table"},
        {"no volume", Replaced(noaa, "NOAA Atlas 14 Volume 2 Version 3\n", ""),
         "line 12: no \"NOAA Atlas 14\" line before the table"},
        {"an unknown data type", Replaced(noaa, "Precipitation depth", "Snowfall"),
         "line 3: the data type \"Snowfall\" is neither \"Precipitation depth\" nor "
         "\"Precipitation intensity\""},
        {"an unknown series", Replaced(noaa, "Partial duration", "Monthly"),
         "line 4: the time series type \"Monthly\" is neither \"Partial duration\" nor "
         "\"Annual maximum\""},
        {"two data types", Replaced(noaa, "Project area", "Data type: Precipitation intensity\nP"),
         "line 5: a second \"Data type:\" line"},
        {"a volume without a version", Replaced(noaa, " Version 3", ""),
         "line 2: \"NOAA Atlas 14 Volume 2\" is not \"NOAA Atlas 14 Volume N Version N\""},
        {"a latitude that is no number", Replaced(noaa, "37.7781", "N37"),
         "line 8: \"Latitude: N37 Degree\" gives no number of degrees"},
        {"per hour, but depths", Replaced(noaa, "(inches)", "(inches/hour)"),
         "line 13: the title gives an intensity per hour, the data type a depth"},
        {"exceedance probabilities",
         Replaced(noaa, "by duration for ARI (years):, 1,2,5,10,25,50,100,200,500,1000",
                  "by duration for AEP:, 1/2,1/5"),
         "line 14: the table gives annual exceedance probabilities: save it by average "
         "recurrence interval, \"by duration for ARI (years):\""},
        {"bounds without the estimates", Replaced(noaa, "PRECIPITATION FREQUENCY ESTIMATES\n", ""),
         "line 13: a table before the \"PRECIPITATION FREQUENCY ESTIMATES\" line"},
        {"a return period that is no number", Replaced(noaa, "1,2,5,10,25", "1,2,5,ten,25"),
         "line 14: the return period \"ten\" is not a number of years above 0"},
        {"a return period twice", Replaced(noaa, "1,2,5,10,25", "1,2,5,10,10"),
         "line 14: the return period 10 comes twice"},
        {"no durations", Replaced(noaa, "5-min:, 0.391", "\n5-min:, 0.391"),
         "line 14: the table has no durations"},
        {"a value that is no number", Replaced(noaa, "0.624,0.711", "0.624,O.711"),
         "line 16: 10-min: the 2-year value, \"O.711\", is not a number"},
        {"an empty value", Replaced(noaa, "0.624,0.711", "0.624,"),
         "line 16: 10-min: the 2-year value is missing"},
        {"a value missing at the end", Replaced(noaa, "1.470,1.572", "1.470"),
         "line 16: 10-min: the 1000-year value is missing"},
        {"a value too many", Replaced(noaa, "1.470,1.572", "1.470,1.572,1.6"),
         "line 16: 10-min: 11 values for 10 return periods"},
        {"a value of 0", Replaced(noaa, "0.624,0.711", "0.624,0"),
         "line 16: 10-min: the 2-year value, 0, is not above 0"},
        {"a quote out of place", Replaced(noaa, "0.624,0.711", "0.624,0.7\"11"),
         "line 16: a double quote out of place in a cell"},
        {"a value out of range", Replaced(noaa, "0.624,0.711", "0.624,1e400"),
         "line 16: 10-min: the 2-year value is out of the range of numbers the program holds"},
        {"a duration that is none", Replaced(noaa, "15-min:", "15-minutes:"),
         "line 17: \"15-minutes:\" is not a duration such as 5-min:, 2-hr: or 2-day:"},
        {"durations out of order", Replaced(noaa, "15-min:", "8-min:"),
         "line 17: 8-min comes after 10-min: durations must increase down the table"},
        // 0.781 in over 15 minutes is 3.124 in/hr; 1.071 in over 30 minutes 2.142.
        {"an intensity that does not fall", Replaced(noaa, "30-min:, 1.071", "30-min:, 1.562"),
         "line 18: 30-min: the 1-year intensity, 3.124 in/hr, is not below that of 15-min, "
         "3.124 in/hr: intensities must fall as durations grow"},
        {"a cut table", noaa.substr(0, noaa.find("PRECIPITATION")),
         "line 12: no \"PRECIPITATION FREQUENCY ESTIMATES\" table"},
    });
}

// Covers texts of no known form and the rules of the two short forms. The first header cell of
// equations may be any name, as in the cases that begin with T, while B, D and E mark the form.
TEST(RainfallForms, RefusalsNameTheLineAndTheReason) {
    // The oversized text is nothing but line ends, so the size has to be checked before emptiness.
    // For equations the shortest Tc that counts is 5 minutes: D = -5 makes Tc + D zero there and
    // is refused, while D = -4.9999 passes that rule, but 0.0001^300 underflows to 0 and the
    // intensity has no finite value. A quoted cell must close on its own line; lines are not
    // joined.
    ExpectRefusals({
        {"nothing", "", "is empty"},
        {"blank lines", " \n,,\n\t\r\n", "is empty"},
        {"too large", std::string(kRainfallTextLimit + 1, '\n'),
         "is larger than 1 MB, which no rainfall table is"},
        {"a segment CSV", "start_station,end_station,location\n10+00,12+00,RT\n",
         "line 1: not a rainfall: neither an NOAA Atlas 14 table (\"Point precipitation frequency "
         "estimates ...\"), nor IDF equations (\"return_period,B,D,E\"), nor a table of "
         "intensities (\"minutes,2,10,25\")"},
        {"an equation short of E", "return_period,B,D,E\n10,62.5,11.2\n",
         "line 2: expected a return period and its B, D and E, not 3 cells"},
        {"a B that is no number", "T,B,D,E\n10,sixty,11.2,0.82\n",
         "line 2: the 10-year B, \"sixty\", is not a number"},
        {"a D that leaves Tc + D at 0", "T,B,D,E\n10,62.5,-5,0.82\n",
         "line 2: the 10-year D, \"-5\", is not above -5: Tc + D must stay above 0 from 5 "
         "minutes on"},
        {"an E of 0", "T,B,D,E\n10,62.5,11.2,0\n",
         "line 2: the 10-year E, \"0\", is not above 0: the intensity must fall as Tc grows"},
        {"an equation out of range", "T,B,D,E\n10,1e300,-4.9999,300\n",
         "line 2: the 10-year equation gives intensities out of the range of numbers the "
         "program holds"},
        {"an equation twice", "T,B,D,E\n10,62.5,11.2,0.82\n10,70,11,0.8\n",
         "line 3: the return period 10 comes twice"},
        {"equations without rows", "return_period,B,D,E\n\n",
         "line 1: no return periods under the header"},
        {"a duration that is no number", "minutes,2,10\n5,5.5,7.2\nten,4.1,5.3\n",
         "line 3: the duration \"ten\" is not a number of minutes above 0"},
        {"a table's durations out of order", "minutes,2,10\n15,4.1,5.3\n5,5.5,7.2\n",
         "line 3: 5 minutes comes after 15 minutes: durations must increase down the table"},
        {"a table's intensity that rises", "minutes,2,10\n5,5.5,7.2\n15,4.1,7.3\n",
         "line 3: 15 minutes: the 10-year intensity, 7.3 in/hr, is not below that of 5 minutes, "
         "7.2 in/hr: intensities must fall as durations grow"},
        {"a table's missing value", "minutes,2,10\n5,5.5,7.2\n15,4.1\n",
         "line 3: 15 minutes: the 10-year value is missing"},
        {"a table without rows", "minutes,2,10\n", "line 1: the table has no durations"},
        {"a quote inside a cell", "minutes,2,10\n5,5\"5,7.2\n",
         "line 2: a double quote out of place in a cell"},
        {"a quoted cell left open", "T,B,D,E\n10,\"62.5,11.2,0.82\n25,75,12,0.8\n",
         "line 2: a quoted cell does not close on its line"},
        {"a quote in the first line", "\"minutes,2,10\n5,5.5,7.2\n",
         "line 1: a quoted cell does not close on its line"},
    });
    // Told the form, a reader refuses any other.
    EXPECT_EQ(ReadNoaaRainfall(test::kTypedTable, "").Refused().Message(),
              "line 1: not an NOAA Atlas 14 table, which begins \"Point precipitation frequency "
              "estimates\"");
    // The typed table is good input for ReadRainfall, but a reader of one form does not fall back
    // on another; it says which header it expected.
    EXPECT_EQ(ReadIdfEquationCsv(test::kTypedTable, "").Refused().Message(),
              "line 1: expected a header of the return periods' column and B, D and E, such as "
              "\"return_period,B,D,E\"");
    // The first cell is a number, so this line looks like a row of values and cannot serve as the
    // header.
    EXPECT_EQ(ReadIntensityTable("5,2,10\n", "").Refused().Message(),
              "line 1: expected a header of the durations' column and the return periods in "
              "years, such as \"minutes,2,10,25\"");
}

}  // namespace
}  // namespace tessary
