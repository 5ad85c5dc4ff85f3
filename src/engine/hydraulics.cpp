#include "engine/hydraulics.h"

namespace tessary {

using namespace checked;
using namespace hydraulic_constants;

double StartDepth(const ChannelInputs& in) {
    const double Q = in.Q.Value();
    const double S = in.S.Value();
    const double b = in.b.Value();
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

double Velocity(double R, double n, const ChannelInputs& in) {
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
