#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "quantities/quantity_assumptions.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace tessary {

// The assumptions in force and where each came from.
struct AssumptionsInForce {
    QuantityAssumptions assumptions;
    AssumptionOrigins origins;

    // "quantity assumptions: TP3 riprap thickness 2 ft (--tp3-thickness), ..."
    [[nodiscard]] std::string Text() const { return AssumptionsText(assumptions, origins); }
};

// The assumption options given on a command line, each value checked.
struct AssumptionOverrides {
    AssumptionOverrides() = default;
    // Every value given: these assumptions whatever the project keeps.
    AssumptionOverrides(const QuantityAssumptions& every);  // NOLINT(google-explicit-constructor)

    std::array<std::optional<double>, kAssumptionValues.size()> values;
    std::optional<bool> filterFabric;

    // `base` (a project's own, or the defaults) with the options given over it.
    [[nodiscard]] AssumptionsInForce Over(const QuantityAssumptions& base,
                                          std::string_view baseOrigin) const;
    // The defaults with the options given over them.
    [[nodiscard]] QuantityAssumptions OverDefaults() const {
        return Over(QuantityAssumptions{}, {}).assumptions;
    }
};

// The options that set the quantity assumptions of a command.
class QuantityOptions {
  public:
    // Adds them to `command`; with `needs`, each needs that option too.
    void AddTo(CLI::App& command, CLI::Option* needs = nullptr);
    // The options given; none, with the refusal on `err`, when a value given
    // is not a positive number of at most kLargestAssumption.
    [[nodiscard]] std::optional<AssumptionOverrides> Overrides(std::ostream& err) const;
    // The defaults with the options given over them, checked as Overrides does.
    [[nodiscard]] std::optional<QuantityAssumptions> Assumptions(std::ostream& err) const;
    // The first option given, as the command line names it; none when none is.
    [[nodiscard]] std::optional<std::string> FirstGiven() const;

  private:
    std::array<std::string, kAssumptionValues.size()> texts_;
    std::array<CLI::Option*, kAssumptionValues.size()> options_{};
    CLI::Option* noFilterFabric_ = nullptr;
    CLI::Option* filterFabric_ = nullptr;
    bool noFilterFabricGiven_ = false;
    bool filterFabricGiven_ = false;
};

}  // namespace tessary
