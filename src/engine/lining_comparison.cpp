#include "engine/lining_comparison.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/lining_flow.h"
#include "engine/stored_type.h"

namespace tessary {
namespace {

// The flow functions write their progress into a DesignResult. A scratch one for each call keeps
// those writes away from the run's result and from other linings, and partial numbers vanish with
// it on failure.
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

// Sets only the lining and the verdict and leaves the other members at their defaults. Computed
// starts from it as well.
LiningAssessment Unavailable(Lining lining, LiningVerdict verdict) {
    LiningAssessment a;
    a.lining = lining;
    a.verdict = verdict;
    return a;
}

// Riprap is not tried on slopes of 0.2 and more, as in the run.
bool NotUsed(const LiningDescriptor& lining, const ChannelInputs& in) {
    return !lining.UsedOn(in.S.Read());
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

// The riprap trial takes TP3 up to its size and TP1 strictly below its own.
void JudgeGradation(LiningAssessment& a, const RiprapGradation& gradation, double D50) {
    a.d50 = Length(D50);
    a.safetyFactor = TryFigure([&] { return checked::Div(gradation.largestD50, D50); });
    a.verdict = gradation.Holds(D50) ? LiningVerdict::Stable : LiningVerdict::Unstable;
}

// Grass and the mats hold on a side as on the bottom, against the side's shear.
void JudgeSideByShear(SideAssessment& side, double permissible) {
    const double shear = side.shear->value();
    side.safetyFactor = TryFigure([&] { return checked::Div(permissible, shear); });
    side.holds = !(shear > permissible);
}

// Riprap on a side needs a larger stone; none stands on a side steeper than its angle of repose.
void JudgeSideStone(SideAssessment& side, const RiprapGradation& gradation, double z, double D50,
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
        side.safetyFactor = TryFigure([&] { return checked::Div(gradation.largestD50, sideD50); });
        side.holds = gradation.Holds(sideD50);
    }
}

// The side slopes of a lining whose bottom shear is known.
void AssessSides(LiningAssessment& a, const LiningDescriptor& lining, const ChannelInputs& in,
                 const ComparisonSettings& settings) {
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
        } else if (a.d50 && lining.gradation) {
            JudgeSideStone(s, *lining.gradation, *z, a.d50->value(), settings);
        }
    }
}

// A lining judged from its flow; none when its computation failed.
LiningAssessment AssessFlow(const LiningDescriptor& lining, const std::optional<LiningFlow>& flow,
                            const ChannelInputs& in, const ComparisonSettings& settings) {
    if (!flow) {
        return Unavailable(lining.lining, LiningVerdict::Failed);
    }
    LiningAssessment a = Computed(lining.lining, *flow, in);
    if (flow->shear) {
        JudgeByShear(a, *flow->shear);
    } else if (lining.gradation) {
        JudgeGradation(a, *lining.gradation, flow->D50);
    }
    AssessSides(a, lining, in, settings);
    return a;
}

LiningAssessment AssessLiningAt(const LiningDescriptor& lining, const ChannelInputs& in,
                                const ComparisonSettings& settings) {
    if (NotUsed(lining, in)) {
        return Unavailable(lining.lining, LiningVerdict::NotUsed);
    }
    return AssessFlow(lining, TryFlow(lining.flow, in), in, settings);
}

// The flow a design run ended with, from the numbers it keeps: the same
// figures as computing the lining again, without its iteration.
std::optional<LiningFlow> FlowOfRun(const LiningDescriptor& lining, const DesignResult& run,
                                    const ChannelInputs& in) {
    try {
        const double d = run.Dn.value();
        const SectionProperties section = SectionAt(d, in);
        LiningFlow flow;
        flow.depth = NormalDepth{d, section.R, run.n, section.A};
        flow.v = run.v.value();
        flow.Dp = run.Dp.value();
        flow.D50 = run.D50.value();
        if (lining.permissibleShear != nullptr) {
            flow.shear =
                ShearComparison{BottomShear(d, in), lining.permissibleShear(in.EI.Value())};
        }
        return flow;
    } catch (const ComputationFailed&) {
        return std::nullopt;
    }
}

}  // namespace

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

const LiningAssessment& LiningComparison::Of(Lining lining) const {
    return *std::find_if(linings.begin(), linings.end(),
                         [lining](const LiningAssessment& a) { return a.lining == lining; });
}

// The first stable lining in the order of the comparison wins, and other linings that failed are
// passed over. A failed grass gives no choice at all, because GrassTrial then assumes grass
// without having shown that it holds.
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

LiningComparison CompareLinings(const SegmentFields& fields, const ComparisonSettings& settings,
                                LiningCatalogue catalogue) {
    const ChannelInputs in = ChannelInputs::FromFields(fields);
    LiningComparison comparison;
    comparison.linings.reserve(catalogue.size());
    // Neighbours that share a flow (the two riprap gradations) share one iteration.
    FlowRule computedRule = nullptr;
    std::optional<LiningFlow> computed;
    for (const LiningDescriptor& lining : catalogue) {
        if (NotUsed(lining, in)) {
            comparison.linings.push_back(Unavailable(lining.lining, LiningVerdict::NotUsed));
            continue;
        }
        if (lining.flow != computedRule) {
            computedRule = lining.flow;
            computed = TryFlow(lining.flow, in);
        }
        comparison.linings.push_back(AssessFlow(lining, computed, in, settings));
    }
    return comparison;
}

LiningAssessment AssessLining(const LiningDescriptor& lining, const SegmentFields& fields,
                              const ComparisonSettings& settings) {
    return AssessLiningAt(lining, ChannelInputs::FromFields(fields), settings);
}

LiningAssessment AssessLining(Lining lining, const SegmentFields& fields,
                              const ComparisonSettings& settings) {
    return AssessLining(DescriptorOf(lining), fields, settings);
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
    const LiningDescriptor& descriptor = DescriptorOf(*lining);
    if (type.IsDesigners() && descriptor.IsRiprap()) {
        return AssessLining(descriptor, fields, settings);
    }
    const ChannelInputs in = ChannelInputs::FromFields(fields);
    return AssessFlow(descriptor, FlowOfRun(descriptor, run, in), in, settings);
}

}  // namespace tessary
