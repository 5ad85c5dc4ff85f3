#pragma once

namespace tessary {

// Manning's n of grass, from the hydraulic radius and the slope.
double GrassRoughness(double R, double S);

// The same from the slope's term S^0.4, which is the same in every pass of
// an iteration: taken once, as GrassSlopeTerm.
double GrassSlopeTerm(double S);
double GrassRoughnessWith(double R, double slopeTerm);

// The two mats share one rule with their own length scale and line.
struct MatConstants {
    double k;  // length scale, ft
    double a;  // intercept
    double c;  // slope
};
inline constexpr MatConstants kGlassFiberMat{0.035, 0.73, 8};
inline constexpr MatConstants kSoilReinforcingMat{0.065, 0.96, 8.13};

double MatRoughness(double R, const MatConstants& mat);

// The same with the mat's length-scale term k^0.167, the same in every pass,
// taken once as MatScaleTerm.
double MatScaleTerm(const MatConstants& mat);
double MatRoughnessWith(double R, const MatConstants& mat, double scaleTerm);

// Riprap sizes its stone from the bottom shear of each pass.
struct RiprapRoughnessResult {
    double n;
    double D50;
};
RiprapRoughnessResult RiprapRoughness(double d, double R, double S);

// Concrete: 0.015 for shallow flow, 0.013 for deep flow; between 0.5 and 2 ft
// (and at no depth) a pass keeps the n of the pass before.
double ConcreteRoughness(double d, double nPrev);

}  // namespace tessary
