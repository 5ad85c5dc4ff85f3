#pragma once

#include <optional>

#include "model/project_settings.h"

namespace tessary {

// The shear on a ditch's side slopes and the stone a side needs, by the
// tractive-force method's published coefficients (HEC-15).

// The stone's angle of repose and its default are the project's
// (model/project_settings.h).

// K1, the side's shear over the bottom's, for a side of z horizontal to 1
// vertical: 0.77 up to 1.5, 0.066 z + 0.67 below 5, 1.0 from 5 on.
[[nodiscard]] double SideShearFactor(double z);

// K2 = sqrt(1 - sin^2(theta) / sin^2(phi)), theta = atan(1 / z) the side's
// angle and phi the stone's angle of repose: how much of its weight holds a
// stone on the side. None where the side is as steep as the stone stands or
// steeper (a vertical or overhanging side included).
[[nodiscard]] std::optional<double> SideStoneFactor(double z, double reposeDegrees);

}  // namespace tessary
