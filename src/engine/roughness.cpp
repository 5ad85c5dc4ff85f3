/*
 * Computes Manning's n of the linings from the depth or the hydraulic radius, through the checked
 * arithmetic. Grass and the mats split off the factor that does not depend on the radius, so that
 * an iteration can pass it in; their one-call forms run through the same code and give the same n.
 * Riprap also yields its stone size, and concrete may depend on the pass before.
 */
#include "engine/roughness.h"

#include "engine/checked_math.h"
#include "engine/hydraulics.h"

namespace tessary {

using namespace checked;
using hydraulic_constants::kLogToCommon;
using hydraulic_constants::kUnitWeightOfWater;

namespace {
constexpr double kGrassIntercept = 30.2;
constexpr double kGrassSlope = 19.97;
constexpr double kGrassRadiusExponent = 1.4;
constexpr double kGrassSlopeExponent = 0.4;
constexpr double kGrassNumeratorExponent = 0.1667;

constexpr double kMatExponent = 0.167;
constexpr double kMatDivisor = 3.82;

constexpr double kRiprapShearDivisor = 5;
constexpr double kRiprapScaleDivisor = 12;
constexpr double kRiprapIntercept = 2.25;
constexpr double kRiprapSlope = 5.23;
constexpr double kRiprapScaleExponent = 0.167;
constexpr double kRiprapRatioExponent = 0.1667;  // differs from the 0.167 on k on purpose
constexpr double kRiprapDivisor = 3.82;

constexpr double kConcreteShallowN = 0.015;
constexpr double kConcreteDeepN = 0.013;
constexpr double kConcreteShallowLimit = 0.5;
constexpr double kConcreteDeepLimit = 2;
}  // namespace

double GrassSlopeTerm(double S) {
    return Pow(S, kGrassSlopeExponent);
}

double GrassRoughnessWith(double R, double slopeTerm) {
    // The slope term must come from the same slope as the rest of the pass. With R = 1 and S = 0.1
    // it is 0.398, L is -0.4 and n is 1 / (30.2 - 7.99), about 0.045.
    const double L = Mul(Ln(Mul(Pow(R, kGrassRadiusExponent), slopeTerm)), kLogToCommon);
    return Div(Pow(R, kGrassNumeratorExponent), Add(kGrassIntercept, Mul(kGrassSlope, L)));
}

double GrassRoughness(double R, double S) {
    return GrassRoughnessWith(R, GrassSlopeTerm(S));
}

double MatScaleTerm(const MatConstants& mat) {
    return Pow(mat.k, kMatExponent);
}

double MatRoughnessWith(double R, const MatConstants& mat, double scaleTerm) {
    const double ratio = Div(R, mat.k);
    const double L = Mul(Ln(ratio), kLogToCommon);
    return Div(Mul(scaleTerm, Pow(ratio, kMatExponent)),
               Mul(Add(mat.a, Mul(mat.c, L)), kMatDivisor));
}

double MatRoughness(double R, const MatConstants& mat) {
    return MatRoughnessWith(R, mat, MatScaleTerm(mat));
}

RiprapRoughnessResult RiprapRoughness(double d, double R, double S) {
    const double D50 = Div(Mul(S, Mul(kUnitWeightOfWater, d)), kRiprapShearDivisor);
    // A D50 of 0.6 gives k = 0.05; with R = 0.5 the ratio is 10, L is 1 and n comes to about
    // 0.031.
    const double k = Div(D50, kRiprapScaleDivisor);
    const double ratio = Div(R, k);
    const double L = Mul(Ln(ratio), kLogToCommon);
    const double n = Div(Mul(Pow(k, kRiprapScaleExponent), Pow(ratio, kRiprapRatioExponent)),
                         Mul(Add(kRiprapIntercept, Mul(kRiprapSlope, L)), kRiprapDivisor));
    return RiprapRoughnessResult{n, D50};
}

double ConcreteRoughness(double d, double nPrev) {
    // Both limits are strict, so a depth of exactly 0.5 or 2 keeps nPrev. An iteration that starts
    // between them therefore gets back the n it was started with.
    if (d > 0 && d < kConcreteShallowLimit) {
        return kConcreteShallowN;
    }
    if (d > kConcreteDeepLimit) {
        return kConcreteDeepN;
    }
    return nPrev;
}

}  // namespace tessary
