#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "hydrology/rainfall.h"
#include "hydrology/rational_method.h"
#include "hydrology/refusal.h"
#include "model/number_text.h"
#include "model/segment_inputs.h"

namespace tessary {

// The rainfall a design computes discharges from: the project's, under its
// return period (an index of `returnPeriods`).
struct DesignRainfall {
    const Rainfall* rainfall = nullptr;
    std::size_t returnPeriod = 0;
    FrequencyFactorUse factor = FrequencyFactorUse::Hec22;
};

// What the rational method reads of a segment's inputs.
struct RunoffInputs {
    Entered<DrainageArea> drainage;
    Entered<double> runoffCoefficient;
    Entered<Duration> timeOfConcentration;
};

[[nodiscard]] inline RunoffInputs RunoffInputsOf(const SegmentInputs& inputs) {
    return {inputs.drainage, inputs.runoffCoefficient, inputs.timeOfConcentration};
}

// Whether a segment gives the rational method anything: a C or a Tc.
[[nodiscard]] bool GivesRunoffInputs(const RunoffInputs& inputs);
[[nodiscard]] inline bool GivesRunoffInputs(const SegmentInputs& inputs) {
    return GivesRunoffInputs(RunoffInputsOf(inputs));
}

// Q = C · Cf · i · A from a segment's C, Tc and D.A. as typed, or why there
// is none: one of them empty or no number, or what the method refuses.
[[nodiscard]] Refusable<RationalDischarge> SegmentDischarge(const DesignRainfall& rainfall,
                                                            const RunoffInputs& inputs);
[[nodiscard]] inline Refusable<RationalDischarge> SegmentDischarge(const DesignRainfall& rainfall,
                                                                   const SegmentInputs& inputs) {
    return SegmentDischarge(rainfall, RunoffInputsOf(inputs));
}

// The discharge field's text of a computed Q: two decimals, as a design
// stores the field.
[[nodiscard]] FixedNumber DischargeFieldText(const RationalDischarge& discharge);

// A typed Q that differs from C · Cf · i · A by more than this share of it
// is told.
inline constexpr double kDischargeTolerance = 0.05;

// "Q 12.5 cfs is 18 % below C·Cf·i·A = 15.2 cfs", for a typed Q more than
// kDischargeTolerance off the computed one; none within it.
[[nodiscard]] std::optional<std::string> DischargeDifference(Discharge typed,
                                                             const RationalDischarge& computed);

}  // namespace tessary
