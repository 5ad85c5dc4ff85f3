#include "engine/lining_comparison.h"

#include <utility>

#include "engine/lining_flow.h"
#include "engine/riprap_gradation.h"

namespace tessary {
namespace {

using FlowRule = LiningFlow (*)(const ChannelInputs&, DesignResult&);

std::optional<LiningFlow> TryFlow(FlowRule flow, const ChannelInputs& in) {
    DesignResult working;
    try {
        return flow(in, working);
    } catch (const ComputationFailed&) {
        return std::nullopt;
    }
}

// A figure shown beside the verdict; when it cannot be computed it stays
// empty and the verdict stands.
template <class Figure>
std::optional<double> TryFigure(Figure&& figure) {
    try {
        return figure();
    } catch (const ComputationFailed&) {
        return std::nullopt;
    }
}

LiningAssessment Unavailable(Lining lining, LiningVerdict verdict) {
    LiningAssessment a;
    a.lining = lining;
    a.verdict = verdict;
    return a;
}

// What every computed lining shows: its flow at the normal depth.
LiningAssessment Computed(Lining lining, const LiningFlow& flow, const ChannelInputs& in) {
    LiningAssessment a = Unavailable(lining, LiningVerdict::Stable);
    const double d = flow.depth.d;
    a.n = flow.depth.n;
    a.normalDepth = d;
    a.velocity = flow.v;
    a.protectionDepth = flow.Dp;
    a.flowArea = flow.depth.A;
    a.topWidth = TryFigure([&] { return TopWidth(d, in); });
    if (a.topWidth) {
        a.froude = TryFigure([&] { return FroudeNumber(flow.v, flow.depth.A, *a.topWidth); });
    }
    a.bottomShear = flow.shear ? flow.shear->shear : TryFigure([&] { return BottomShear(d, in); });
    return a;
}

LiningAssessment AssessByShear(Lining lining, FlowRule rule, const ChannelInputs& in) {
    const std::optional<LiningFlow> flow = TryFlow(rule, in);
    if (!flow) {
        return Unavailable(lining, LiningVerdict::Failed);
    }
    LiningAssessment a = Computed(lining, *flow, in);
    const ShearComparison& shear = *flow->shear;
    a.permissibleShear = shear.permissible;
    a.safetyFactor = TryFigure([&] { return checked::Div(shear.permissible, shear.shear); });
    // As the trial: only a shear above the permissible one rejects.
    a.verdict = shear.shear > shear.permissible ? LiningVerdict::Unstable : LiningVerdict::Stable;
    return a;
}

LiningAssessment AssessGradation(Lining lining, const LiningFlow& flow, const ChannelInputs& in,
                                 double gradationSize, bool holds) {
    LiningAssessment a = Computed(lining, flow, in);
    a.d50 = flow.D50;
    a.safetyFactor = TryFigure([&] { return checked::Div(gradationSize, flow.D50); });
    a.verdict = holds ? LiningVerdict::Stable : LiningVerdict::Unstable;
    return a;
}

// One riprap iteration serves both gradations. Riprap is not tried on slopes
// of 0.2 and more, as in the run.
std::pair<LiningAssessment, LiningAssessment> AssessRiprap(const ChannelInputs& in) {
    const std::optional<double>& S = in.S.Read();
    if (S && *S >= kRiprapSlopeLimit) {
        return {Unavailable(Lining::RiprapTp3, LiningVerdict::NotUsed),
                Unavailable(Lining::RiprapTp1, LiningVerdict::NotUsed)};
    }
    const std::optional<LiningFlow> flow = TryFlow(RiprapFlow, in);
    if (!flow) {
        return {Unavailable(Lining::RiprapTp3, LiningVerdict::Failed),
                Unavailable(Lining::RiprapTp1, LiningVerdict::Failed)};
    }
    return {
        AssessGradation(Lining::RiprapTp3, *flow, in, kRiprapTp3Size, flow->D50 <= kRiprapTp3Size),
        AssessGradation(Lining::RiprapTp1, *flow, in, kRiprapTp1Size, flow->D50 < kRiprapTp1Size)};
}

LiningAssessment AssessConcrete(const ChannelInputs& in) {
    const std::optional<LiningFlow> flow = TryFlow(ConcreteFlow, in);
    if (!flow) {
        return Unavailable(Lining::Concrete, LiningVerdict::Failed);
    }
    return Computed(Lining::Concrete, *flow, in);
}

}  // namespace

std::string_view LiningCode(Lining lining) {
    switch (lining) {
        case Lining::Grass:
            return "GRASS";
        case Lining::GlassFiberMat:
            return "BTGFM";
        case Lining::SoilReinforcingMat:
            return "PSRM";
        case Lining::RiprapTp3:
            return "RRTP3";
        case Lining::RiprapTp1:
            return "RRTP1";
        case Lining::Concrete:
            return "CONC";
    }
    return "";
}

std::optional<Lining> LiningOfCode(std::string_view code) {
    for (const Lining lining : kLiningOrder) {
        if (LiningCode(lining) == code) {
            return lining;
        }
    }
    return std::nullopt;
}


std::string_view VerdictText(LiningVerdict verdict) {
    switch (verdict) {
        case LiningVerdict::Stable:
            return "stable";
        case LiningVerdict::Unstable:
            return "unstable";
        case LiningVerdict::Failed:
            return "failed";
        case LiningVerdict::NotUsed:
            return "not used";
    }
    return "";
}

// A lining's place in the comparison is its value.
static_assert([] {
    for (size_t i = 0; i < kLiningOrder.size(); ++i) {
        if (static_cast<size_t>(kLiningOrder[i]) != i) {
            return false;
        }
    }
    return true;
}());

const LiningAssessment& LiningComparison::Of(Lining lining) const {
    return linings[static_cast<size_t>(lining)];
}

std::optional<Lining> LiningComparison::RunChoice() const {
    if (Of(Lining::Grass).verdict == LiningVerdict::Failed) {
        return std::nullopt;
    }
    for (const LiningAssessment& a : linings) {
        if (a.verdict == LiningVerdict::Stable) {
            return a.lining;
        }
    }
    return std::nullopt;
}

LiningComparison CompareLinings(const SegmentFields& fields) {
    const ChannelInputs in = ChannelInputs::FromFields(fields);
    auto [tp3, tp1] = AssessRiprap(in);
    return LiningComparison{{
        AssessByShear(Lining::Grass, GrassFlow, in),
        AssessByShear(Lining::GlassFiberMat, GlassFiberMatFlow, in),
        AssessByShear(Lining::SoilReinforcingMat, SoilReinforcingMatFlow, in),
        std::move(tp3),
        std::move(tp1),
        AssessConcrete(in),
    }};
}

}  // namespace tessary
