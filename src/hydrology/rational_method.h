#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hydrology/rainfall.h"
#include "hydrology/refusal.h"
#include "model/cell.h"
#include "model/units.h"

namespace tessary {

// Whether the runoff coefficient is raised for rarer storms. Some agencies
// do not use the frequency factor; for them it is off, and Cf is 1.
enum class FrequencyFactorUse { Hec22, Off };

// HEC-22's frequency factor Cf of a return period: 1.0 up to 10 years, 1.1
// for 25, 1.2 for 50, 1.25 for 100; none for any other.
[[nodiscard]] std::optional<double> Hec22FrequencyFactor(double years);

// What a segment gives the rational method.
struct DrainageInputs {
    double runoffCoefficient = 0;  // C: above 0, at most 1
    Duration timeOfConcentration;  // Tc
    DrainageArea drainageArea;     // A: above 0
};

// Q = C · Cf · i · A and its parts. The units' conversion factor, 1.008, is
// taken as 1, as is customary.
struct RationalDischarge {
    double runoffCoefficient = 0;    // C
    double frequencyFactor = 1;      // Cf; 1 when turned off
    double adjustedCoefficient = 0;  // C · Cf, at most 1
    Duration timeOfConcentration;    // Tc as given
    Duration intensityDuration;      // the duration whose intensity is used: Tc, or 5 minutes
    Intensity intensity;             // i
    DrainageArea drainageArea;       // A
    Discharge discharge;             // Q, unrounded: (C · Cf) · i · A in that order
    std::vector<std::string> notes;  // for the designer: Tc raised to 5 minutes, C · Cf capped

    friend bool operator==(const RationalDischarge&, const RationalDischarge&) = default;
};

// The discharge of a segment under one of the rainfall's return periods (an
// index of `returnPeriods`), or the reason there is none: C or A out of
// range, no frequency factor for the return period, Tc beyond the rainfall.
[[nodiscard]] Refusable<RationalDischarge> ComputeRationalDischarge(const Rainfall& rainfall,
                                                                    std::size_t returnPeriod,
                                                                    const DrainageInputs& inputs,
                                                                    FrequencyFactorUse factor);

// The same under the return period that a text (the project's) names.
[[nodiscard]] Refusable<RationalDischarge> ComputeRationalDischarge(const Rainfall& rainfall,
                                                                    const Cell& returnPeriod,
                                                                    const DrainageInputs& inputs,
                                                                    FrequencyFactorUse factor);

}  // namespace tessary
