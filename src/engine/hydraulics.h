#pragma once

#include <cmath>

#include "engine/channel_inputs.h"
#include "engine/checked_math.h"
#include "model/design_result.h"

namespace tessary {

namespace hydraulic_constants {
inline constexpr double kStartDepthFactor = 0.033;
inline constexpr double kStartDepthExponent = 0.6;
inline constexpr double kTriangularStartDepthExponent = 0.375;
inline constexpr double kManning = 1.486;
inline constexpr double kRadiusExponent = 0.6667;   // the design method's figure, not 2/3
inline constexpr double kUnitWeightOfWater = 62.4;  // lb/ft^3
inline constexpr double kFreeboard = 0.5;           // ft
inline constexpr double kLogToCommon = 0.4342945;   // ln x times this is log10 x
inline constexpr double kGravity = 32.2;            // ft/s^2
// The secant iteration stops when a step no longer moves the depth, and
// gives up after this many passes.
inline constexpr double kStepTolerance = 1e-10;
inline constexpr int kMaxPasses = 200;
}  // namespace hydraulic_constants

struct SectionProperties {
    double A;  // flow area, ft^2
    double P;  // wetted perimeter, ft
    double R;  // hydraulic radius, ft
};

// d0 = (0.033 Q / (b sqrt S))^0.6; for a V-ditch (b = 0, z1 + z2 > 0)
// d0 = (0.033 Q / (k m^0.6667 sqrt S))^0.375, k = (z1 + z2) / 2,
// m = k / (sqrt(z1^2 + 1) + sqrt(z2^2 + 1)).
double StartDepth(const ChannelInputs& in);

// The trapezoid's part of a section, the same at every depth: the bottom
// width, the side slopes' sum and their wetted perimeter per foot of depth.
struct SectionShape {
    double b;
    double zSum;        // z1 + z2
    double sideFactor;  // sqrt(z1^2 + 1) + sqrt(z2^2 + 1)
};

// What every pass of the iteration takes from the segment, the same in every
// pass: the section's shape, Q and sqrt(S). Computing it fails where the
// first pass's section or residual would.
struct ChannelShape {
    SectionShape section;
    double Q;
    double rootS;  // sqrt(S)
};
SectionShape SectionShapeOf(const ChannelInputs& in);
ChannelShape ShapeOf(const ChannelInputs& in);

// A = b d + (z1 + z2) (d (d 0.5)), P = b + (sqrt(z1^2 + 1) + sqrt(z2^2 + 1)) d, R = A / P
SectionProperties SectionAt(double d, const SectionShape& shape);
SectionProperties SectionAt(double d, const ChannelInputs& in);

// Zero where Manning's equation carries exactly Q at this section and n.
double ManningResidual(const SectionProperties& section, double n, const ChannelShape& shape);
double ManningResidual(const SectionProperties& section, double n, const ChannelInputs& in);

// v = sqrt(S) (R^0.6667 (1.486 / n))
double MeanVelocity(double R, double n, const ChannelInputs& in);

// tau = S (d 62.4), lb/ft^2
double BottomShear(double d, const ChannelInputs& in);

// Dp = d + 0.5
double DepthOfProtection(double d);

// T = b + (z1 + z2) d, the width of the water surface, ft
double TopWidth(double d, const ChannelInputs& in);

// Fr = v / sqrt(32.2 A / T); above 1 the flow is supercritical.
double FroudeNumber(double v, double A, double T);

struct NormalDepth {
    double d;  // final depth, ft
    double R;  // hydraulic radius of the last pass
    double n;  // roughness of the last pass
    double A;  // flow area of the last pass, ft^2
};

// The end of the iteration. A depth or n that is not positive solves the
// residual only as arithmetic (a rectangle's A and P are both negative below
// its bottom): a computation failure, with the depth and n kept as 0.
inline NormalDepth EndOfIteration(const NormalDepth& end, DesignResult& progress) {
    if (end.d <= 0 || end.n <= 0) {
        progress.Dn = Length(0);
        progress.n = 0;
        throw ComputationFailed();
    }
    return end;
}

// Normal depth by a secant iteration with a carried step. `rule(d, R, nPrev)`
// gives the n of each pass (nPrev is 0 on the first). While it runs the
// current depth is kept in progress.Dn and the current n in progress.n, so
// that a caller that catches a failure still sees where it got to; an end
// that is not positive leaves both 0.
template <class RoughnessRule>
NormalDepth SolveNormalDepth(const ChannelInputs& in, RoughnessRule&& rule,
                             DesignResult& progress) {
    using namespace hydraulic_constants;
    double d = StartDepth(in);
    progress.Dn = Length(d);
    double h = checked::Div(d, 2);
    double rPrev = 0;
    double nPrev = 0;
    bool lastPass = false;
    const ChannelShape shape = ShapeOf(in);
    for (int pass = 1;; ++pass) {
        const SectionProperties section = SectionAt(d, shape.section);
        const double n = rule(d, section.R, nPrev);
        progress.n = n;
        nPrev = n;
        const double r = ManningResidual(section, n, shape);
        if (lastPass || r == 0) {
            return EndOfIteration(NormalDepth{d, section.R, n, section.A}, progress);
        }
        const double delta = checked::Sub(rPrev, r);
        rPrev = r;
        if (delta == 0) {
            return EndOfIteration(NormalDepth{d, section.R, n, section.A}, progress);
        }
        if (pass == kMaxPasses) {
            throw ComputationFailed();
        }
        h = checked::Mul(h, checked::Mul(r, checked::Div(1, delta)));
        d = checked::Sub(d, h);
        progress.Dn = Length(d);
        // Once a step stops moving the depth, one more pass makes depth,
        // radius and n belong together, and the iteration ends there.
        if (std::fabs(h) <= kStepTolerance * std::fmax(1.0, std::fabs(d))) {
            lastPass = true;
        }
    }
}

}  // namespace tessary
