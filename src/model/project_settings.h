#pragma once

#include "model/quantity_assumptions.h"

namespace tessary {

// The angle of repose of riprap stone, degrees, unless set otherwise.
inline constexpr double kDefaultStoneReposeDegrees = 42;

// Whether an angle of repose can be used: above 0 and below 90 degrees.
[[nodiscard]] constexpr bool IsReposeAngle(double degrees) {
    return degrees > 0 && degrees < 90;
}

// What a project assumes beyond its header and rows, kept with it in a
// Tessary project file: the same project gives the same quantities and the
// same side-slope verdicts wherever it is opened. The older project file
// keeps none of it; a project read from one has the defaults.
struct ProjectSettings {
    QuantityAssumptions quantities;
    double stoneReposeDegrees = kDefaultStoneReposeDegrees;

    friend bool operator==(const ProjectSettings&, const ProjectSettings&) = default;
};

}  // namespace tessary
