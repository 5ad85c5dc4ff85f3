// Every lining of a segment evaluated on its own: it must give what each
// trial computes, bit for bit, and agree with the outcome of the design run.
#include "engine/lining_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "engine/design_run.h"
#include "engine/lining_trials.h"
#include "engine/stored_type.h"
#include "recording_host.h"
#include "support/segment_generator.h"

namespace tessary {
namespace {

// Taken from the descriptor table, so a lining added there is covered by the loops below without a
// change here.
std::vector<Lining> LiningsInOrder() {
    std::vector<Lining> linings;
    for (const LiningDescriptor& d : Linings()) {
        linings.push_back(d.lining);
    }
    return linings;
}

using test::SegmentGenerator;
using testing::Channel;
using testing::RecordingHost;

using Trial = void (*)(const TrialContext&);

// Ties one lining's trial to the assessment that must match it. RiprapTrial tries both gradations
// in one go, so for "TP3 too small" it leaves RRTP1 in Type while the verdict asked for, that of
// RRTP3, is Unstable; an empty trialType means that the trial found nothing that holds.
struct WorkedCase {
    const char* name;
    SegmentFields fields;
    Lining lining;
    Trial trial;
    const char* trialType;  // what the trial leaves in Type
    LiningVerdict verdict;
    // Zero where no depth is pinned; the figures are then compared with the trial's alone.
    double depth;  // the worked example's depth, to a few digits
};

// The worked examples of the lining trials, each lining's trial run on its own.
const WorkedCase kWorkedCases[] = {
    {"grass holds", Channel("10", "0.01", "2", "3", "5"), Lining::Grass, GrassTrial, "Grass",
     LiningVerdict::Stable, 1.28},
    {"grass fails by shear", Channel("50", "0.02", "2", "3", "5"), Lining::Grass, GrassTrial, "",
     LiningVerdict::Unstable, 0.0},
    {"BTGFM holds", Channel("50", "0.02", "2", "3", "5"), Lining::GlassFiberMat, GlassFiberMatTrial,
     "BTGFM", LiningVerdict::Stable, 1.20},
    {"BTGFM fails by shear", Channel("20", "0.05", "2", "4", "10"), Lining::GlassFiberMat,
     GlassFiberMatTrial, "", LiningVerdict::Unstable, 0.0},
    {"PSRM holds", Channel("20", "0.05", "2", "4", "10"), Lining::SoilReinforcingMat,
     SoilReinforcingMatTrial, "PSRM", LiningVerdict::Stable, 0.68},
    {"TP3 holds", Channel("20", "0.05", "2", "4", "5"), Lining::RiprapTp3, RiprapTrial, "RRTP3",
     LiningVerdict::Stable, 0.665},
    {"TP3 too small", Channel("50", "0.05", "2", "3", "5"), Lining::RiprapTp3, RiprapTrial, "RRTP1",
     LiningVerdict::Unstable, 1.14},
    {"TP1 holds", Channel("50", "0.05", "2", "3", "5"), Lining::RiprapTp1, RiprapTrial, "RRTP1",
     LiningVerdict::Stable, 1.14},
    {"TP1 too small", Channel("50", "0.1", "2", "3", "5"), Lining::RiprapTp1, RiprapTrial, "",
     LiningVerdict::Unstable, 1.08},
    {"concrete shallow", Channel("20", "0.05", "2", "4", "5"), Lining::Concrete, ConcreteTrial,
     "CONC", LiningVerdict::Stable, 0.488},
    {"concrete carried n", Channel("10", "0.01", "2", "4", "5"), Lining::Concrete, ConcreteTrial,
     "CONC", LiningVerdict::Stable, 0.515},
    {"concrete deep", Channel("50", "0.02", "2", "3", "5"), Lining::Concrete, ConcreteTrial, "CONC",
     LiningVerdict::Stable, 0.937},
};

TEST(CompareLinings, MatchesEachTrialBitForBit) {
    for (const WorkedCase& c : kWorkedCases) {
        SCOPED_TRACE(c.name);
        const ChannelInputs inputs = ChannelInputs::FromFields(c.fields);
        DesignResult trial;
        std::string log;
        RecordingHost host;
        c.trial(TrialContext{inputs, trial, log, host});
        ASSERT_EQ(trial.Type, c.trialType);

        // Copied into a named value because the comparison itself is a temporary and is gone once
        // this statement ends.
        const LiningAssessment a = CompareLinings(c.fields).Of(c.lining);
        EXPECT_EQ(a.verdict, c.verdict);
        // Exact equality of floating-point figures: the comparison must do its arithmetic in the
        // same order as the trial, since a regrouped product can differ in its last bit. The
        // failing cases are held to it too.
        EXPECT_EQ(a.n, trial.n);
        EXPECT_EQ(a.normalDepth, trial.Dn);
        EXPECT_EQ(a.velocity, trial.v);
        EXPECT_EQ(a.protectionDepth, trial.Dp);
        if (c.lining == Lining::RiprapTp3 || c.lining == Lining::RiprapTp1) {
            EXPECT_EQ(a.d50, trial.D50);
        } else {
            EXPECT_EQ(a.d50, std::nullopt);
        }
        if (c.depth > 0) {
            EXPECT_NEAR(a.normalDepth->value(), c.depth, 0.01);
        }
    }
}

TEST(CompareLinings, GrassWorkedExampleInFull) {
    const LiningAssessment a =
        CompareLinings(Channel("10", "0.01", "2", "3", "5")).Of(Lining::Grass);
    const double d = a.normalDepth->value();
    // Bottom width 2 times the depth plus two triangles of slope 3 each. At a depth of about 1.28
    // this is 2.56 + 4.92 = 7.48 of area, and the top width is 2 + 7.68 = 9.68.
    EXPECT_DOUBLE_EQ(a.flowArea->value(), 2 * d + 6 * (d * (d * 0.5)));
    EXPECT_DOUBLE_EQ(a.topWidth->value(), 2 + 6 * d);
    EXPECT_DOUBLE_EQ(*a.froude, a.velocity->value() /
                                    std::sqrt(32.2 * a.flowArea->value() / a.topWidth->value()));
    EXPECT_LT(*a.froude, 1);
    // Slope times depth times 62.4, grouped as written because the comparison is exact; 0.01 times
    // 1.276 times 62.4 is about 0.796. The permissible shear of about 1.66 over that gives the
    // factor 2.09 below.
    EXPECT_EQ(a.bottomShear->value(), 0.01 * (d * 62.4));
    EXPECT_NEAR(a.bottomShear->value(), 0.796, 0.001);
    EXPECT_EQ(a.permissibleShear->value(), GrassPermissibleShear(5));
    EXPECT_DOUBLE_EQ(*a.safetyFactor, a.permissibleShear->value() / a.bottomShear->value());
    EXPECT_NEAR(*a.safetyFactor, 2.09, 0.01);
}

TEST(CompareLinings, EachLiningShowsOnlyWhatAppliesToIt) {
    const LiningComparison c = CompareLinings(Channel("50", "0.05", "2", "3", "5"));
    const LiningAssessment& tp3 = c.Of(Lining::RiprapTp3);
    const LiningAssessment& tp1 = c.Of(Lining::RiprapTp1);
    // One iteration serves both gradations; each judges the stone by its own size.
    EXPECT_EQ(tp3.normalDepth, tp1.normalDepth);
    EXPECT_EQ(tp3.d50, tp1.d50);
    // The factor is the size limit of the gradation over the stone needed, here about 0.712: 0.80
    // for RRTP3 and 1.51 for RRTP1.
    EXPECT_DOUBLE_EQ(*tp3.safetyFactor, 0.573 / tp3.d50->value());
    EXPECT_DOUBLE_EQ(*tp1.safetyFactor, 1.078 / tp1.d50->value());
    // Riprap is judged by stone size, so no permissible shear is given, though the bottom shear
    // still is.
    EXPECT_EQ(tp3.permissibleShear, std::nullopt);
    EXPECT_TRUE(tp3.bottomShear.has_value());

    const LiningAssessment& conc = c.Of(Lining::Concrete);
    EXPECT_EQ(conc.verdict, LiningVerdict::Stable);
    EXPECT_EQ(conc.permissibleShear, std::nullopt);
    // Concrete is Stable without a safety factor, so code that shows a factor must not take the
    // verdict as proof that there is one.
    EXPECT_EQ(conc.safetyFactor, std::nullopt);
    EXPECT_EQ(conc.d50, std::nullopt);
    EXPECT_TRUE(conc.froude.has_value());

    for (const Lining lining : LiningsInOrder()) {
        EXPECT_EQ(c.Of(lining).lining, lining);
    }
}

// A verdict with no figures at all.
LiningAssessment Bare(Lining lining, LiningVerdict verdict) {
    // The figures stay as default-constructed, so equality with this value also demands that the
    // comparison has set none.
    LiningAssessment a;
    a.lining = lining;
    a.verdict = verdict;
    return a;
}

TEST(CompareLinings, RiprapIsNotUsedFromASlopeOfTwoTenths) {
    // The limit itself, 0.2, is already excluded, and the whole assessment is compared, so no
    // figure may be filled in. Just below it, at 0.19999, riprap is still judged.
    EXPECT_EQ(CompareLinings(Channel("50", "0.2", "2", "3", "5")).Of(Lining::RiprapTp3),
              Bare(Lining::RiprapTp3, LiningVerdict::NotUsed));
    EXPECT_EQ(CompareLinings(Channel("50", "0.2", "2", "3", "5")).Of(Lining::RiprapTp1).verdict,
              LiningVerdict::NotUsed);
    EXPECT_NE(CompareLinings(Channel("50", "0.19999", "2", "3", "5")).Of(Lining::RiprapTp3).verdict,
              LiningVerdict::NotUsed);
}

TEST(CompareLinings, FailedComputationShowsNoFigures) {
    // Neither bottom nor sides: no start depth, every lining fails, as grass does in the run.
    const LiningComparison c = CompareLinings(Channel("10", "0.01", "0", "0", "5"));
    for (const LiningAssessment& a : c.linings) {
        EXPECT_EQ(a, Bare(a.lining, LiningVerdict::Failed));
    }
    EXPECT_EQ(c.RunChoice(), std::nullopt);
    // An erosion index that is not a number fails grass and the mats only;
    // the run then assumes grass whatever else would hold.
    const LiningComparison noIndex = CompareLinings(Channel("10", "0.01", "2", "3", "x"));
    for (const Lining lining : {Lining::Grass, Lining::GlassFiberMat, Lining::SoilReinforcingMat}) {
        EXPECT_EQ(noIndex.Of(lining).verdict, LiningVerdict::Failed);
    }
    EXPECT_EQ(noIndex.Of(Lining::RiprapTp3).verdict, LiningVerdict::Stable);
    // Grass that failed to compute ends the choice, whereas grass that is merely Unstable lets the
    // run go on to the next lining; RRTP3 being Stable makes no difference here.
    EXPECT_EQ(noIndex.RunChoice(), std::nullopt);
}

// The Type the run stores when a lining is the first that holds.
std::string StoredType(Lining lining) {
    // Grass is the odd one out: its code is GRASS, but the run stores it as Grass.
    return lining == Lining::Grass ? "Grass" : std::string(LiningCode(lining));
}

TEST(CompareLinings, AgreesWithTheDesignRunOnGeneratedSegments) {
    SegmentGenerator generator(20240610);
    std::map<std::string, int> outcomes;
    for (int i = 0; i < 4000; ++i) {
        const SegmentFields fields = generator.Next();
        SCOPED_TRACE(::testing::Message()
                     << "q=" << fields.q << " s=" << fields.s << " b=" << fields.b
                     << " z1=" << fields.z1 << " z2=" << fields.z2 << " ei=" << fields.ei);
        RecordingHost host;
        DesignRequest request;
        request.fields = fields;
        const DesignRunResult run = RunDesign(request, host);
        // Computed before the run's outcome is looked at, so the comparison must also cope with
        // segments whose fields are empty or refused, though its answer is not checked for them.
        const LiningComparison comparison = CompareLinings(fields);
        if (run.outcome == DesignOutcome::EmptyField) {
            ++outcomes["empty field"];
            continue;
        }
        if (run.outcome == DesignOutcome::RefusedNumber) {
            ++outcomes["refused"];
            continue;
        }

        const std::optional<Lining> choice = comparison.RunChoice();
        // Must come ahead of the search for the first stable lining: with grass failed, a later
        // lining may well be Stable, yet the run stores *Grass and the comparison names no choice.
        if (comparison.Of(Lining::Grass).verdict == LiningVerdict::Failed) {
            ASSERT_TRUE(run.row);
            EXPECT_EQ(run.row->Type.Text(), "*Grass");
            EXPECT_EQ(choice, std::nullopt);
            ++outcomes["*Grass"];
            continue;
        }
        // Points into the comparison of this round and is used only within it. The linings stand
        // in the order in which the run tries them, so the first Stable one is what must be
        // stored: with grass Unstable and BTGFM Stable, that is BTGFM, whatever riprap would do.
        const LiningAssessment* first = nullptr;
        for (const LiningAssessment& a : comparison.linings) {
            if (a.verdict == LiningVerdict::Stable) {
                first = &a;
                break;
            }
        }
        if (!first) {
            // Concrete failed: the run stores nothing.
            EXPECT_EQ(comparison.Of(Lining::Concrete).verdict, LiningVerdict::Failed);
            EXPECT_EQ(run.outcome, DesignOutcome::NoLining);
            EXPECT_FALSE(run.row);
            EXPECT_EQ(choice, std::nullopt);
            ++outcomes["nothing stored"];
            continue;
        }
        ASSERT_EQ(run.outcome, DesignOutcome::Stored);
        EXPECT_EQ(run.row->Type.Text(), StoredType(first->lining));
        EXPECT_EQ(choice, first->lining);
        // The stored lining's numbers are the comparison's, bit for bit.
        EXPECT_EQ(run.result.n, first->n);
        EXPECT_EQ(run.result.Dn, first->normalDepth);
        EXPECT_EQ(run.result.v, first->velocity);
        EXPECT_EQ(run.result.Dp, first->protectionDepth);
        // Without stone the run leaves D50 at zero while the assessment leaves it unset; value_or
        // brings the two together.
        EXPECT_EQ(run.result.D50, first->d50.value_or(Length(0)));
        ++outcomes[run.row->Type.Text()];
    }
    // Every outcome the run knows occurs among the generated segments.
    for (const char* outcome : {"Grass", "BTGFM", "PSRM", "RRTP3", "RRTP1", "CONC", "*Grass",
                                "nothing stored", "empty field", "refused"}) {
        // Guards against branches above that are never reached. Indexing the map adds a missing
        // outcome with a count of zero, so one that did not occur fails here.
        EXPECT_GT(outcomes[outcome], 0) << outcome;
    }
}

TEST(AssessLining, IsTheComparisonsLiningBitForBit) {
    SegmentGenerator generator(20261216);
    int computed = 0;
    for (int i = 0; i < 3000; ++i) {
        const SegmentFields fields = generator.Next();
        const LiningComparison comparison = CompareLinings(fields);
        for (const Lining lining : LiningsInOrder()) {
            SCOPED_TRACE(::testing::Message()
                         << LiningCode(lining) << " q=" << fields.q << " s=" << fields.s
                         << " b=" << fields.b << " z1=" << fields.z1 << " z2=" << fields.z2
                         << " ei=" << fields.ei);
            // A lining assessed alone must equal the one computed among the others, so no figure
            // may depend on which linings came before it.
            const LiningAssessment alone = AssessLining(lining, fields);
            ASSERT_EQ(alone, comparison.Of(lining));
            // Two failed assessments without figures would be equal too, so those with a depth are
            // counted; the bound of 12000 asks for more than four linings a segment on average.
            computed += alone.normalDepth ? 1 : 0;
        }
    }
    // Most segments are ditches that every lining can be computed for.
    EXPECT_GT(computed, 3000 * 4);
}

// Ditches of erosion indexes where the mats give way to riprap now and then.
SegmentFields ErodibleDitch(std::mt19937& random) {
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    // Discharge is drawn evenly in its logarithm, so 3 to 30, 30 to 300 and 300 to 3000 come up
    // equally often. The slope ends below 0.2, from where riprap is not used, and the side slopes
    // are left empty to be drawn one by one below.
    SegmentFields f =
        Channel(test::ShortestText(std::exp(uniform(std::log(3.0), std::log(3000.0)))),
                test::ShortestText(uniform(0.005, 0.199)), test::ShortestText(uniform(0, 11)), "",
                test::ShortestText(uniform(4.5, 12.7)));
    f.z1 = test::ShortestText(uniform(0.5, 6));
    f.z2 = test::ShortestText(uniform(0.5, 6));
    return f;
}

// A designed row's figures come from its run's numbers, or anew for a
// designer's riprap; a stored row's from its texts. Either way they are the
// comparison's figures of the stored lining, whoever chose it.
TEST(AssessDesignedRow, IsTheComparisonsFiguresOfTheStoredLining) {
    SegmentGenerator generator(20261217);
    std::mt19937 erodible(20261218);
    // The empty entry stands for the trial sequence, the others for a lining set by a designer.
    const std::string_view designersLinings[] = {"",      "GRASS", "BTGFM", "PSRM",
                                                 "RRTP3", "RRTP1", "CONC"};
    std::map<std::string, int> checked;
    for (int i = 0; i < 3000; ++i) {
        DesignRequest request;
        request.fields = i % 2 == 0 ? generator.Next() : ErodibleDitch(erodible);
        for (const std::string_view lining : designersLinings) {
            request.designerMode = !lining.empty();
            request.fields.lining = lining.empty() ? "GRASS" : std::string(lining);
            RecordingHost host;
            const DesignRunResult run = RunDesign(request, host);
            const SegmentFields& f = request.fields;
            SCOPED_TRACE(::testing::Message()
                         << "lining " << lining << " q=" << f.q << " s=" << f.s << " b=" << f.b
                         << " z1=" << f.z1 << " z2=" << f.z2 << " ei=" << f.ei);
            if (!run.row) {
                continue;
            }
            // The lining is read back from the stored Type, where two asterisks mark a designer's,
            // and not from the request, so one check serves both modes.
            const std::optional<Lining> chosen =
                DecodeStoredType(run.row->Type.Text()).JudgedLining();
            const std::optional<LiningAssessment> designed =
                AssessDesignedRow(run.row->Type.Text(), run.result, f);
            const std::optional<LiningAssessment> stored = AssessStoredRow(*run.row);
            if (!chosen) {
                ASSERT_EQ(designed, std::nullopt);
                ASSERT_EQ(stored, std::nullopt);
                continue;
            }
            ASSERT_EQ(designed, CompareLinings(f).Of(*chosen));
            // Compared through the fields read back from the row, not through f, because
            // AssessStoredRow is given the row and nothing else.
            ASSERT_EQ(stored, AssessLining(*chosen, StoredFields(*run.row)));
            ++checked[run.row->Type.Text()];
        }
    }
    // Every way a row can be stored with a lining was checked, and often;
    // the trial sequence ends in riprap TP3 only on segments no ditch has.
    EXPECT_GE(checked["RRTP3"], 1);
    // More than 20 of each type, so that the equalities above do not rest on a handful of rows; a
    // type never stored counts as zero and fails.
    for (const char* type : {"Grass", "BTGFM", "PSRM", "RRTP1", "CONC", "**GRASS", "**BTGFM",
                             "**PSRM", "**RRTP3", "**RRTP1", "**CONC"}) {
        EXPECT_GT(checked[type], 20) << type;
    }
}

}  // namespace
}  // namespace tessary
