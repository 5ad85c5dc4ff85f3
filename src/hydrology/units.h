#pragma once

#include <compare>

namespace tessary {

// The rational method's quantities, each typed with its unit so that a time
// never passes for an intensity, nor acres for cfs.

struct Minutes {
    double value = 0;
    friend auto operator<=>(const Minutes&, const Minutes&) = default;
};

struct InchesPerHour {
    double value = 0;
    friend auto operator<=>(const InchesPerHour&, const InchesPerHour&) = default;
};

struct Acres {
    double value = 0;
    friend auto operator<=>(const Acres&, const Acres&) = default;
};

struct CubicFeetPerSecond {
    double value = 0;
    friend auto operator<=>(const CubicFeetPerSecond&, const CubicFeetPerSecond&) = default;
};

}  // namespace tessary
