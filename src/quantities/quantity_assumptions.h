#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/lining_comparison.h"

namespace tessary {

// The program's defaults for planning quantities; an agency sets its own.
// Riprap is laid 1.5 times as thick as its gradation's largest stone
// (0.573 ft for TP3, 1.078 ft for TP1).
inline constexpr double kDefaultTp3ThicknessFt = 0.8595;
inline constexpr double kDefaultTp1ThicknessFt = 1.617;
inline constexpr double kDefaultRiprapTonsPerCy = 1.5;
inline constexpr double kDefaultConcreteThicknessFt = 4.0 / 12.0;  // 4 in

// What the quantities take beyond the stored rows.
struct QuantityAssumptions {
    double tp3ThicknessFt = kDefaultTp3ThicknessFt;
    double tp1ThicknessFt = kDefaultTp1ThicknessFt;
    double riprapTonsPerCy = kDefaultRiprapTonsPerCy;  // in place
    double concreteThicknessFt = kDefaultConcreteThicknessFt;
    bool filterFabric = true;  // under riprap

    // The thickness of a riprap lining; none for the other linings.
    [[nodiscard]] std::optional<double> RiprapThicknessFt(Lining lining) const;

    friend bool operator==(const QuantityAssumptions&, const QuantityAssumptions&) = default;
};

// The values a designer sets, each a positive number.
enum class AssumptionValue { Tp3Thickness, Tp1Thickness, RiprapTonsPerCy, ConcreteThickness };

struct AssumptionValueEntry {
    AssumptionValue value;
    double QuantityAssumptions::*member;
    std::string_view name;  // as a message names it
    std::string_view unit;
};

inline constexpr std::array<AssumptionValueEntry, 4> kAssumptionValues = {{
    {AssumptionValue::Tp3Thickness, &QuantityAssumptions::tp3ThicknessFt, "TP3 riprap thickness",
     "ft"},
    {AssumptionValue::Tp1Thickness, &QuantityAssumptions::tp1ThicknessFt, "TP1 riprap thickness",
     "ft"},
    {AssumptionValue::RiprapTonsPerCy, &QuantityAssumptions::riprapTonsPerCy, "riprap weight",
     "tons/CY"},
    {AssumptionValue::ConcreteThickness, &QuantityAssumptions::concreteThicknessFt,
     "concrete thickness", "ft"},
}};

[[nodiscard]] constexpr const AssumptionValueEntry& EntryOf(AssumptionValue value) {
    return kAssumptionValues[static_cast<std::size_t>(value)];
}

// No value is larger: a thickness of 1000 ft or 1000 tons of riprap to the
// cubic yard is no lining, and values within it print in a few digits.
inline constexpr double kLargestAssumption = 1000;

// Sets one value from its text, given in units of which `perUnit` make one
// of the value's (12 for a thickness typed in inches). A text that is not a
// positive number, or a value above kLargestAssumption, is refused with a
// message naming the value, and the assumptions stay as they were.
[[nodiscard]] std::optional<std::string> SetAssumption(QuantityAssumptions& assumptions,
                                                       AssumptionValue value, std::string_view text,
                                                       double perUnit = 1);

// The refusal of the first value that is not a positive number up to
// kLargestAssumption, for assumptions kept elsewhere (settings a hand may
// have edited); none when every value is one.
[[nodiscard]] std::optional<std::string> AssumptionsRefusal(const QuantityAssumptions& assumptions);

// Every value in force, on one line, for the reader of the quantities.
[[nodiscard]] std::string AssumptionsText(const QuantityAssumptions& assumptions);

}  // namespace tessary
