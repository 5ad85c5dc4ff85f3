/*
 * Computes the flow at normal depth for each lining and, for grass and the mats, sets the bottom
 * shear beside the shear the lining withstands. Each flow function pairs a roughness rule with a
 * shared solver, which iterates to the depth and then derives velocity and depth of protection.
 * Results go both to the returned LiningFlow and, step by step, to the caller's DesignResult, so a
 * computation that throws midway leaves there what it had reached.
 */
#include "engine/lining_flow.h"

#include "engine/roughness.h"

namespace tessary {

using namespace checked;

double GrassPermissibleShear(double EI) {
    return Add(Mul(0.007470954, Pow(EI, 3)),
               Sub(Sub(3.638528, Mul(0.1693771, EI)), Mul(0.08256547, Square(EI))));
}

double GlassFiberMatPermissibleShear(double EI) {
    return Add(Sub(Add(3.681676, Mul(0.2834514, EI)), Mul(0.1688301, Square(EI))),
               Mul(0.01167647, Pow(EI, 3)));
}

// Linear in EI: an index of 10 gives 5.141841 - 1.673639 = 3.468202 lb/ft^2.
double SoilReinforcingMatPermissibleShear(double EI) {
    return Sub(5.141841, Mul(0.1673639, EI));
}

namespace {

// Normal depth, velocity and depth of protection, in the order the trials
// keep them.
template <class RoughnessRule>
LiningFlow SolveFlow(const ChannelInputs& in, RoughnessRule&& rule, DesignResult& working) {
    LiningFlow flow;
    flow.depth = SolveNormalDepth(in, rule, working);
    // Stored before the velocity is computed, so a failure there still leaves the depth and
    // roughness in working.
    working.Dn = Length(flow.depth.d);
    working.n = flow.depth.n;
    flow.v = MeanVelocity(flow.depth.R, flow.depth.n, in);
    working.v = Velocity(flow.v);
    return flow;
}

// Grass and the mats: the bottom shear is taken before the depth of
// protection, the permissible shear last.
template <class RoughnessRule>
LiningFlow SolveShearFlow(const ChannelInputs& in, RoughnessRule&& rule,
                          double (*permissibleShear)(double), DesignResult& working) {
    LiningFlow flow = SolveFlow(in, rule, working);
    const double shear = BottomShear(flow.depth.d, in);
    flow.Dp = DepthOfProtection(flow.depth.d);
    working.Dp = Length(flow.Dp);
    // Dp is already stored if the permissible shear fails; a failure in the bottom shear leaves Dp
    // unset by this flow.
    flow.shear = ShearComparison{shear, permissibleShear(in.EI.Value())};
    return flow;
}

// The mats' rule, with the term that is the same in every pass taken once.
auto MatRule(const MatConstants& mat) {
    // The rule holds mat by reference, so mat must outlive it; the scale term is computed here,
    // before the first pass.
    return [&mat, scaleTerm = MatScaleTerm(mat)](double, double R, double) {
        return MatRoughnessWith(R, mat, scaleTerm);
    };
}

LiningFlow MatFlow(const ChannelInputs& in, const MatConstants& mat,
                   double (*permissibleShear)(double), DesignResult& working) {
    return SolveShearFlow(in, MatRule(mat), permissibleShear, working);
}

// Leaves flow.shear empty and takes no permissible shear; AssessFlow then keeps a lining without a
// gradation, such as concrete, stable.
template <class RoughnessRule>
LiningFlow SolveUnjudgedFlow(const ChannelInputs& in, RoughnessRule&& rule, DesignResult& working) {
    LiningFlow flow = SolveFlow(in, rule, working);
    flow.Dp = DepthOfProtection(flow.depth.d);
    working.Dp = Length(flow.Dp);
    return flow;
}

}  // namespace

double GrassRule::operator()(double /*d*/, double R, double /*nPrev*/) {
    if (!slopeTerm_) {
        slopeTerm_ = GrassSlopeTerm(in_.S.Value());
    }
    return GrassRoughnessWith(R, *slopeTerm_);
}

LiningFlow GrassFlow(const ChannelInputs& in, DesignResult& working) {
    return SolveShearFlow(in, GrassRule(in), GrassPermissibleShear, working);
}

LiningFlow GlassFiberMatFlow(const ChannelInputs& in, DesignResult& working) {
    return MatFlow(in, kGlassFiberMat, GlassFiberMatPermissibleShear, working);
}

LiningFlow SoilReinforcingMatFlow(const ChannelInputs& in, DesignResult& working) {
    return MatFlow(in, kSoilReinforcingMat, SoilReinforcingMatPermissibleShear, working);
}

LiningFlow RiprapFlow(const ChannelInputs& in, DesignResult& working) {
    LiningFlow flow = SolveFlow(
        in,
        [&](double d, double R, double) {
            const RiprapRoughnessResult rough = RiprapRoughness(d, R, in.S.Value());
            // Each pass overwrites the stone size, so after the solve working holds the last
            // pass's, which flow.D50 then copies.
            working.D50 = Length(rough.D50);
            return rough.n;
        },
        working);
    flow.D50 = working.D50.value();
    flow.Dp = DepthOfProtection(flow.depth.d);
    working.Dp = Length(flow.Dp);
    return flow;
}

// Concrete's rule ignores R and works from the depth and the previous pass's n.
LiningFlow ConcreteFlow(const ChannelInputs& in, DesignResult& working) {
    return SolveUnjudgedFlow(
        in, [](double d, double, double nPrev) { return ConcreteRoughness(d, nPrev); }, working);
}

LiningFlow GrassDesignersFlow(const ChannelInputs& in, DesignResult& working) {
    return SolveUnjudgedFlow(in, GrassRule(in), working);
}

LiningFlow GlassFiberMatDesignersFlow(const ChannelInputs& in, DesignResult& working) {
    return SolveUnjudgedFlow(in, MatRule(kGlassFiberMat), working);
}

LiningFlow SoilReinforcingMatDesignersFlow(const ChannelInputs& in, DesignResult& working) {
    return SolveUnjudgedFlow(in, MatRule(kSoilReinforcingMat), working);
}

}  // namespace tessary
