/*
 * Connects a segment's entered fields to the rational method and compares a typed discharge with
 * the computed one. SegmentDischarge turns each field into a number or a refusal that names it,
 * then passes them on with the rainfall, period and factor already chosen. Its result feeds both
 * DischargeFieldText and DischargeDifference.
 */
#include "hydrology/segment_discharge.h"

#include <cmath>
#include <string_view>

#include "hydrology/rainfall_description.h"

namespace tessary {
namespace {

// The value of a field the method needs, or why it has none.
template <class Number>
Refusable<Number> NeededNumber(const Entered<Number>& entered, std::string_view name) {
    if (entered.IsNumber()) {
        return entered.Number();
    }
    // Reached only when the entry holds no number; its text then tells an empty field from one
    // filled with something unreadable.
    const std::string& text = entered.NotANumberText();
    const std::string named = "the " + std::string(name);
    if (text.empty()) {
        return Refusal{0, named + " is empty"};
    }
    return Refusal{0, named + ", \"" + text + "\", is not a number"};
}

}  // namespace

// Text that is not a number counts as given too. A drainage area alone does not, as it is not
// looked at.
bool GivesRunoffInputs(const RunoffInputs& inputs) {
    const auto given = [](const auto& entered) {
        return entered.IsNumber() || !entered.NotANumberText().empty();
    };
    return given(inputs.runoffCoefficient) || given(inputs.timeOfConcentration);
}

// The fields are checked in the order C, Tc, area, and the first one lacking a number is the one
// reported. `rainfall.rainfall` is dereferenced without a check, so it must point to a rainfall.
Refusable<RationalDischarge> SegmentDischarge(const DesignRainfall& rainfall,
                                              const RunoffInputs& inputs) {
    const Refusable<double> c = NeededNumber(inputs.runoffCoefficient, "runoff coefficient C");
    if (!c) {
        return c.Refused();
    }
    const Refusable<Duration> tc =
        NeededNumber(inputs.timeOfConcentration, "time of concentration Tc");
    if (!tc) {
        return tc.Refused();
    }
    const Refusable<DrainageArea> area = NeededNumber(inputs.drainage, "drainage area");
    if (!area) {
        return area.Refused();
    }
    return ComputeRationalDischarge(
        *rainfall.rainfall, rainfall.returnPeriod,
        DrainageInputs{*c, Duration{tc->value()}, DrainageArea{area->value()}}, rainfall.factor);
}

FixedNumber DischargeFieldText(const RationalDischarge& discharge) {
    return FormatFixedNumber(discharge.discharge.value(), kVelocityDecimals);
}

// No text means nothing to report: the two agree within the tolerance, the typed value is not
// finite, or the computed one is not above 0 and cannot be divided by.
std::optional<std::string> DischargeDifference(Discharge typed, const RationalDischarge& computed) {
    const double q = typed.value();
    const double expected = computed.discharge.value();
    if (!std::isfinite(q) || !(expected > 0)) {
        return std::nullopt;
    }
    // Relative to the computed value and signed: 9 typed against 10 computed gives -0.1, worded as
    // 10 % below.
    const double share = (q - expected) / expected;
    if (!(std::abs(share) > kDischargeTolerance)) {
        return std::nullopt;
    }
    const double percent = std::round(std::abs(share) * 100);
    return "Q " + ShortestNumberText(q) + " cfs is " + ShortestNumberText(percent) + " % " +
           (share < 0 ? "below" : "above") + " C·Cf·i·A = " + FormatFixedNumber(expected, 1).text +
           " cfs";
}

}  // namespace tessary
