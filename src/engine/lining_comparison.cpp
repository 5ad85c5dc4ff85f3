#include "engine/lining_comparison.h"

#include <utility>

#include "engine/lining_flow.h"
#include "engine/riprap_gradation.h"
#include "engine/stored_type.h"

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

// A figure shown beside the verdict, in its unit; when it cannot be
// computed it stays empty and the verdict stands.
template <class Number = double, class Figure>
std::optional<Number> TryFigure(Figure&& figure) {
    try {
        return Number(figure());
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

bool IsRiprap(Lining lining) {
    return lining == Lining::RiprapTp3 || lining == Lining::RiprapTp1;
}

// Riprap is not tried on slopes of 0.2 and more, as in the run.
bool RiprapNotUsed(const ChannelInputs& in) {
    const std::optional<double>& S = in.S.Read();
    return S && *S >= kRiprapSlopeLimit;
}

FlowRule FlowRuleOf(Lining lining) {
    switch (lining) {
        case Lining::Grass:
            return GrassFlow;
        case Lining::GlassFiberMat:
            return GlassFiberMatFlow;
        case Lining::SoilReinforcingMat:
            return SoilReinforcingMatFlow;
        case Lining::RiprapTp3:
        case Lining::RiprapTp1:
            return RiprapFlow;
        case Lining::Concrete:
            break;
    }
    return ConcreteFlow;
}

// What every computed lining shows: its flow at the normal depth.
LiningAssessment Computed(Lining lining, const LiningFlow& flow, const ChannelInputs& in) {
    LiningAssessment a = Unavailable(lining, LiningVerdict::Stable);
    const double d = flow.depth.d;
    a.n = flow.depth.n;
    a.normalDepth = Length(d);
    a.velocity = Velocity(flow.v);
    a.protectionDepth = Length(flow.Dp);
    a.flowArea = Area(flow.depth.A);
    a.topWidth = TryFigure<Length>([&] { return TopWidth(d, in); });
    if (a.topWidth) {
        a.froude =
            TryFigure([&] { return FroudeNumber(flow.v, flow.depth.A, a.topWidth->value()); });
    }
    a.bottomShear = flow.shear ? Shear(flow.shear->shear)
                               : TryFigure<Shear>([&] { return BottomShear(d, in); });
    return a;
}

void JudgeByShear(LiningAssessment& a, const ShearComparison& shear) {
    a.permissibleShear = Shear(shear.permissible);
    a.safetyFactor = TryFigure([&] { return checked::Div(shear.permissible, shear.shear); });
    // As the trial: only a shear above the permissible one rejects.
    a.verdict = shear.shear > shear.permissible ? LiningVerdict::Unstable : LiningVerdict::Stable;
}

double GradationSize(Lining lining) {
    return lining == Lining::RiprapTp3 ? kRiprapTp3Size : kRiprapTp1Size;
}

// The riprap trial takes TP3 up to its size and TP1 strictly below its own.
bool GradationHolds(Lining lining, double D50) {
    return lining == Lining::RiprapTp3 ? D50 <= kRiprapTp3Size : D50 < kRiprapTp1Size;
}

void JudgeGradation(LiningAssessment& a, double D50) {
    a.d50 = Length(D50);
    a.safetyFactor = TryFigure([&] { return checked::Div(GradationSize(a.lining), D50); });
    a.verdict = GradationHolds(a.lining, D50) ? LiningVerdict::Stable : LiningVerdict::Unstable;
}

// Grass and the mats hold on a side as on the bottom, against the side's shear.
void JudgeSideByShear(SideAssessment& side, double permissible) {
    const double shear = side.shear->value();
    side.safetyFactor = TryFigure([&] { return checked::Div(permissible, shear); });
    side.holds = !(shear > permissible);
}

// Riprap on a side needs a larger stone; none stands on a side steeper than its angle of repose.
void JudgeSideStone(SideAssessment& side, Lining lining, double z, double D50,
                    const ComparisonSettings& settings) {
    side.K2 = SideStoneFactor(z, settings.stoneReposeDegrees);
    if (!side.K2) {
        side.holds = false;
        return;
    }
    side.d50 =
        TryFigure<Length>([&] { return checked::Mul(checked::Div(*side.K1, *side.K2), D50); });
    if (side.d50) {
        const double sideD50 = side.d50->value();
        side.safetyFactor = TryFigure([&] { return checked::Div(GradationSize(lining), sideD50); });
        side.holds = GradationHolds(lining, sideD50);
    }
}

// The side slopes of a lining whose bottom shear is known.
void AssessSides(LiningAssessment& a, const ChannelInputs& in, const ComparisonSettings& settings) {
    if (!a.bottomShear) {
        return;
    }
    for (const Side side : kSides) {
        const std::optional<double>& z = side == Side::Left ? in.z1.Read() : in.z2.Read();
        if (!z) {
            continue;
        }
        SideAssessment& s = a.sides[static_cast<std::size_t>(side)];
        s.K1 = SideShearFactor(*z);
        s.shear = TryFigure<Shear>([&] { return checked::Mul(*s.K1, a.bottomShear->value()); });
        if (!s.shear) {
            continue;
        }
        if (a.permissibleShear) {
            JudgeSideByShear(s, a.permissibleShear->value());
        } else if (a.d50) {
            JudgeSideStone(s, a.lining, *z, a.d50->value(), settings);
        }
    }
}

// A lining judged from its flow; none when its computation failed.
LiningAssessment AssessFlow(Lining lining, const std::optional<LiningFlow>& flow,
                            const ChannelInputs& in, const ComparisonSettings& settings) {
    if (!flow) {
        return Unavailable(lining, LiningVerdict::Failed);
    }
    LiningAssessment a = Computed(lining, *flow, in);
    if (flow->shear) {
        JudgeByShear(a, *flow->shear);
    } else if (IsRiprap(lining)) {
        JudgeGradation(a, flow->D50);
    }
    AssessSides(a, in, settings);
    return a;
}

LiningAssessment AssessLiningAt(Lining lining, const ChannelInputs& in,
                                const ComparisonSettings& settings) {
    if (IsRiprap(lining) && RiprapNotUsed(in)) {
        return Unavailable(lining, LiningVerdict::NotUsed);
    }
    return AssessFlow(lining, TryFlow(FlowRuleOf(lining), in), in, settings);
}

// One riprap iteration serves both gradations.
std::pair<LiningAssessment, LiningAssessment> AssessRiprap(const ChannelInputs& in,
                                                           const ComparisonSettings& settings) {
    if (RiprapNotUsed(in)) {
        return {Unavailable(Lining::RiprapTp3, LiningVerdict::NotUsed),
                Unavailable(Lining::RiprapTp1, LiningVerdict::NotUsed)};
    }
    const std::optional<LiningFlow> flow = TryFlow(RiprapFlow, in);
    return {AssessFlow(Lining::RiprapTp3, flow, in, settings),
            AssessFlow(Lining::RiprapTp1, flow, in, settings)};
}

double (*PermissibleShearOf(Lining lining))(double) {
    switch (lining) {
        case Lining::GlassFiberMat:
            return GlassFiberMatPermissibleShear;
        case Lining::SoilReinforcingMat:
            return SoilReinforcingMatPermissibleShear;
        default:
            return GrassPermissibleShear;
    }
}

// The flow a design run ended with, from the numbers it keeps: the same
// figures as computing the lining again, without its iteration.
std::optional<LiningFlow> FlowOfRun(Lining lining, const DesignResult& run,
                                    const ChannelInputs& in) {
    try {
        const double d = run.Dn.value();
        const SectionProperties section = SectionAt(d, in);
        LiningFlow flow;
        flow.depth = NormalDepth{d, section.R, run.n, section.A};
        flow.v = run.v.value();
        flow.Dp = run.Dp.value();
        flow.D50 = run.D50.value();
        if (!IsRiprap(lining) && lining != Lining::Concrete) {
            flow.shear =
                ShearComparison{BottomShear(d, in), PermissibleShearOf(lining)(in.EI.Value())};
        }
        return flow;
    } catch (const ComputationFailed&) {
        return std::nullopt;
    }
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

std::string_view SideName(Side side) {
    return side == Side::Left ? "left" : "right";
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

LiningComparison CompareLinings(const SegmentFields& fields, const ComparisonSettings& settings) {
    const ChannelInputs in = ChannelInputs::FromFields(fields);
    const auto [riprapTp3, riprapTp1] = AssessRiprap(in, settings);
    return LiningComparison{{
        AssessLiningAt(Lining::Grass, in, settings),
        AssessLiningAt(Lining::GlassFiberMat, in, settings),
        AssessLiningAt(Lining::SoilReinforcingMat, in, settings),
        riprapTp3,
        riprapTp1,
        AssessLiningAt(Lining::Concrete, in, settings),
    }};
}

LiningAssessment AssessLining(Lining lining, const SegmentFields& fields,
                              const ComparisonSettings& settings) {
    return AssessLiningAt(lining, ChannelInputs::FromFields(fields), settings);
}

std::optional<LiningAssessment> AssessStoredRow(const Segment& row,
                                                const ComparisonSettings& settings) {
    const std::optional<Lining> lining = DecodeStoredType(row.Type.Text()).JudgedLining();
    if (!lining) {
        return std::nullopt;
    }
    return AssessLining(*lining, StoredFields(row), settings);
}

std::optional<LiningAssessment> AssessDesignedRow(std::string_view storedType,
                                                  const DesignResult& run,
                                                  const SegmentFields& fields,
                                                  const ComparisonSettings& settings) {
    const StoredType type = DecodeStoredType(storedType);
    const std::optional<Lining> lining = type.JudgedLining();
    if (!lining) {
        return std::nullopt;
    }
    // The designer's check stores the gradation's size in place of the
    // stone the flow needs: that flow is computed again.
    if (type.IsDesigners() && IsRiprap(*lining)) {
        return AssessLining(*lining, fields, settings);
    }
    const ChannelInputs in = ChannelInputs::FromFields(fields);
    return AssessFlow(*lining, FlowOfRun(*lining, run, in), in, settings);
}

}  // namespace tessary
