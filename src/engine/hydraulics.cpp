/*
 * Supplies the open-channel formulas that the normal depth iteration is built from, and the
 * velocity, shear and width figures that follow from a depth. StartDepth gives the first depth,
 * ShapeOf gathers what stays the same between passes, and SectionAt and ManningResidual then work
 * on that shape at each new depth. Nothing is stored between calls, and the arithmetic goes
 * through the checked operations, whose failure callers catch as ComputationFailed.
 */
#include "engine/hydraulics.h"

namespace tessary {

using namespace checked;
using namespace hydraulic_constants;

namespace {

// A V-ditch, as Manning's equation solves it for a triangle: A = k d^2 and
// R = m d, with k the mean of the side slopes and m = k / (the wetted
// perimeter per foot of depth).
double TriangularStartDepth(double Q, double S, double z1, double z2) {
    const double k = Div(Add(z1, z2), 2);
    const double m = Div(k, Add(Sqrt(Add(Mul(z1, z1), 1)), Sqrt(Add(Mul(z2, z2), 1))));
    // A times R^(2/3) grows as d^2 times d^(2/3), so depth enters as d^(8/3) and the exponent is
    // 3/8.
    return Pow(Div(Mul(kStartDepthFactor, Q), Mul(Mul(k, Pow(m, kRadiusExponent)), Sqrt(S))),
               kTriangularStartDepthExponent);
}

}  // namespace

double StartDepth(const ChannelInputs& in) {
    const double Q = in.Q.Value();
    const double S = in.S.Value();
    const double b = in.b.Value();
    if (b == 0) {
        const double z1 = in.z1.Value();
        const double z2 = in.z2.Value();
        if (Add(z1, z2) > 0) {
            return TriangularStartDepth(Q, S, z1, z2);
        }
    }
    // Takes A as b d and R as d, so depth enters as d^(5/3). Q = 10, S = 0.04 and b = 2 give (0.33
    // / 0.4)^0.6 = 0.89 ft.
    return Pow(Div(Mul(kStartDepthFactor, Q), Mul(b, Sqrt(S))), kStartDepthExponent);
}

SectionShape SectionShapeOf(const ChannelInputs& in) {
    const double b = in.b.Value();
    const double z1 = in.z1.Value();
    const double z2 = in.z2.Value();
    const double zSum = Add(z1, z2);
    const double sideFactor = Add(Sqrt(Add(Mul(z1, z1), 1)), Sqrt(Add(Mul(z2, z2), 1)));
    return SectionShape{b, zSum, sideFactor};
}

ChannelShape ShapeOf(const ChannelInputs& in) {
    const SectionShape section = SectionShapeOf(in);
    return ChannelShape{section, in.Q.Value(), Sqrt(in.S.Value())};
}

SectionProperties SectionAt(double d, const SectionShape& shape) {
    // With b = 2, both side slopes 3 and d = 1, A = 2 + 3 = 5, P = 2 + 6.32 = 8.32 and R = 0.60.
    const double A = Add(Mul(shape.b, d), Mul(shape.zSum, Mul(d, Mul(d, 0.5))));
    const double P = Add(shape.b, Mul(shape.sideFactor, d));
    return SectionProperties{A, P, Div(A, P)};
}

SectionProperties SectionAt(double d, const ChannelInputs& in) {
    return SectionAt(d, SectionShapeOf(in));
}

double ManningResidual(const SectionProperties& section, double n, const ChannelShape& shape) {
    return Sub(Mul(section.A, Mul(Pow(section.R, kRadiusExponent), kManning)),
               Div(Mul(n, shape.Q), shape.rootS));
}

double ManningResidual(const SectionProperties& section, double n, const ChannelInputs& in) {
    return ManningResidual(section, n, ShapeOf(in));
}

double MeanVelocity(double R, double n, const ChannelInputs& in) {
    const double S = in.S.Value();
    return Mul(Sqrt(S), Mul(Pow(R, kRadiusExponent), Div(kManning, n)));
}

double BottomShear(double d, const ChannelInputs& in) {
    return Mul(in.S.Value(), Mul(d, kUnitWeightOfWater));
}

double DepthOfProtection(double d) {
    return Add(d, kFreeboard);
}

double TopWidth(double d, const ChannelInputs& in) {
    return Add(in.b.Value(), Mul(Add(in.z1.Value(), in.z2.Value()), d));
}

double FroudeNumber(double v, double A, double T) {
    return Div(v, Sqrt(Mul(kGravity, Div(A, T))));
}

}  // namespace tessary
