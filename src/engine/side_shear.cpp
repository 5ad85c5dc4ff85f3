/*
 * Gives the shear and stone factors of a side slope from its horizontal run z per 1 vertical.
 */
#include "engine/side_shear.h"

#include <cmath>
#include <numbers>

namespace tessary {
namespace {

constexpr double kMildSide = 1.5;
constexpr double kSteepK1 = 0.77;
constexpr double kFlatSide = 5;
constexpr double kFlatK1 = 1.0;
constexpr double kK1Slope = 0.066;
constexpr double kK1Intercept = 0.67;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

double SideShearFactor(double z) {
    if (z <= kMildSide) {
        return kSteepK1;
    }
    if (z < kFlatSide) {
        // A side of z = 3 gets 0.868. The line reaches 1.0 at 5 and 0.769 at 1.5, just under the
        // steep value.
        return kK1Slope * z + kK1Intercept;
    }
    return kFlatK1;
}

std::optional<double> SideStoneFactor(double z, double reposeDegrees) {
    // atan2 gives a vertical side (z = 0) 90 degrees and an overhanging one more.
    const double theta = std::atan2(1.0, z);
    const double phi = Radians(reposeDegrees);
    if (theta >= phi) {
        return std::nullopt;
    }
    // With phi at most 90 degrees, theta below phi keeps the ratio under 1 and the root real. For
    // z = 2 and a repose of 42 degrees the ratio is 0.668 and the factor 0.74.
    const double ratio = std::sin(theta) / std::sin(phi);
    return std::sqrt(1 - ratio * ratio);
}

}  // namespace tessary
