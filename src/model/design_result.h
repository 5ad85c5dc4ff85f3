#pragma once

#include <string>

#include "model/units.h"

namespace tessary {

// The working result of a design run: numbers while the trials compute,
// formatted to text by the run before they are stored.
struct DesignResult {
    double n = 0;      // Manning's n of the last pass
    Velocity v;        // mean velocity
    Length Dn;         // normal depth
    Length Dp;         // depth of protection
    Length D50;        // median stone size (riprap only)
    std::string Type;  // "" while no lining has been found stable

    friend bool operator==(const DesignResult&, const DesignResult&) = default;
};

}  // namespace tessary
