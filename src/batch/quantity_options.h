#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>

#include "quantities/quantity_assumptions.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace tessary {

// The options that set the quantity assumptions of a command.
class QuantityOptions {
  public:
    // Adds them to `command`; with `needs`, each needs that option too.
    void AddTo(CLI::App& command, CLI::Option* needs = nullptr);
    // The assumptions in force; none, with the refusal on `err`, when a value
    // given is not a positive number of at most kLargestAssumption.
    [[nodiscard]] std::optional<QuantityAssumptions> Assumptions(std::ostream& err) const;

  private:
    std::array<std::string, kAssumptionValues.size()> texts_;
    std::array<CLI::Option*, kAssumptionValues.size()> options_{};
    bool noFilterFabric_ = false;
};

}  // namespace tessary
