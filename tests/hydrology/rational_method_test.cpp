/*
 * Checks the step from rainfall to peak discharge, Q = C · Cf · i · A, against values worked by
 * hand. A rainfall text is read first; a return period given as text then picks a column or
 * equation, the time of concentration picks the intensity, and the frequency factor adjusts C.
 * Later tests take the same path from a segment's typed fields, and compare a typed Q with the
 * computed one. Refusals are matched word for word, because they tell the designer which input to
 * change.
 */
#include "hydrology/rational_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/segment_fields.h"
#include "hydrology/rainfall_intensity.h"
#include "hydrology/rainfall_reader.h"
#include "hydrology/segment_discharge.h"
#include "rainfall_fixture.h"

namespace tessary {
namespace {

// The tolerance is relative, so it suits small intensities and large discharges alike. For an
// expected value of 0 it shrinks to 0 and asks for an exact match.
void ExpectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected)) << what;
}

// The inputs of one computation and each intermediate result, so that a failure shows which step
// went wrong and not just that Q is off.
struct WorkedSegment {
    const char* what;
    // A pointer to text that must outlive the case: either a fixture constant or the buffer of a
    // string held by the test.
    const char* rainfall;  // its text
    const char* returnPeriod;
    DrainageInputs inputs;
    FrequencyFactorUse factor;
    double cf;
    double adjustedCoefficient;
    // Differs from the time of concentration when that is under 5 minutes: a Tc of 3 is expected
    // to give 5 here.
    double intensityDuration;  // minutes
    double intensity;          // in/hr, by hand
    double discharge;          // cfs, by hand
    // How many notes are expected: one for a Tc raised to 5 minutes, one for a coefficient capped
    // at 1, none when the inputs were used as given.
    size_t notes;
};

// Each worked by hand from the fixtures' numbers: an NOAA depth d inches over
// t minutes is d * 60 / t in/hr.
TEST(RationalMethod, WorkedSegments) {
    // Kept in a named string because the cases below hold pointers from c_str(); those would
    // dangle if taken from a temporary.
    const std::string noaa = test::NoaaDepthInchesText();
    // The cases cover each frequency factor, the cap, the 5-minute floor, and interpolation
    // between durations. Interpolation is linear in the logarithms of both duration and intensity:
    // 30 minutes is halfway between 15 and 60 on that scale, giving sqrt(5.3 * 2.7), about 3.78
    // in/hr, where a straight line would give about 4.43. The period " 25 " shows that spaces
    // around it do not matter.
    const WorkedSegment cases[] = {
        {"2-year: Cf 1.0; 10-min depth 0.711 in",
         noaa.c_str(),
         "2",
         {0.5, Duration(10), DrainageArea(3)},
         FrequencyFactorUse::Hec22,
         1.0,
         0.5,
         10,
         0.711 * 6,
         0.5 * 4.266 * 3,
         0},
        {"10-year: Cf 1.0 up to 10 years",
         noaa.c_str(),
         "10",
         {0.6, Duration(15), DrainageArea(2)},
         FrequencyFactorUse::Hec22,
         1.0,
         0.6,
         15,
         1.147 * 4,
         0.6 * 4.588 * 2,
         0},
        {"25-year: Cf 1.1",
         noaa.c_str(),
         "25",
         {0.5, Duration(5), DrainageArea(2)},
         FrequencyFactorUse::Hec22,
         1.1,
         0.55,
         5,
         0.659 * 12,
         0.55 * 7.908 * 2,
         0},
        {"50-year: Cf 1.2, 60-min",
         noaa.c_str(),
         "50",
         {0.7, Duration(60), DrainageArea(1.5)},
         FrequencyFactorUse::Hec22,
         1.2,
         0.84,
         60,
         2.593,
         0.84 * 2.593 * 1.5,
         0},
        {"100-year: Cf 1.25, C · Cf 1.125 capped at 1",
         noaa.c_str(),
         "100",
         {0.9, Duration(10), DrainageArea(4)},
         FrequencyFactorUse::Hec22,
         1.25,
         1.0,
         10,
         1.241 * 6,
         1.0 * 7.446 * 4,
         1},
        {"100-year with the factor off",
         noaa.c_str(),
         "100",
         {0.9, Duration(10), DrainageArea(4)},
         FrequencyFactorUse::Off,
         1.0,
         0.9,
         10,
         7.446,
         0.9 * 7.446 * 4,
         0},
        {"Tc under 5 minutes takes the 5-minute intensity",
         noaa.c_str(),
         "25",
         {0.4, Duration(3), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         1.1,
         0.44,
         5,
         7.908,
         0.44 * 7.908 * 1,
         1},
        // ln i = ln 6.27 + (ln 12 - ln 10) / (ln 15 - ln 10) * (ln 5.212 - ln 6.27)
        {"Tc 12 between 10-min (6.27 in/hr) and 15-min (5.212 in/hr)",
         noaa.c_str(),
         " 25 ",
         {0.5, Duration(12), DrainageArea(2)},
         FrequencyFactorUse::Hec22,
         1.1,
         0.55,
         12,
         5.770007757870657,
         0.55 * 5.770007757870657 * 2,
         0},
        {"intensities in mm/hr: 101.6 mm/hr is 4 in/hr",
         test::kNoaaMillimetresPerHour,
         "2",
         {0.5, Duration(10), DrainageArea(2)},
         FrequencyFactorUse::Hec22,
         1.0,
         0.5,
         10,
         4.0,
         0.5 * 4.0 * 2,
         0},
        {"IDF equation: 75 / (20 + 12)^0.8 = 75 / 16",
         test::kIdfEquations,
         "25",
         {0.5, Duration(20), DrainageArea(3)},
         FrequencyFactorUse::Hec22,
         1.1,
         0.55,
         20,
         4.6875,
         0.55 * 4.6875 * 3,
         0},
        {"IDF equation under 5 minutes: 62.5 / (5 + 11.2)^0.82",
         test::kIdfEquations,
         "10",
         {0.3, Duration(2), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         1.0,
         0.3,
         5,
         6.369094686828806,
         0.3 * 6.369094686828806,
         1},
        // ln i halfway between ln 15 and ln 60: i = sqrt(5.3 * 2.7)
        {"typed table, Tc 30 between 15 and 60 minutes",
         test::kTypedTable,
         "10",
         {0.35, Duration(30), DrainageArea(5)},
         FrequencyFactorUse::Hec22,
         1.0,
         0.35,
         30,
         std::sqrt(5.3 * 2.7),
         0.35 * std::sqrt(5.3 * 2.7) * 5,
         0},
    };
    for (const WorkedSegment& c : cases) {
        const Rainfall rainfall = test::MustRead(c.rainfall);
        const Refusable<RationalDischarge> q =
            ComputeRationalDischarge(rainfall, c.returnPeriod, c.inputs, c.factor);
        // The refusal's message is asked for only when the check fails, as the streamed part of
        // the macro is not evaluated otherwise.
        ASSERT_TRUE(q) << c.what << ": " << q.Refused().Message();
        EXPECT_EQ(q->runoffCoefficient, c.inputs.runoffCoefficient) << c.what;
        // Compared exactly, because the factor is one of a few fixed values. The adjusted
        // coefficient is a product and may be off in the last bit, so it gets the tolerance.
        EXPECT_EQ(q->frequencyFactor, c.cf) << c.what;
        ExpectClose(q->adjustedCoefficient, c.adjustedCoefficient, c.what);
        // The result keeps the Tc as it was entered, even when the intensity was taken at the
        // 5-minute floor; the next check covers the duration really used.
        EXPECT_EQ(q->timeOfConcentration, c.inputs.timeOfConcentration) << c.what;
        EXPECT_EQ(q->intensityDuration, Duration{c.intensityDuration}) << c.what;
        ExpectClose(q->intensity.value(), c.intensity, c.what);
        EXPECT_EQ(q->drainageArea, c.inputs.drainageArea) << c.what;
        // Acres times inches per hour are taken as cfs with no further factor: 0.55 * 7.908 * 2 =
        // 8.6988 for the 25-year, 5-minute case.
        ExpectClose(q->discharge.value(), c.discharge, c.what);
        EXPECT_EQ(q->notes.size(), c.notes) << c.what;
    }
}

// Uses inputs that trigger both adjustments at once, which pins the wording of the notes and their
// order: the duration first, then the capped coefficient.
TEST(RationalMethod, NotesSayWhatTheDesignerDidNotType) {
    const Rainfall rainfall = test::MustRead(test::NoaaDepthInchesText());
    const auto q = ComputeRationalDischarge(rainfall, "100", {0.9, Duration(3), DrainageArea(4)},
                                            FrequencyFactorUse::Hec22);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->notes, (std::vector<std::string>{
                            "Tc 3 minutes is below 5 minutes: the intensity of 5 minutes is used",
                            "C · Cf = 0.9 × 1.25 = 1.125 is capped at 1.0"}));
}

// The factor exists for periods from the listed ones only. 15 years lies between 10 and 25 but
// gets no interpolated value, and 200 years is not given the 100-year factor; both return nothing,
// which leaves the refusal to the caller.
TEST(RationalMethod, FrequencyFactorsOfHec22) {
    const std::pair<double, std::optional<double>> cases[] = {
        {1, 1.0},  {2, 1.0},    {5, 1.0},           {10, 1.0},           {25, 1.1},
        {50, 1.2}, {100, 1.25}, {15, std::nullopt}, {200, std::nullopt}, {0, std::nullopt},
    };
    for (const auto& [years, factor] : cases) {
        EXPECT_EQ(Hec22FrequencyFactor(years), factor) << years;
    }
}

// Each case breaks one input and leaves the others valid, so the message can come from one rule
// only.
TEST(RationalMethod, RefusalsSayWhy) {
    const Rainfall noaa = test::MustRead(test::NoaaDepthInchesText());
    const Rainfall typed = test::MustRead(test::kTypedTable);
    // Starts at 10 minutes, which leaves the 5-minute floor without an intensity. A Tc of 3 is
    // raised to 5 first and then looked up, so the refusal speaks of 5 minutes and not of 3.
    const Rainfall fromTen = test::MustRead("minutes,2\n10,4.5\n30,3.1\n");
    struct Case {
        // Points at one of the rainfalls read above, which several cases share; they must stay
        // alive until the loop is done.
        const Rainfall* rainfall;
        const char* returnPeriod;
        DrainageInputs inputs;
        FrequencyFactorUse factor;
        const char* message;
    };
    // The limits tested are: C above 0 and at most 1, area above 0, Tc from 0 to 1440 minutes, and
    // a period whose whole text matches, so "25fifty" is not taken as 25. Beyond the table's last
    // duration nothing is extrapolated: 75 minutes is refused when the rows end at 60.
    const Case cases[] = {
        {&noaa,
         "25fifty",
         {0.5, Duration(10), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         "the return period \"25fifty\" is not one of the rainfall's: 1, 2, 5, 10, 25, 50, 100, "
         "200, 500 and 1000 years"},
        {&typed,
         "15",
         {0.5, Duration(10), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         "the return period \"15\" is not one of the rainfall's: 2 and 10 years"},
        {&typed,
         "",
         {0.5, Duration(10), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         "the return period \"\" is not one of the rainfall's: 2 and 10 years"},
        {&noaa,
         "200",
         {0.5, Duration(10), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         "HEC-22 gives no frequency factor for a 200-year storm (1.0 up to 10 years, 1.1 for 25, "
         "1.2 for 50, 1.25 for 100); turn the frequency factor off to use it"},
        {&noaa,
         "25",
         {0, Duration(10), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         "the runoff coefficient C, 0, is not above 0 and at most 1"},
        {&noaa,
         "25",
         {1.2, Duration(10), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         "the runoff coefficient C, 1.2, is not above 0 and at most 1"},
        {&noaa,
         "25",
         {0.5, Duration(10), DrainageArea(0)},
         FrequencyFactorUse::Hec22,
         "the drainage area, 0 acres, is not above 0"},
        {&noaa,
         "25",
         {0.5, Duration(1500), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         "Tc 1500 minutes is over 24 hours (1440 minutes), longer than the rational method is "
         "used for"},
        {&noaa,
         "25",
         {0.5, Duration(-1), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         "the time of concentration, -1, is not a number of minutes of 0 or more"},
        {&typed,
         "10",
         {0.5, Duration(75), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         "the rainfall gives no intensity for 75 minutes: its durations run from 5 minutes to 60 "
         "minutes"},
        {&fromTen,
         "2",
         {0.5, Duration(3), DrainageArea(1)},
         FrequencyFactorUse::Hec22,
         "the rainfall gives no intensity for 5 minutes: its durations run from 10 minutes to 30 "
         "minutes"},
    };
    for (const Case& c : cases) {
        const Refusable<RationalDischarge> q =
            ComputeRationalDischarge(*c.rainfall, c.returnPeriod, c.inputs, c.factor);
        ASSERT_FALSE(q) << c.message;
        EXPECT_EQ(q.Refused().Message(), c.message);
    }
    // The same 200-year storm as in the refused case. With the factor off it is computed, so the
    // rainfall itself does have that period and only the factor was lacking.
    EXPECT_TRUE(ComputeRationalDischarge(noaa, "200", {0.5, Duration(10), DrainageArea(1)},
                                         FrequencyFactorUse::Off));
    // A rainfall that no reader gave, such as one built from a damaged store.
    EXPECT_EQ(IntensityAt(Rainfall{}, 0, Duration{10}).Refused().reason,
              "the rainfall holds no intensities for that return period");
    // IntensityAt takes the period's index, not its text. An index equal to the count is the first
    // one past the end and must be refused rather than read.
    EXPECT_FALSE(IntensityAt(noaa, noaa.returnPeriods.size(), Duration{10}));
}

// At a tabulated duration the table's own value must come back unchanged. Going through logarithms
// there could alter the last bit, and the exact comparison would catch it.
TEST(RainfallIntensity, TabulatedDurationsAndTheirEndsAreExact) {
    const Rainfall rainfall = test::MustRead(test::kTypedTable);
    for (const auto& [minutes, intensity] :
         {std::pair{5.0, 7.2}, std::pair{15.0, 5.3}, std::pair{60.0, 2.7}}) {
        const auto i = RainfallIntensity(rainfall, "10", Duration{minutes});
        ASSERT_TRUE(i) << minutes;
        EXPECT_EQ(i->intensity, Intensity{intensity}) << minutes;
    }
    // Between two durations the intensity lies between theirs.
    double last = 7.2;
    // Steps of 0.5 are exact in binary, so the loop lands on 15 itself and crosses from one
    // interval to the next. It runs from 5.5 to 59.5, inside the table's range, which is why the
    // result is dereferenced directly.
    for (double minutes = 5.5; minutes < 60; minutes += 0.5) {
        const double i = RainfallIntensity(rainfall, "10", Duration{minutes})->intensity.value();
        // Compares with the step before, starting from the 5-minute value of 7.2, so a jump or
        // flat stretch where the two intervals meet would fail.
        EXPECT_LT(i, last) << minutes;
        EXPECT_GT(i, 2.7) << minutes;
        last = i;
    }
}

// The table goes on to 60 days, so the refusal just past 1440 minutes comes from the limit of the
// method and not from the data.
TEST(RainfallIntensity, TwentyFourHoursIsTheLongestTc) {
    const Rainfall rainfall = test::MustRead(test::NoaaDepthInchesText());
    const auto day = RainfallIntensity(rainfall, "10", Duration{1440});
    ASSERT_TRUE(day);
    // A depth of 4.462 in over 1440 minutes is 4.462 * 60 / 1440, or about 0.186 in/hr.
    ExpectClose(day->intensity.value(), 4.462 / 24, "24-hr depth 4.462 in");
    EXPECT_FALSE(RainfallIntensity(rainfall, "10", Duration{1441}));
    // NaN compares false with any bound, so a plain test for too large or too small would let it
    // through; it has to be refused as well.
    EXPECT_FALSE(RainfallIntensity(rainfall, "10", Duration{std::nan("")}));
}

}  // namespace
}  // namespace tessary

namespace tessary {
namespace {

// Builds the inputs from text in the way a form's fields give them, so that empty and unreadable
// entries can be tested as well as numbers. Q is left empty unless a case gives one.
SegmentInputs TypedSegment(const char* c, const char* tc, const char* area, const char* q = "") {
    SegmentFields fields;
    fields.c = c;
    fields.tc = tc;
    fields.da = area;
    fields.q = q;
    return fields.Inputs();
}

// A segment's fields as typed: what each lacks, and Q against a typed one.
TEST(SegmentDischarge, FromTheFieldsAsTyped) {
    const Refusable<Rainfall> rainfall = ReadRainfall(test::kIdfEquations, "county.csv");
    ASSERT_TRUE(rainfall);
    // Holds a pointer to the rainfall read above, which must therefore outlive it, and an index
    // into the return periods: 1 is the second, 25 years, with a factor of 1.1.
    const DesignRainfall design{&*rainfall, 1, FrequencyFactorUse::Hec22};  // 25 years

    const Refusable<RationalDischarge> q = SegmentDischarge(design, TypedSegment("0.5", "10", "5"));
    ASSERT_TRUE(q);
    // C · Cf · B / (Tc + D)^E · A with Tc + D = 10 + 12 = 22, about 17.4 cfs.
    const double byHand = 0.5 * 1.1 * 75 / std::pow(22, 0.8) * 5;
    ExpectClose(q->discharge.value(), byHand, "Q");
    // The field shows the discharge with two decimals, while the result itself keeps full
    // precision.
    EXPECT_EQ(DischargeFieldText(*q).text, FormatFixedNumber(byHand, 2).text);

    // An empty field and an unreadable one get different reasons, and the unreadable text is
    // quoted back. A comma is not taken as a decimal point, and a unit after the number is not
    // dropped. The last case reads well as a number and is refused by the range rule of the
    // computation.
    const struct {
        SegmentInputs inputs;
        const char* reason;
    } refused[] = {
        {TypedSegment("", "10", "5"), "the runoff coefficient C is empty"},
        {TypedSegment("0,5", "10", "5"), "the runoff coefficient C, \"0,5\", is not a number"},
        {TypedSegment("0.5", "", "5"), "the time of concentration Tc is empty"},
        {TypedSegment("0.5", "10 min", "5"),
         "the time of concentration Tc, \"10 min\", is not a number"},
        {TypedSegment("0.5", "10", ""), "the drainage area is empty"},
        {TypedSegment("0", "10", "5"), "the runoff coefficient C, 0, is not above 0 and at most 1"},
    };
    for (const auto& c : refused) {
        const Refusable<RationalDischarge> none = SegmentDischarge(design, c.inputs);
        ASSERT_FALSE(none) << c.reason;
        EXPECT_EQ(none.Refused().reason, c.reason);
    }
    // An area alone does not count as giving runoff inputs. Any text in Tc does, even one that is
    // no number, so such an entry can go on to be refused with its reason instead of being passed
    // over.
    EXPECT_FALSE(GivesRunoffInputs(TypedSegment("", "", "5")));
    EXPECT_TRUE(GivesRunoffInputs(TypedSegment("", "x", "5")));
}

// A difference of 4.6 % on either side is passed over in silence and one of about 18 % is told;
// the cases leave open where between them the limit lies.
TEST(SegmentDischarge, ATypedQFarFromTheComputedOneIsTold) {
    RationalDischarge computed;
    // Only the discharge is set, as the expected sentence needs nothing else from the computation.
    computed.discharge = Discharge{15.2};
    // The percentage is taken of the computed value, not the typed one: (18 - 15.2) / 15.2 is 18.4
    // %, told as 18, whereas a share of the typed 18 would round to 16.
    const struct {
        double typed;
        std::optional<std::string> told;
    } cases[] = {
        {12.5, "Q 12.5 cfs is 18 % below C·Cf·i·A = 15.2 cfs"},
        {18, "Q 18 cfs is 18 % above C·Cf·i·A = 15.2 cfs"},
        {14.5, std::nullopt},  // 4.6 % below
        {15.9, std::nullopt},  // 4.6 % above
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DischargeDifference(Discharge(c.typed), computed), c.told) << c.typed;
    }
}

}  // namespace
}  // namespace tessary
