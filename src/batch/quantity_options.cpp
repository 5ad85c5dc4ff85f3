/*
 * Registers the options for the quantity assumptions and later turns the texts given for them into
 * checked values. The order is AddTo, then the parse, then Assumptions. The parser writes into
 * this object's own members, so the object must stay alive and in place until parsing is over.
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

// The order of the rows is free, since each carries the value it sets. The size follows
// kAssumptionValues: a value added there without a row here still compiles and leaves an entry
// with an empty name.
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

}  // namespace

void QuantityOptions::AddTo(CLI::App& command, CLI::Option* needs) {
    for (const ValueOption& option : kValueOptions) {
        const auto index = static_cast<std::size_t>(option.value);
        // The option is bound to a text, not a number, so SetAssumption alone decides what counts
        // as a valid value.
        CLI::Option* added =
            command.add_option(std::string(option.name), texts_[index], std::string(option.help));
        options_[index] = added;
        added->type_name(std::string(option.valueName));
        if (needs != nullptr) {
            added->needs(needs);
        }
    }
    CLI::Option* flag = command.add_flag(kNoFilterFabric, noFilterFabric_,
                                         "no filter fabric under riprap (default: under riprap)");
    if (needs != nullptr) {
        flag->needs(needs);
    }
}

std::optional<QuantityAssumptions> QuantityOptions::Assumptions(std::ostream& err) const {
    QuantityAssumptions assumptions;
    for (const ValueOption& option : kValueOptions) {
        const auto index = static_cast<std::size_t>(option.value);
        // An option that was not given keeps the default that `assumptions` started with; its text
        // is never looked at.
        if (options_[index] == nullptr || options_[index]->count() == 0) {
            continue;
        }
        // The first refused value ends the conversion, so one message is written even when several
        // values are bad.
        if (const std::optional<std::string> refusal =
                SetAssumption(assumptions, option.value, texts_[index])) {
            err << option.name << ": " << *refusal << '\n';
            return std::nullopt;
        }
    }
    // The flag is worded in the negative: left out, it is false and the fabric is counted.
    assumptions.filterFabric = !noFilterFabric_;
    return assumptions;
}

}  // namespace tessary
