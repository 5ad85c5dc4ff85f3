// The lining trials one at a time, against the worked examples of the design
// method, and their reaction to a computation that fails.
#include <gtest/gtest.h>

#include "engine/hydraulics.h"
#include "engine/lining_catalogue.h"
#include "engine/lining_trials.h"
#include "engine/messages.h"
#include "engine/riprap_gradation.h"
#include "engine/roughness.h"
#include "recording_host.h"

namespace tessary {
namespace {

using testing::Channel;
using testing::Lines;
using testing::RecordingHost;

// Runs one trial on a channel, as the design run calls it.
struct TrialRun {
    // Parses the typed fields once, in the initializer; a field that is no number fails nothing
    // here but later, inside the trial.
    explicit TrialRun(const SegmentFields& fields) : inputs(ChannelInputs::FromFields(fields)) {}
    // Bundles the members into the context the trial works on. The trial writes its outcome into
    // this object's result, log and host, where the test reads them after the call.
    void Run(void (*trial)(const TrialContext&)) { trial(TrialContext{inputs, result, log, host}); }

    ChannelInputs inputs;
    DesignResult result;
    // Text that is already there before the trial, so a test sees that the trial appends to the
    // log and does not replace it.
    std::string log = "Checking";
    RecordingHost host;
};

TEST(Hydraulics, GrassWorkedExample) {
    const ChannelInputs in = ChannelInputs::FromFields(Channel("10", "0.01", "2", "3", "5"));
    EXPECT_NEAR(StartDepth(in), 1.35, 0.005);

    std::vector<double> depths;
    DesignResult progress;
    // The solver asks this callback for n at each trial depth, so recording d here exposes the
    // path of the iteration as well as its end.
    const NormalDepth depth = SolveNormalDepth(
        in,
        [&](double d, double R, double) {
            depths.push_back(d);
            return GrassRoughness(R, 0.01);
        },
        progress);
    // Fatal on purpose: the next line reads depths[1], which does not exist if the solver asked
    // only once.
    ASSERT_GE(depths.size(), 2u);
    EXPECT_DOUBLE_EQ(depths[1], 1.5 * depths[0]);  // the first step is always -d0/2
    EXPECT_NEAR(depth.d, 1.28, 0.005);
    EXPECT_NEAR(depth.n, 0.0902, 0.00005);
    EXPECT_NEAR(MeanVelocity(depth.R, depth.n, in), 1.35, 0.005);
    // 0.796 is 62.4 x 0.01 x 1.276, the slope times the unrounded depth that shows as 1.28 above.
    // It stays under the 1.66 that grass permits at erosion index 5.
    EXPECT_NEAR(BottomShear(depth.d, in), 0.796, 0.001);
    EXPECT_NEAR(GrassPermissibleShear(5), 1.66, 0.005);
    // The stopping pass does not move the depth.
    EXPECT_EQ(progress.Dn.value(), depth.d);
    EXPECT_EQ(progress.n, depth.n);
}

TEST(Hydraulics, SectionFollowsTheTrapezoid) {
    // With b = 2, both sides 3:1 and a depth of 2, the area is 4 + 6 x 2 = 16, the wetted
    // perimeter 2 + 2 x 3.162 x 2 = 14.65 and R about 1.09.
    const ChannelInputs in = ChannelInputs::FromFields(Channel("10", "0.01", "2", "3", "5"));
    const SectionProperties s = SectionAt(2, in);
    EXPECT_DOUBLE_EQ(s.A, 2 * 2 + (3 + 3) * (2 * (2 * 0.5)));
    EXPECT_DOUBLE_EQ(s.P, 2 + (std::sqrt(10.0) + std::sqrt(10.0)) * 2);
    EXPECT_DOUBLE_EQ(s.R, s.A / s.P);
}

TEST(Hydraulics, PermissibleShearsAtZeroErosionIndex) {
    EXPECT_DOUBLE_EQ(GrassPermissibleShear(0), 3.638528);
    // At the same erosion index the mat must take more shear than grass, 2.34 against 1.66;
    // otherwise trying it after grass would gain nothing.
    EXPECT_GT(GlassFiberMatPermissibleShear(5), GrassPermissibleShear(5));
    EXPECT_NEAR(GlassFiberMatPermissibleShear(5), 2.34, 0.005);
    EXPECT_NEAR(SoilReinforcingMatPermissibleShear(10), 3.47, 0.005);
}

// The second argument is the n set by an earlier pass. Below 0.5 the depth sets 0.015 and above
// 2.0 it sets 0.013; from 0.5 to 2.0, both limits included, the earlier value stays, and that is 0
// if none was set yet.
TEST(Roughness, ConcreteCarriesTheLastSetValueThroughTheBand) {
    EXPECT_EQ(ConcreteRoughness(0.3, 0), 0.015);
    EXPECT_EQ(ConcreteRoughness(2.5, 0), 0.013);
    EXPECT_EQ(ConcreteRoughness(0.5, 0.013), 0.013);
    EXPECT_EQ(ConcreteRoughness(2.0, 0.015), 0.015);
    EXPECT_EQ(ConcreteRoughness(1.0, 0), 0);
    EXPECT_EQ(ConcreteRoughness(-1.0, 0.015), 0.015);
}

TEST(Roughness, RiprapSizesTheStoneFromTheShear) {
    const RiprapRoughnessResult r = RiprapRoughness(0.665, 0.5, 0.05);
    // 0.05 x (62.4 x 0.665) / 5 gives 0.415, the stone of the first riprap example below.
    EXPECT_DOUBLE_EQ(r.D50, 0.05 * (62.4 * 0.665) / 5);
    const double k = r.D50 / 12;
    // 0.4342945 is 1 / ln 10 and turns the natural logarithm into a base ten one: 0.5 / k is about
    // 14.5, so L is about 1.16.
    const double L = std::log(0.5 / k) * 0.4342945;
    EXPECT_DOUBLE_EQ(r.n,
                     (std::pow(k, 0.167) * std::pow(0.5 / k, 0.1667)) / ((2.25 + 5.23 * L) * 3.82));
}

TEST(GrassTrial, RejectionAppendsOnlyDone) {
    TrialRun run(Channel("50", "0.02", "2", "3", "5"));
    run.Run(GrassTrial);
    // An empty Type is how a trial reports that its lining does not hold; the sequence then has to
    // try the next one.
    EXPECT_EQ(run.result.Type, "");
    EXPECT_EQ(run.log, Lines({"Checking", "Done!"}));
    EXPECT_EQ(run.host.logsAtSteps.size(), 2u);
    EXPECT_GT(run.result.Dn.value(), 1.0);  // the grass values stay until the next trial
}

// Channel gives both sides the same slope, so a channel with unequal sides is made by overwriting
// them here.
SegmentFields WithSideSlopes(SegmentFields f, std::string z1, std::string z2) {
    f.z1 = std::move(z1);
    f.z2 = std::move(z2);
    return f;
}

// Grass is assumed with nothing computed, wherever the computation failed:
// before the start depth, in an iteration that wandered off to a negative n
// or depth, or at the erosion index after the depth was known.
TEST(GrassTrial, AFailedComputationIsAssumedGrassWithNothingComputed) {
    // The last case gets as far as a solved depth before the erosion index fails, so it shows that
    // figures already found are cleared as well.
    const std::pair<const char*, SegmentFields> cases[] = {
        {"no width at all", Channel("10", "0.01", "0", "0", "5")},
        {"n turns negative",
         WithSideSlopes(Channel("1.27", "0.012", "7.7", "", "9.6"), "4.8", "3.7")},
        {"flat slope, small discharge", Channel("0.1", "0.0001", "2", "3", "5")},
        {"erosion index no number", Channel("10", "0.01", "2", "3", "x")},
    };
    for (const auto& [name, fields] : cases) {
        SCOPED_TRACE(name);
        TrialRun run(fields);
        run.Run(GrassTrial);
        EXPECT_EQ(run.result.Type, "*Grass");
        EXPECT_EQ(run.log, Lines({"Checking", kGrassAssumedMessage}));
        // Fatal, since the next check reads the first message.
        ASSERT_EQ(run.host.messages.size(), 1u);
        EXPECT_EQ(run.host.messages[0],
                  (Notification{std::string(kGrassAssumedMessage), Severity::Note}));
        EXPECT_EQ(run.result.n, 0);
        EXPECT_EQ(run.result.Dn.value(), 0);
        EXPECT_EQ(run.result.v.value(), 0);
        EXPECT_EQ(run.result.Dp.value(), 0);
        EXPECT_EQ(run.result.D50.value(), 0);
    }
}

// An empty type marks a channel whose stone is too large for both gradations; its block is empty
// too, because a rejected trial logs no figures.
struct RiprapCase {
    const char* q;
    const char* s;
    const char* z;
    double D50;
    const char* type;
    const char* block;  // the lines after "Done!"
};

TEST(RiprapTrial, WorkedExamples) {
    const RiprapCase cases[] = {
        {"20", "0.05", "4", 0.415, "RRTP3",
         "\r\nRoughness Coefficient: 0.029\r\nVelocity: 6.45\r\nDepth: 0.7\r\nDepth of Protection: "
         "1.2\r\nD50: 0.415\r\nType of Protection Recommended: RRTP3\r\n"},
        {"50", "0.05", "3", 0.712, "RRTP1",
         "\r\nRoughness Coefficient: 0.032\r\nVelocity: 8.08\r\nDepth: 1.1\r\nDepth of Protection: "
         "1.6\r\nD50: 0.712\r\nType of Protection Recommended: RRTP1\r\n"},
        {"50", "0.1", "3", 1.34, "", ""},
    };
    for (const RiprapCase& c : cases) {
        TrialRun run(Channel(c.q, c.s, "2", c.z, "5"));
        run.Run(RiprapTrial);
        // 0.415 lies within the 0.573 limit of RRTP3, 0.712 lies between 0.573 and 1.078 and takes
        // RRTP1, and 1.34 is over both.
        EXPECT_NEAR(run.result.D50.value(), c.D50, 0.005) << c.q << ' ' << c.s;
        EXPECT_EQ(run.result.Type, c.type);
        EXPECT_EQ(run.log, Lines({"Checking", "Done!"}) + c.block);
        // An accepted trial pauses twice, a rejected one once.
        EXPECT_EQ(run.host.logsAtSteps.size(), std::string(c.type).empty() ? 1u : 2u);
    }
}

// GradationFor returns null when no gradation is large enough; the empty text stands for that, as
// it does in a result's Type.
std::string_view TrialGradation(double D50) {
    const LiningDescriptor* gradation = GradationFor(D50);
    return gradation != nullptr ? gradation->storedType : "";
}

// 0.573 still belongs to the smaller stone, while 1.078 is already too large for the bigger one.
// The nextafter calls take the nearest double on the other side, so swapping < and <= at a limit
// fails here.
TEST(RiprapTrial, GradationBandsAtTheirLimits) {
    EXPECT_EQ(TrialGradation(0.573), "RRTP3");
    EXPECT_EQ(TrialGradation(std::nextafter(0.573, 1.0)), "RRTP1");
    EXPECT_EQ(TrialGradation(std::nextafter(1.078, 0.0)), "RRTP1");
    EXPECT_EQ(TrialGradation(1.078), "");
}

struct ConcreteCase {
    const char* q;
    const char* s;
    const char* z;
    double depth;
    double n;
    const char* v;
    const char* dn;
    const char* dp;
};

TEST(ConcreteTrial, WorkedExamples) {
    // The depths 0.515 and 0.937 both lie in the band from 0.5 to 2.0, yet end with n 0.015 and
    // 0.013: within the band n is what an earlier pass set, so it depends on the path of the
    // iteration.
    const ConcreteCase cases[] = {
        {"20", "0.05", "4", 0.488, 0.015, "10.3", "0.5", "1.0"},
        {"10", "0.01", "4", 0.515, 0.015, "4.78", "0.5", "1.0"},
        {"50", "0.02", "3", 0.937, 0.013, "11.1", "0.9", "1.4"},
    };
    for (const ConcreteCase& c : cases) {
        TrialRun run(Channel(c.q, c.s, "2", c.z, "5"));
        // A stone size left over as if from a riprap trial; concrete has to clear it, which the
        // D50 check below confirms.
        run.result.D50 = Length(0.4);
        run.Run(ConcreteTrial);
        EXPECT_EQ(run.result.Type, "CONC");
        EXPECT_NEAR(run.result.Dn.value(), c.depth, 0.0005) << c.q;
        EXPECT_EQ(run.result.n, c.n) << c.q;
        EXPECT_EQ(run.result.D50.value(), 0);
        const std::string block = run.log.substr(run.log.find("Velocity: "));
        // rfind with position 0 tests only the start of the block, so the velocity may be followed
        // by further text.
        EXPECT_EQ(block.rfind(std::string("Velocity: ") + c.v, 0), 0u) << block;
        // The depth of protection is 0.5 above the unrounded depth: 0.937 gives 1.437, shown as
        // 1.4.
        EXPECT_NE(run.log.find(std::string("Depth: ") + c.dn + "\r\nDepth of Protection: " + c.dp +
                               "\r\nType of Protection Recommended: Concrete Ditch Paving\r\n"),
                  std::string::npos)
            << run.log;
    }
}

// A failure inside a mat or riprap trial means the lining was not shown to
// hold; the sequence goes on without a message box.
TEST(FailedTrial, MatsAndRiprapLogTheFailureAndGoOn) {
    // All three share one signature, so one loop can hold them to the same rule.
    for (void (*trial)(const TrialContext&) :
         {GlassFiberMatTrial, SoilReinforcingMatTrial, RiprapTrial}) {
        TrialRun run(Channel("10", "0.01", "0", "0", "5"));
        run.result.Type = "";
        run.Run(trial);
        EXPECT_EQ(run.result.Type, "");
        EXPECT_EQ(run.log, Lines({"Checking", kComputationFailedMessage}));
        EXPECT_TRUE(run.host.messages.empty());
    }
}

// Unlike the mats and riprap, a failed concrete trial does notify, with a warning, and leaves Type
// empty so that the row claims no lining.
TEST(FailedTrial, ConcreteWarnsThatNoLiningWasComputed) {
    TrialRun run(Channel("10", "0.01", "0", "0", "5"));
    run.result.Type = "";
    run.Run(ConcreteTrial);
    EXPECT_EQ(run.result.Type, "");
    EXPECT_EQ(run.log, Lines({"Checking", kNoLiningMessage}));
    ASSERT_EQ(run.host.messages.size(), 1u);
    EXPECT_EQ(run.host.messages[0],
              (Notification{std::string(kNoLiningMessage), Severity::Warning}));
}

}  // namespace
}  // namespace tessary
