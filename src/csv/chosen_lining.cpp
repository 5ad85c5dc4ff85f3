#include "csv/chosen_lining.h"

#include "engine/lining_flow.h"
#include "engine/riprap_gradation.h"

namespace tessary {
namespace {

using FlowRule = LiningFlow (*)(const ChannelInputs&, DesignResult&);

// The lining's flow, or none when its computation fails.
std::optional<LiningFlow> FlowOf(FlowRule rule, const ChannelInputs& in) {
    DesignResult working;
    try {
        return rule(in, working);
    } catch (const ComputationFailed&) {
        return std::nullopt;
    }
}

// A figure that cannot be computed stays empty.
template <class Figure>
std::optional<double> FigureOf(Figure&& figure) {
    try {
        return figure();
    } catch (const ComputationFailed&) {
        return std::nullopt;
    }
}

LiningShear ByShear(FlowRule rule, const ChannelInputs& in) {
    const std::optional<LiningFlow> flow = FlowOf(rule, in);
    if (!flow) {
        return {};
    }
    const ShearComparison& shear = *flow->shear;
    return {shear.shear, shear.permissible,
            FigureOf([&] { return checked::Div(shear.permissible, shear.shear); })};
}

LiningShear OfRiprap(double gradationSize, const ChannelInputs& in) {
    const std::optional<double>& S = in.S.Read();
    if (S && *S >= kRiprapSlopeLimit) {
        return {};
    }
    const std::optional<LiningFlow> flow = FlowOf(RiprapFlow, in);
    if (!flow) {
        return {};
    }
    return {FigureOf([&] { return BottomShear(flow->depth.d, in); }), std::nullopt,
            FigureOf([&] { return checked::Div(gradationSize, flow->D50); })};
}

LiningShear OfConcrete(const ChannelInputs& in) {
    const std::optional<LiningFlow> flow = FlowOf(ConcreteFlow, in);
    if (!flow) {
        return {};
    }
    return {FigureOf([&] { return BottomShear(flow->depth.d, in); }), std::nullopt, std::nullopt};
}

}  // namespace

std::optional<Lining> ChosenLining(std::string_view type) {
    if (type == "Grass") {
        return Lining::Grass;
    }
    const bool designers = type.starts_with("**");
    if (designers) {
        type.remove_prefix(2);
    }
    for (const Lining lining : kLiningOrder) {
        // The run stores grass as "Grass"; every other code stands as it is.
        if (type == LiningCode(lining) && (designers || lining != Lining::Grass)) {
            return lining;
        }
    }
    return std::nullopt;
}

LiningShear ShearOfLining(Lining lining, const SegmentFields& fields) {
    const ChannelInputs in = ChannelInputs::FromFields(fields);
    switch (lining) {
        case Lining::Grass:
            return ByShear(GrassFlow, in);
        case Lining::GlassFiberMat:
            return ByShear(GlassFiberMatFlow, in);
        case Lining::SoilReinforcingMat:
            return ByShear(SoilReinforcingMatFlow, in);
        case Lining::RiprapTp3:
            return OfRiprap(kRiprapTp3Size, in);
        case Lining::RiprapTp1:
            return OfRiprap(kRiprapTp1Size, in);
        case Lining::Concrete:
            return OfConcrete(in);
    }
    return {};
}

}  // namespace tessary
