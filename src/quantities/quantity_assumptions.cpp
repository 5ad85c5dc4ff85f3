/*
 * Checks, sets and prints the planning values by walking or indexing one table, kAssumptionValues,
 * which ties each value to its member, name and unit. A typed text and a value already held go
 * through the same test, RefusalOf, so both meet the same limits and wording. The filter fabric
 * flag is not in that table and is handled apart, when the line is printed.
 */
#include "quantities/quantity_assumptions.h"

#include <cmath>

#include "engine/riprap_gradation.h"
#include "model/number_text.h"

namespace tessary {
namespace {

// The products below are rounded in binary, so exact equality with the decimal defaults could fail
// on the last bit.
constexpr bool Near(double a, double b) {
    return a - b < 1e-12 && b - a < 1e-12;
}
// Ties the defaults to the stone sizes: changing one without the other stops the build.
static_assert(Near(kDefaultTp3ThicknessFt, 1.5 * kRiprapTp3Size));
static_assert(Near(kDefaultTp1ThicknessFt, 1.5 * kRiprapTp1Size));

// Gives, for example: riprap weight (tons/CY) must be a positive number, not "0".
std::string Refusal(const AssumptionValueEntry& entry, std::string_view what,
                    std::string_view given) {
    std::string message(entry.name);
    message += " (";
    message += entry.unit;
    message += ") must be ";
    message += what;
    message += ", not \"";
    message += given;
    message += '"';
    return message;
}

// Why a value cannot be one, in words; none when it can.
std::optional<std::string> RefusalOf(const AssumptionValueEntry& entry, double value,
                                     std::string_view given) {
    // Written as !(value > 0), the test refuses zero, negatives and NaN alike; infinity is caught
    // here too, before the upper limit.
    if (!std::isfinite(value) || !(value > 0)) {
        return Refusal(entry, "a positive number", given);
    }
    if (value > kLargestAssumption) {
        return Refusal(
            entry, "at most " + FormatFixed(kLargestAssumption, 0) + " " + std::string(entry.unit),
            given);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> RiprapThicknessFt(const QuantityAssumptions& assumptions, Lining lining) {
    switch (lining) {
        case Lining::RiprapTp3:
            return assumptions.tp3ThicknessFt;
        case Lining::RiprapTp1:
            return assumptions.tp1ThicknessFt;
        // None tells PutPayItems to leave the riprap items unset.
        default:
            return std::nullopt;
    }
}

std::optional<std::string> SetAssumption(QuantityAssumptions& assumptions, AssumptionValue value,
                                         std::string_view text, double perUnit) {
    const AssumptionValueEntry& entry = EntryOf(value);
    const std::optional<double> number = ParseNumber(text);
    if (!number) {
        return Refusal(entry, "a positive number", text);
    }
    // "6" with perUnit 12 becomes 0.5 ft. The limits apply to this converted value, while a
    // refusal quotes the text as typed.
    const double converted = *number / perUnit;
    if (std::optional<std::string> refusal = RefusalOf(entry, converted, text)) {
        return refusal;
    }
    assumptions.*entry.member = converted;
    return std::nullopt;
}

std::optional<std::string> AssumptionsRefusal(const QuantityAssumptions& assumptions) {
    // The table's order decides which refusal is reported when several values are bad.
    for (const AssumptionValueEntry& entry : kAssumptionValues) {
        const double value = assumptions.*entry.member;
        if (std::optional<std::string> refusal =
                RefusalOf(entry, value, ShortestNumberText(value))) {
            return refusal;
        }
    }
    return std::nullopt;
}

namespace {

std::string AssumptionsLine(const QuantityAssumptions& assumptions,
                            const AssumptionOrigins* origins) {
    const auto origin = [](const std::string& from) { return " (" + from + ")"; };
    std::string text = "quantity assumptions:";
    for (const AssumptionValueEntry& entry : kAssumptionValues) {
        text += ' ';
        text += entry.name;
        text += ' ';
        text += ShortestNumberText(assumptions.*entry.member);
        text += ' ';
        text += entry.unit;
        if (origins != nullptr) {
            // Origins are indexed by the enumerator, as in EntryOf, so an origin must be stored at
            // its value's enum position and not merely in the order of printing.
            text += origin(origins->values[static_cast<std::size_t>(entry.value)]);
        }
        // The fabric clause below closes the line in either case, so the last value needs its
        // comma as well.
        text += ',';
    }
    text += assumptions.filterFabric ? " filter fabric under riprap" : " no filter fabric";
    if (origins != nullptr) {
        text += origin(origins->filterFabric);
    }
    return text;
}

}  // namespace

std::string AssumptionsText(const QuantityAssumptions& assumptions) {
    return AssumptionsLine(assumptions, nullptr);
}

std::string AssumptionsText(const QuantityAssumptions& assumptions,
                            const AssumptionOrigins& origins) {
    return AssumptionsLine(assumptions, &origins);
}

}  // namespace tessary
