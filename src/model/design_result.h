#pragma once

#include <string>

namespace tessary {

// The working result of a design run: numbers while the trials compute,
// formatted to text by the run before they are stored.
struct DesignResult {
    double n = 0;      // Manning's n of the last pass
    double v = 0;      // mean velocity, ft/s
    double Dn = 0;     // normal depth, ft
    double Dp = 0;     // depth of protection, ft
    double D50 = 0;    // median stone size (riprap only)
    std::string Type;  // "" while no lining has been found stable

    friend bool operator==(const DesignResult&, const DesignResult&) = default;
};

}  // namespace tessary
