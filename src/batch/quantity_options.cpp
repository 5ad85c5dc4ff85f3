/*
 * Turns command line options into quantity assumptions and records where each value in force came
 * from. AddTo registers the options, the parser then fills the members it bound, and only after
 * that do Overrides, Assumptions and FirstGiven have anything to read. Overrides checks the texts
 * given and keeps them as optionals; Over lays those on a base, where an empty optional leaves the
 * base value and its origin standing.
 */
#include "batch/quantity_options.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string_view>

namespace tessary {
namespace {

struct ValueOption {
    AssumptionValue value;
    std::string_view name;
    std::string_view valueName;
    std::string_view help;
};

// Entry i has to be the one whose AssumptionValue converts to i: AddTo files each option under its
// enum value, while FirstGiven pairs options_[i] with kValueOptions[i]. Out of step, FirstGiven
// would name the wrong option.
constexpr std::array<ValueOption, kAssumptionValues.size()> kValueOptions = {{
    {AssumptionValue::Tp3Thickness, "--tp3-thickness", "FT",
     "thickness of TP3 riprap, ft (default 0.8595: 1.5 x its largest D50, 0.573 ft)"},
    {AssumptionValue::Tp1Thickness, "--tp1-thickness", "FT",
     "thickness of TP1 riprap, ft (default 1.617: 1.5 x its largest D50, 1.078 ft)"},
    {AssumptionValue::RiprapTonsPerCy, "--riprap-tons-per-cy", "W",
     "tons of riprap per cubic yard in place (default 1.5)"},
    {AssumptionValue::ConcreteThickness, "--concrete-thickness", "FT",
     "thickness of concrete paving, ft (default 4 in: 0.3333333333333333)"},
}};

constexpr const char* kNoFilterFabric = "--no-filter-fabric";
constexpr const char* kFilterFabric = "--filter-fabric";

}  // namespace

// With every optional filled, Over replaces all the base's values.
AssumptionOverrides::AssumptionOverrides(const QuantityAssumptions& every)
    : filterFabric(every.filterFabric) {
    for (const AssumptionValueEntry& entry : kAssumptionValues) {
        values[static_cast<std::size_t>(entry.value)] = every.*entry.member;
    }
}

// For example, with only --tp3-thickness 2 given over a base of 0.8595, the thickness becomes 2
// with the option's name as origin, and the other values keep the base's figures and baseOrigin.
AssumptionsInForce AssumptionOverrides::Over(const QuantityAssumptions& base,
                                             std::string_view baseOrigin) const {
    AssumptionsInForce inForce{base, {}};
    for (const ValueOption& option : kValueOptions) {
        const auto index = static_cast<std::size_t>(option.value);
        if (values[index]) {
            inForce.assumptions.*EntryOf(option.value).member = *values[index];
        }
        inForce.origins.values[index] = values[index] ? option.name : baseOrigin;
    }
    if (filterFabric) {
        inForce.assumptions.filterFabric = *filterFabric;
    }
    inForce.origins.filterFabric =
        filterFabric ? (*filterFabric ? kFilterFabric : kNoFilterFabric) : baseOrigin;
    return inForce;
}

// The parser keeps references to texts_ and the flag members, so this object must stay in place
// until parsing is over. Values are taken as text, which leaves judging them to SetAssumption in
// Overrides.
void QuantityOptions::AddTo(CLI::App& command, CLI::Option* needs) {
    for (const ValueOption& option : kValueOptions) {
        const auto index = static_cast<std::size_t>(option.value);
        CLI::Option* added =
            command.add_option(std::string(option.name), texts_[index], std::string(option.help));
        options_[index] = added;
        added->type_name(std::string(option.valueName));
        if (needs != nullptr) {
            added->needs(needs);
        }
    }
    noFilterFabric_ = command.add_flag(kNoFilterFabric, noFilterFabricGiven_,
                                       "no filter fabric under riprap (default: under riprap)");
    filterFabric_ = command.add_flag(kFilterFabric, filterFabricGiven_,
                                     "filter fabric under riprap, where the project keeps none");
    // Giving both flags is a parse error, so Overrides need not settle which one wins.
    noFilterFabric_->excludes(filterFabric_);
    if (needs != nullptr) {
        noFilterFabric_->needs(needs);
        filterFabric_->needs(needs);
    }
}

std::optional<AssumptionOverrides> QuantityOptions::Overrides(std::ostream& err) const {
    AssumptionOverrides overrides;
    for (const ValueOption& option : kValueOptions) {
        const auto index = static_cast<std::size_t>(option.value);
        // The pointer is null when AddTo was not called; the option then counts as not given.
        if (options_[index] == nullptr || options_[index]->count() == 0) {
            continue;
        }
        // A scratch set for each option: SetAssumption writes into it, and only the one checked
        // member is copied out.
        QuantityAssumptions checked;
        if (const std::optional<std::string> refusal =
                SetAssumption(checked, option.value, texts_[index])) {
            err << option.name << ": " << *refusal << '\n';
            return std::nullopt;
        }
        overrides.values[index] = checked.*EntryOf(option.value).member;
    }
    if (noFilterFabric_ != nullptr && noFilterFabric_->count() > 0) {
        overrides.filterFabric = false;
    } else if (filterFabric_ != nullptr && filterFabric_->count() > 0) {
        overrides.filterFabric = true;
    }
    return overrides;
}

std::optional<QuantityAssumptions> QuantityOptions::Assumptions(std::ostream& err) const {
    const std::optional<AssumptionOverrides> overrides = Overrides(err);
    if (!overrides) {
        return std::nullopt;
    }
    return overrides->OverDefaults();
}

// First means table order, then the flags, not the position typed: --no-filter-fabric
// --tp1-thickness 2 gives --tp1-thickness.
std::optional<std::string> QuantityOptions::FirstGiven() const {
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (options_[i] != nullptr && options_[i]->count() > 0) {
            return std::string(kValueOptions[i].name);
        }
    }
    for (const CLI::Option* flag : {noFilterFabric_, filterFabric_}) {
        if (flag != nullptr && flag->count() > 0) {
            return flag->get_name();
        }
    }
    return std::nullopt;
}

}  // namespace tessary
