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
    return Pow(Div(Mul(kStartDepthFactor, Q), Mul(b, Sqrt(S))), kStartDepthExponent);
}

SectionProperties SectionAt(double d, const ChannelInputs& in) {
    const double b = in.b.Value();
    const double z1 = in.z1.Value();
    const double z2 = in.z2.Value();
    const double A = Add(Mul(b, d), Mul(Add(z1, z2), Mul(d, Mul(d, 0.5))));
    const double P = Add(b, Mul(Add(Sqrt(Add(Mul(z1, z1), 1)), Sqrt(Add(Mul(z2, z2), 1))), d));
    return SectionProperties{A, P, Div(A, P)};
}

double ManningResidual(const SectionProperties& section, double n, const ChannelInputs& in) {
    const double Q = in.Q.Value();
    const double S = in.S.Value();
    return Sub(Mul(section.A, Mul(Pow(section.R, kRadiusExponent), kManning)),
               Div(Mul(n, Q), Sqrt(S)));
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
