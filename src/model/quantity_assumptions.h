#pragma once

namespace tessary {

// The program's defaults for planning quantities; an agency sets its own.
// Riprap is laid 1.5 times as thick as its gradation's largest stone
// (0.573 ft for TP3, 1.078 ft for TP1).
inline constexpr double kDefaultTp3ThicknessFt = 0.8595;
inline constexpr double kDefaultTp1ThicknessFt = 1.617;
inline constexpr double kDefaultRiprapTonsPerCy = 1.5;
inline constexpr double kDefaultConcreteThicknessFt = 4.0 / 12.0;  // 4 in

// No value is larger: a thickness of 1000 ft or 1000 tons of riprap to the
// cubic yard is no lining, and values within it print in a few digits.
inline constexpr double kLargestAssumption = 1000;

// What the quantities take beyond the stored rows. A project keeps its own
// (ProjectSettings); quantities/ computes with them.
struct QuantityAssumptions {
    double tp3ThicknessFt = kDefaultTp3ThicknessFt;
    double tp1ThicknessFt = kDefaultTp1ThicknessFt;
    double riprapTonsPerCy = kDefaultRiprapTonsPerCy;  // in place
    double concreteThicknessFt = kDefaultConcreteThicknessFt;
    bool filterFabric = true;  // under riprap

    friend bool operator==(const QuantityAssumptions&, const QuantityAssumptions&) = default;
};

}  // namespace tessary
