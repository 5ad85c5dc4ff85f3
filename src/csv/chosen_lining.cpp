/*
 * Works out the shear figures of one lining, either from a segment's texts or from a design run
 * that already holds the normal depth. The first way runs the lining's flow rule and takes depth,
 * stone size or shears from its result; the second skips the flow where the run's own figures will
 * do. Both end in the same small helpers, which keeps their figures alike. A computation that
 * fails leaves figures empty instead of reaching the caller.
 */
#include "csv/chosen_lining.h"

#include "engine/lining_flow.h"
#include "engine/riprap_gradation.h"
#include "engine/stored_type.h"

namespace tessary {
namespace {

using FlowRule = LiningFlow (*)(const ChannelInputs&, DesignResult&);

// The lining's flow, or none when its computation fails.
std::optional<LiningFlow> FlowOf(FlowRule rule, const ChannelInputs& in) {
    // The rule needs a result to work in; this one is scratch and is dropped, as only the returned
    // flow matters.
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
    // Only ComputationFailed means an empty figure; other exceptions pass through to the caller.
    try {
        return figure();
    } catch (const ComputationFailed&) {
        return std::nullopt;
    }
}

// The factor is permissible over actual shear: 2.0 against 1.6 lb/ft^2 gives 1.25, and below 1 the
// lining is overstressed. When the division fails, the two shears are still returned.
LiningShear FromShear(const ShearComparison& shear) {
    return {shear.shear, shear.permissible,
            FigureOf([&] { return checked::Div(shear.permissible, shear.shear); })};
}

// For rules whose flow carries a shear comparison, grass and the mats: `shear` is read without a
// test. Riprap and concrete have their own functions.
LiningShear ByShear(FlowRule rule, const ChannelInputs& in) {
    const std::optional<LiningFlow> flow = FlowOf(rule, in);
    return flow ? FromShear(*flow->shear) : LiningShear{};
}

// Riprap at a normal depth with a stone size; not used on steep slopes.
LiningShear OfRiprapAt(double d, double D50, double gradationSize, const ChannelInputs& in) {
    // The limit itself already counts as steep. A slope without a number passes this test and is
    // left to the computations below.
    const std::optional<double>& S = in.S.Read();
    if (S && *S >= kRiprapSlopeLimit) {
        return {};
    }
    // Riprap has no permissible shear here; its factor compares stone sizes, so a gradation of 1.0
    // ft where 0.8 ft is needed gives 1.25. Each figure is guarded separately and one can be empty
    // without the other.
    return {FigureOf([&] { return BottomShear(d, in); }), std::nullopt,
            FigureOf([&] { return checked::Div(gradationSize, D50); })};
}

LiningShear OfRiprap(double gradationSize, const ChannelInputs& in) {
    // The same test as in OfRiprapAt, made early so that no flow is computed for a slope whose
    // figures would be discarded.
    const std::optional<double>& S = in.S.Read();
    if (S && *S >= kRiprapSlopeLimit) {
        return {};
    }
    const std::optional<LiningFlow> flow = FlowOf(RiprapFlow, in);
    return flow ? OfRiprapAt(flow->depth.d, flow->D50, gradationSize, in) : LiningShear{};
}

LiningShear OfConcreteAt(double d, const ChannelInputs& in) {
    return {FigureOf([&] { return BottomShear(d, in); }), std::nullopt, std::nullopt};
}

LiningShear OfConcrete(const ChannelInputs& in) {
    const std::optional<LiningFlow> flow = FlowOf(ConcreteFlow, in);
    return flow ? OfConcreteAt(flow->depth.d, in) : LiningShear{};
}

// Grass and the mats at a normal depth: the flow's shear comparison, which
// fails as the flow would when the shears cannot be computed.
LiningShear ByShearAt(double d, double (*permissibleShear)(double), const ChannelInputs& in) {
    // If either shear fails, all three figures are empty, as they are in ByShear when the flow
    // fails.
    try {
        const double shear = BottomShear(d, in);
        return FromShear(ShearComparison{shear, permissibleShear(in.EI.Value())});
    } catch (const ComputationFailed&) {
        return {};
    }
}

// Meant for grass and the two mats only. Any other lining falls to the grass rule, so a new mat
// needs a case of its own here.
double (*PermissibleShearOf(Lining lining))(double) {
    switch (lining) {
        case Lining::GlassFiberMat:
            return BtgfmPermissibleShear;
        case Lining::SoilReinforcingMat:
            return PsrmPermissibleShear;
        default:
            return GrassPermissibleShear;
    }
}

// Callers pass one of the two ripraps; everything but TP3 gets the TP1 size.
double GradationSize(Lining lining) {
    return lining == Lining::RiprapTp3 ? kRiprapTp3Size : kRiprapTp1Size;
}

}  // namespace

std::optional<Lining> ChosenLining(std::string_view type) {
    return DecodeStoredType(type).JudgedLining();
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
        case Lining::RiprapTp1:
            return OfRiprap(GradationSize(lining), in);
        case Lining::Concrete:
            return OfConcrete(in);
    }
    return {};
}

LiningShear ShearOfStoredRow(const Segment& row) {
    const std::optional<Lining> lining = ChosenLining(row.Type.text());
    return lining ? ShearOfLining(*lining, StoredFields(row)) : LiningShear{};
}

LiningShear ShearOfDesignedRow(const DesignedRow& row, const SegmentFields& fields) {
    // A row that was not stored has no Type to decode, so this must come before `stored` is read.
    if (!row.stored) {
        return {};
    }
    const StoredType type = DecodeStoredType(row.stored->Type.text());
    const std::optional<Lining> lining = type.JudgedLining();
    if (!lining) {
        return {};
    }
    const bool designers = type.IsDesigners();
    // The normal depth the run ended with; it belongs to the lining in the stored Type, which is
    // why it can stand in for a new flow computation.
    const double d = row.working.Dn;
    const ChannelInputs in = ChannelInputs::FromFields(fields);
    switch (*lining) {
        case Lining::Grass:
        case Lining::GlassFiberMat:
        case Lining::SoilReinforcingMat:
            return ByShearAt(d, PermissibleShearOf(*lining), in);
        case Lining::RiprapTp3:
        case Lining::RiprapTp1:
            // After a designer's check, working.D50 is the gradation's own size, and dividing that
            // size by itself would give a factor of 1 whatever stone the flow needs. The flow is
            // therefore computed again for the needed size.
            return designers ? OfRiprap(GradationSize(*lining), in)
                             : OfRiprapAt(d, row.working.D50, GradationSize(*lining), in);
        case Lining::Concrete:
            return OfConcreteAt(d, in);
    }
    return {};
}

}  // namespace tessary
