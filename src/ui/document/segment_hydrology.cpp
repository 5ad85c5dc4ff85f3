/*
 * Works out a segment's discharge from the project's rainfall, the return period and the typed
 * fields, keeping no state between calls. The discharge shown and the one a typed Q is checked
 * against come from the same computation, so they cannot disagree; the intensity for a Tc is
 * looked up on its own.
 */
#include "ui/document/segment_hydrology.h"

#include "hydrology/rainfall_intensity.h"

namespace tessary {

Refusable<RationalDischarge> ComputeSegmentDischarge(const std::optional<ProjectRainfall>& rainfall,
                                                     const Cell& returnPeriod,
                                                     const SegmentInputs& inputs) {
    if (!rainfall) {
        return Refusal{0, std::string(kNoProjectRainfall)};
    }
    // The return period is matched first, and its refusal goes back unchanged, so the caller reads
    // the reason found there.
    const Refusable<std::size_t> period = FindReturnPeriod(rainfall->rainfall, returnPeriod);
    if (!period) {
        return period.Refused();
    }
    return SegmentDischarge(DesignRainfall{&rainfall->rainfall, *period}, inputs);
}

std::optional<SegmentHydrology> HydrologyOf(const std::optional<ProjectRainfall>& rainfall,
                                            const Cell& returnPeriod, const SegmentInputs& inputs) {
    if (!rainfall || !GivesRunoffInputs(inputs)) {
        return std::nullopt;
    }
    // A refusal is stored as the discharge rather than dropping the entry, so the reader still
    // sees why there is none.
    return SegmentHydrology{ProjectRainfallSourceText(*rainfall), returnPeriod.Text(),
                            ComputeSegmentDischarge(rainfall, returnPeriod, inputs)};
}

std::optional<double> IntensityForTc(const std::optional<ProjectRainfall>& rainfall,
                                     const Cell& returnPeriod, std::optional<double> tcMinutes) {
    if (!rainfall || !tcMinutes) {
        return std::nullopt;
    }
    const Refusable<DesignIntensity> intensity =
        RainfallIntensity(rainfall->rainfall, returnPeriod, Duration{*tcMinutes});
    // The reason for a refusal is lost here: the caller only learns that there is no intensity.
    return intensity ? std::optional<double>(intensity->intensity.value()) : std::nullopt;
}

std::optional<std::string> DischargeCheck(const std::optional<ProjectRainfall>& rainfall,
                                          const Cell& returnPeriod, const SegmentInputs& inputs) {
    if (!inputs.discharge.IsNumber() || !rainfall || !GivesRunoffInputs(inputs)) {
        return std::nullopt;
    }
    const Refusable<RationalDischarge> computed =
        ComputeSegmentDischarge(rainfall, returnPeriod, inputs);
    // A refused computation gives no check, as there is nothing to compare the typed Q with.
    return computed ? DischargeDifference(inputs.discharge.Number(), *computed) : std::nullopt;
}

}  // namespace tessary
