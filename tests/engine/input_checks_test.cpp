// The remarks the segment panel shows on the fields of the segment on screen.
#include "engine/input_checks.h"

#include <gtest/gtest.h>

#include "model/number_text.h"
#include "recording_host.h"

namespace tessary {

// GoogleTest finds this by argument-dependent lookup when an expectation fails, so it stands in
// the namespace of InputCheck and not in the unnamed one below, where that lookup would miss it. A
// severity that is neither Problem nor Warning prints as advice.
void PrintTo(const InputCheck& check, std::ostream* os) {
    *os << FieldCaption(check.field)
        << (check.severity == CheckSeverity::Problem   ? " problem "
            : check.severity == CheckSeverity::Warning ? " warning "
                                                       : " advice ")
        << '"' << check.text << '"';
}

namespace {

using testing::Channel;

// Builds the second argument of CheckSegmentInputs: the comparison's assessment of one lining, and
// whether a designer chose it. The flag matters below: a lining that does not hold on the bottom
// is warned of when it is set and passed over when it is not.
std::optional<JudgedChoice> Judged(const LiningComparison& comparison, std::optional<Lining> lining,
                                   bool designers = false) {
    if (!lining) {
        return std::nullopt;
    }
    return JudgedChoice{comparison.Of(*lining), designers};
}

// Judges the fields with the lining the trial sequence itself would choose, if any; the tests of a
// designer's lining go through ChecksOfDesigners instead.
std::vector<InputCheck> Check(const SegmentFields& fields) {
    const LiningComparison comparison = CompareLinings(fields);
    return CheckSegmentInputs(fields, Judged(comparison, comparison.RunChoice()));
}

// One text put into one field of an otherwise unremarkable channel, with the complete list of
// remarks it must draw; an empty list means none.
struct FieldCase {
    InputField field;
    const char* text;
    std::vector<InputCheck> checks;
};

constexpr CheckSeverity kProblem = CheckSeverity::Problem;
constexpr CheckSeverity kAdvice = CheckSeverity::Advice;
constexpr CheckSeverity kWarning = CheckSeverity::Warning;

TEST(CheckSegmentInputs, EachFieldByItsCaption) {
    // Limits come in pairs: a slope of 0.19 passes and 0.2 draws advice, an erosion index of 30
    // passes and 31 is a problem. 1e400 is past the range of a double and so too large as a
    // number, while 1e200 still reads as one and is judged by the shear it leaves.
    const FieldCase cases[] = {
        {InputField::q, "", {{InputField::q, kProblem, "Discharge (cfs) is empty."}}},
        {InputField::q, "1O", {{InputField::q, kProblem, "Discharge (cfs) is not a number."}}},
        {InputField::q, "1e400", {{InputField::q, kProblem, "Discharge (cfs) is too large."}}},
        {InputField::q,
         "0",
         {{InputField::q, kProblem, "Discharge (cfs) must be greater than zero."}}},
        {InputField::da,
         "n/a",
         {{InputField::da, kProblem, "Discharge Area (acres) is not a number."}}},
        {InputField::da, "-1", {}},
        {InputField::s,
         "-0.01",
         {{InputField::s, kProblem, "Slope (ft/ft) must be greater than zero."}}},
        // A V-ditch.
        {InputField::b, "0", {}},
        {InputField::b, "-0.5", {{InputField::b, kProblem, "Bottom Width must not be negative."}}},
        {InputField::z1,
         "-1",
         {{InputField::z1, kProblem, "Left Side Slope must not be negative."}}},
        {InputField::z2, "0", {}},
        {InputField::s, "0.19", {}},
        {InputField::s,
         "0.2",
         {{InputField::s, kAdvice, "Slope (ft/ft) is 0.2 or more: riprap is not used."}}},
        {InputField::ei, "30", {}},
        {InputField::ei,
         "31",
         {{InputField::ei, kProblem,
           "Erosion Index leaves PSRM a permissible shear of zero or less."}}},
        {InputField::ei,
         "-10",
         {{InputField::ei, kProblem,
           "Erosion Index leaves GRASS and BTGFM a permissible shear of zero or less."}}},
        // The cubes of grass and BTGFM overflow: the comparison shows them failed.
        {InputField::ei,
         "1e200",
         {{InputField::ei, kProblem,
           "Erosion Index leaves PSRM a permissible shear of zero or less."}}},
        // A text none of its list's entries is stored as typed, with a warning;
        // letter case and blanks around it aside.
        {InputField::side, "LT", {}},
        {InputField::side, " med ", {}},
        {InputField::side,
         "4.2",
         {{InputField::side, kWarning,
           "Channel Location \"4.2\" is not in its list (RT, LT, MED); the overview and the "
           "quantities count it as \"other\"."}}},
        {InputField::side,
         "RTT",
         {{InputField::side, kWarning,
           "Channel Location \"RTT\" is not in its list (RT, LT, MED); the overview and the "
           "quantities count it as \"other\"."}}},
        {InputField::cg, "trapezoidal ", {}},
        {InputField::cg,
         "RT",
         {{InputField::cg, kWarning,
           "Channel Geometry \"RT\" is not in its list (Trapezoidal); the ditch is designed as "
           "a trapezoid."}}},
        // Calculate refuses an empty one.
        {InputField::side, "", {}},
    };
    for (const FieldCase& c : cases) {
        SegmentFields fields = Channel("10", "0.01", "2", "3", "5");
        fields.SetText(c.field, c.text);
        SCOPED_TRACE(std::string(FieldCaption(c.field)) + " '" + c.text + "'");
        std::vector<InputCheck> checks = Check(fields);
        // A steep slope also gives supercritical flow; that check has its own test.
        std::erase_if(checks, [](const InputCheck& check) {
            // Told apart by its text because it is advice on the slope, just as the remark on 0.2
            // or more is; dropping by field or severity would take that expected remark along.
            return check.text.find("supercritical") != std::string::npos;
        });
        EXPECT_EQ(checks, c.checks);
    }
}

// Order goes by field and not by severity: the advice on the slope comes ahead of the problem with
// the left side slope. The discharge is no number, so no Froude number can be had and the slope
// appears once, not twice.
TEST(CheckSegmentInputs, ChecksFollowTheFieldOrder) {
    SegmentFields fields = Channel("abc", "0.3", "2", "3", "5");
    fields.z1 = "-2";
    fields.cg = "V";
    fields.side = "R";
    std::vector<InputField> order;
    for (const InputCheck& check : Check(fields)) {
        order.push_back(check.field);
    }
    EXPECT_EQ(order, (std::vector<InputField>{InputField::q, InputField::s, InputField::z1,
                                              InputField::cg, InputField::side}));
}

// The expected texts follow the sum of the two side slopes when the bottom width is zero. 0 and 3
// make 3, and 4 and 2 make 6, so both ditches have a section; 0 and 0 as well as 2 and -2 make 0
// and have none.
TEST(CheckSegmentInputs, AVDitchNeedsItsSideSlopes) {
    const auto problems = [](const char* z1, const char* z2) {
        SegmentFields fields = Channel("10", "0.01", "0", "0", "5");
        fields.z1 = z1;
        fields.z2 = z2;
        std::vector<std::string> texts;
        for (const InputCheck& check : Check(fields)) {
            // Keeps the remarks on the bottom width alone, since a side slope of -2 also draws a
            // problem of its own.
            if (check.field == InputField::b) {
                texts.push_back(check.text);
            }
        }
        return texts;
    };
    const std::vector<std::string> none;
    EXPECT_EQ(problems("0", "3"), none);
    EXPECT_EQ(problems("4", "2"), none);
    const std::vector<std::string> noSection = {
        "Bottom Width is zero with no side slopes: the ditch has no cross-section."};
    EXPECT_EQ(problems("0", "0"), noSection);
    EXPECT_EQ(problems("2", "-2"), noSection);
}

TEST(CheckSegmentInputs, SupercriticalFlowOfTheChosenLining) {
    // The soil reinforcing mat holds this steep ditch at a Froude number of about 1.7.
    const SegmentFields steep = Channel("20", "0.05", "2", "4", "10");
    const LiningComparison comparison = CompareLinings(steep);
    ASSERT_EQ(comparison.RunChoice(), Lining::SoilReinforcingMat);
    const double froude = *comparison.Of(Lining::SoilReinforcingMat).froude;
    // The text below is built from the computed figure, which alone would accept whatever number
    // came out; this ties it to between 1.65 and 1.69.
    EXPECT_NEAR(froude, 1.67, 0.02);
    EXPECT_EQ(
        CheckSegmentInputs(steep, Judged(comparison, comparison.RunChoice())),
        (std::vector<InputCheck>{{InputField::s, kAdvice,
                                  "Slope (ft/ft) gives supercritical flow with PSRM (Froude " +
                                      FormatFixed(froude, 2) +
                                      "): check freeboard and hydraulic jumps separately."}}));

    // The grass example flows below critical, but a designer's concrete would not.
    const SegmentFields gentle = Channel("10", "0.01", "2", "3", "5");
    const LiningComparison grass = CompareLinings(gentle);
    // The same fields give no remark, one remark or none again as the judged lining goes from
    // grass to concrete to nothing: the advice hangs on the lining's flow, not on the slope alone.
    EXPECT_TRUE(CheckSegmentInputs(gentle, Judged(grass, Lining::Grass)).empty());
    ASSERT_EQ(CheckSegmentInputs(gentle, Judged(grass, Lining::Concrete)).size(), 1u);
    EXPECT_TRUE(CheckSegmentInputs(gentle, std::nullopt).empty());
}

std::vector<InputCheck> ChecksOfDesigners(Lining lining, const SegmentFields& fields) {
    // The comparison is a temporary that lives until this whole statement ends, so it outlasts the
    // check even if the judged choice refers into it.
    return CheckSegmentInputs(fields, Judged(CompareLinings(fields), lining, true));
}

// Only the flow's own checks, without the supercritical one.
std::vector<InputCheck> Without(std::vector<InputCheck> checks, InputField field) {
    // Works on its own copy of the list and drops each remark on the field, not just the
    // supercritical one; where it is used for the slope, the slopes stay below 0.2, so no other
    // advice is lost.
    std::erase_if(checks, [field](const InputCheck& c) { return c.field == field; });
    return checks;
}

TEST(CheckSegmentInputs, ADesignersLiningThatDoesNotHoldIsWarnedOf) {
    // The permissible 1.66 over the bottom shear of 2.31 gives the safety factor 0.72; below 1 the
    // lining does not hold.
    const SegmentFields grassFails = Channel("50", "0.02", "2", "3", "5");
    EXPECT_EQ(Without(ChecksOfDesigners(Lining::Grass, grassFails), InputField::s),
              (std::vector<InputCheck>{
                  {InputField::lining, kWarning,
                   "The designer's lining GRASS does not hold here: bottom shear 2.31 "
                   "lb/ft\u00B2 exceeds the permissible 1.66 lb/ft\u00B2, safety factor 0.72."}}));
    // The trial sequence never stores a lining that does not hold.
    const LiningComparison comparison = CompareLinings(grassFails);
    EXPECT_TRUE(
        Without(CheckSegmentInputs(grassFails, Judged(comparison, Lining::Grass)), InputField::s)
            .empty());

    // The stone needed decides here: 0.573 over 0.712 is 0.80 for RRTP3, whereas 1.078 over 0.712
    // is about 1.51 for RRTP1, which is why the larger gradation draws no warning on the same
    // ditch.
    const SegmentFields tp3Fails = Channel("50", "0.05", "2", "3", "5");
    EXPECT_EQ(Without(ChecksOfDesigners(Lining::RiprapTp3, tp3Fails), InputField::s),
              (std::vector<InputCheck>{
                  {InputField::lining, kWarning,
                   "The designer's lining RRTP3 does not hold here: the flow needs stone of D50 "
                   "0.712 ft, which RRTP3 (up to 0.573 ft) does not hold, safety factor 0.80."}}));
    EXPECT_TRUE(Without(ChecksOfDesigners(Lining::RiprapTp1, tp3Fails), InputField::s).empty());

    // The designer's check does not read the erosion index; the comparison of grass needs it.
    const SegmentFields noIndex = Channel("10", "0.01", "2", "3", "x");
    EXPECT_EQ(Without(ChecksOfDesigners(Lining::Grass, noIndex), InputField::ei),
              (std::vector<InputCheck>{
                  {InputField::lining, kWarning,
                   "The designer's lining GRASS is not shown to hold here: its computation "
                   "failed."}}));
}

TEST(CheckSegmentInputs, ASideThatDoesNotHoldTheLiningOfTheBottomIsWarnedOf) {
    // A V-ditch of 2:1 sides whose riprap TP1 holds on the bottom.
    SegmentFields vDitch = Channel("40", "0.05", "0", "2", "10");
    const LiningComparison comparison = CompareLinings(vDitch);
    ASSERT_EQ(comparison.RunChoice(), Lining::RiprapTp1);
    const std::string needs =
        " does not hold RRTP1: the side needs stone of D50 1.084 ft, which RRTP1 (below 1.078 "
        "ft) does not hold (K1 0.80, K2 0.74), safety factor 0.99.";
    // Check passes the run's own choice, so a side is warned of without a designer's mark, unlike
    // a bottom that does not hold. Both sides are 2:1 and share one text, with 1.078 over 1.084
    // giving 0.99.
    EXPECT_EQ(Without(Check(vDitch), InputField::s),
              (std::vector<InputCheck>{{InputField::z1, kWarning, "Left Side Slope" + needs},
                                       {InputField::z2, kWarning, "Right Side Slope" + needs}}));

    // A 1:1 side is steeper than the stone stands.
    SegmentFields oneToOne = Channel("50", "0.05", "2", "3", "5");
    oneToOne.z1 = "1";
    const LiningComparison steeper = CompareLinings(oneToOne);
    // Makes sure the bottom holds; otherwise the sides would not be judged on their own, as the
    // last expectation of this test shows.
    ASSERT_EQ(steeper.Of(Lining::RiprapTp1).verdict, LiningVerdict::Stable);
    const std::vector<InputCheck> steep =
        Without(CheckSegmentInputs(oneToOne, Judged(steeper, Lining::RiprapTp1)), InputField::s);
    ASSERT_FALSE(steep.empty());
    EXPECT_EQ(steep[0], (InputCheck{InputField::z1, kWarning,
                                    "Left Side Slope does not hold RRTP1: the side is steeper "
                                    "than the stone's angle of repose, so no stone stands on it "
                                    "(K1 0.77)."}));

    // A lining the bottom does not hold is warned of as such, not side by side.
    EXPECT_EQ(Without(ChecksOfDesigners(Lining::RiprapTp3, vDitch), InputField::s).size(), 1u);
}

TEST(ReturnPeriodNote, OnlyAWholeNumberOfYearsGoesUnremarked) {
    for (const char* years : {"25", "100", " 50 ", "010"}) {
        EXPECT_EQ(ReturnPeriodNote(years), std::nullopt) << years;
    }
    // 1e2 is refused although it equals 100: an exponent, a point, a minus sign or a unit each
    // disqualifies the text, and so do zero and an empty one.
    for (const char* text : {"25fifty", "2.5", "0", "", "-25", "1e2", "25 years"}) {
        EXPECT_EQ(ReturnPeriodNote(text),
                  "Design Return Period (years) \"" + std::string(text) +
                      "\" is not a whole number of years; the report prints it as typed.")
            << text;
    }
}

}  // namespace
}  // namespace tessary
