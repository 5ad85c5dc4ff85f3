/*
 * Computes a segment's design discharge by the rational method, from its coefficient, area and
 * time of concentration and one return period of a rainfall. The inputs are checked first, then
 * the frequency factor is chosen, then the intensity is read, and the product comes last; the
 * first step that fails decides the refusal. The overload taking a cell only finds the period's
 * index and hands over to the other. No state is kept between calls.
 */
#include "hydrology/rational_method.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "hydrology/rainfall_description.h"
#include "hydrology/rainfall_intensity.h"

namespace tessary {
namespace {

struct FrequencyFactor {
    double years;
    double factor;
};
// HEC-22, the rational method's frequency factors for rarer storms.
constexpr double kFrequentStormYears = 10;
constexpr std::array<FrequencyFactor, 3> kRareStormFactors = {{
    {25, 1.1},
    {50, 1.2},
    {100, 1.25},
}};

// Tc is not looked at here; IntensityAt refuses one it cannot use. The conditions are written as
// negations so that a NaN, for which every comparison is false, is refused too.
std::optional<Refusal> InputsRefusal(const DrainageInputs& inputs) {
    const double c = inputs.runoffCoefficient;
    if (!(c > 0 && c <= 1)) {
        return Refusal{0, "the runoff coefficient C, " + ShortestNumberText(c) +
                              ", is not above 0 and at most 1"};
    }
    const double a = inputs.drainageArea.value();
    // An infinite area would pass the comparison with 0, hence the separate test.
    if (!std::isfinite(a) || !(a > 0)) {
        return Refusal{0, "the drainage area, " + ShortestNumberText(a) + " acres, is not above 0"};
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> Hec22FrequencyFactor(double years) {
    if (years > 0 && years <= kFrequentStormYears) {
        return 1.0;
    }
    for (const FrequencyFactor& rare : kRareStormFactors) {
        // Only the exact years match and nothing is interpolated: 10 gives 1.0 and 25 gives 1.1,
        // but 15 and 30 give none. Comparing doubles with == holds here because whole numbers this
        // small are represented exactly.
        if (years == rare.years) {
            return rare.factor;
        }
    }
    return std::nullopt;
}

// `returnPeriod` must be a valid index into the rainfall's periods, such as FindReturnPeriod
// gives; it is not checked here.
Refusable<RationalDischarge> ComputeRationalDischarge(const Rainfall& rainfall,
                                                      std::size_t returnPeriod,
                                                      const DrainageInputs& inputs,
                                                      FrequencyFactorUse factor) {
    if (std::optional<Refusal> refusal = InputsRefusal(inputs)) {
        return *refusal;
    }
    const ReturnPeriod& period = rainfall.returnPeriods[returnPeriod];
    // Starts at 1 for the factor turned off. Only the HEC-22 lookup can empty it, so the refusal
    // below cannot arise with the factor off.
    std::optional<double> cf = 1.0;
    if (factor == FrequencyFactorUse::Hec22) {
        cf = Hec22FrequencyFactor(period.years);
    }
    if (!cf) {
        return Refusal{0, "HEC-22 gives no frequency factor for a " + period.text +
                              "-year storm (1.0 up to 10 years, 1.1 for 25, 1.2 for 50, "
                              "1.25 for 100); turn the frequency factor off to use it"};
    }
    Refusable<DesignIntensity> intensity =
        IntensityAt(rainfall, returnPeriod, inputs.timeOfConcentration);
    if (!intensity) {
        return intensity.Refused();
    }
    RationalDischarge discharge;
    discharge.runoffCoefficient = inputs.runoffCoefficient;
    discharge.frequencyFactor = *cf;
    // The uncapped product is kept for the note below. With C 0.9 and Cf 1.25 it is 1.125, so the
    // adjusted coefficient becomes 1.0, and an intensity of 4 in/hr over 2 acres gives 8 cfs, not
    // 9.
    const double raised = inputs.runoffCoefficient * *cf;
    discharge.adjustedCoefficient = std::min(raised, 1.0);
    discharge.timeOfConcentration = inputs.timeOfConcentration;
    // May differ from Tc: a Tc of 3 minutes is read at 5, and both durations are kept in the
    // result.
    discharge.intensityDuration = intensity->duration;
    discharge.intensity = intensity->intensity;
    discharge.drainageArea = inputs.drainageArea;
    discharge.discharge = Discharge{discharge.adjustedCoefficient * discharge.intensity.value() *
                                    inputs.drainageArea.value()};
    // Moved rather than copied, as the intensity is not used again; the note on the cap then
    // follows those on the intensity.
    discharge.notes = std::move(intensity->notes);
    if (raised > 1) {
        discharge.notes.push_back("C · Cf = " + ShortestNumberText(inputs.runoffCoefficient) +
                                  " × " + ShortestNumberText(*cf) + " = " +
                                  ShortestNumberText(raised) + " is capped at 1.0");
    }
    // Finite inputs can still overflow when multiplied, for instance with an enormous area, so the
    // product needs its own test.
    if (!std::isfinite(discharge.discharge.value())) {
        return Refusal{0, "the discharge is out of the range of numbers the program holds"};
    }
    return discharge;
}

Refusable<RationalDischarge> ComputeRationalDischarge(const Rainfall& rainfall,
                                                      const Cell& returnPeriod,
                                                      const DrainageInputs& inputs,
                                                      FrequencyFactorUse factor) {
    const Refusable<std::size_t> period = FindReturnPeriod(rainfall, returnPeriod);
    if (!period) {
        return period.Refused();
    }
    return ComputeRationalDischarge(rainfall, *period, inputs, factor);
}

}  // namespace tessary
