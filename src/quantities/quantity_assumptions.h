#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/lining_comparison.h"
#include "model/quantity_assumptions.h"

namespace tessary {

// The thickness of a riprap lining; none for the other linings.
[[nodiscard]] std::optional<double> RiprapThicknessFt(const QuantityAssumptions& assumptions,
                                                      Lining lining);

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

// Where each value in force came from, as the line names it after the value:
// "project", "default", "--tp3-thickness".
struct AssumptionOrigins {
    std::array<std::string, kAssumptionValues.size()> values;
    std::string filterFabric;
};
// The line with each value's origin: "TP3 riprap thickness 2 ft (--tp3-thickness)".
[[nodiscard]] std::string AssumptionsText(const QuantityAssumptions& assumptions,
                                          const AssumptionOrigins& origins);

}  // namespace tessary
