#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/project_rainfall.h"
#include "hydrology/rational_method.h"
#include "hydrology/refusal.h"
#include "hydrology/segment_discharge.h"
#include "model/segment_inputs.h"

namespace tessary {

// A segment's discharge by the rational method under the project's rainfall
// and return period, as the form's Compute, the details and the design
// sheets show it.
struct SegmentHydrology {
    std::string source;        // where the rainfall comes from
    std::string returnPeriod;  // the project's, as typed
    Refusable<RationalDischarge> discharge;
};

// Why Compute has no discharge when the project has no rainfall.
inline constexpr std::string_view kNoProjectRainfall =
    "The project has no rainfall: choose one in Options > Project Rainfall... first.";

// The discharge of a segment's fields as typed, or why there is none: the
// project has no rainfall (kNoProjectRainfall), the return period is not the
// rainfall's, C, Tc or the D.A. is missing, or the method refuses them.
[[nodiscard]] Refusable<RationalDischarge> ComputeSegmentDischarge(
    const std::optional<ProjectRainfall>& rainfall, const Cell& returnPeriod,
    const SegmentInputs& inputs);

// What the details and the sheets show: none when the project has no
// rainfall or the segment gives neither C nor Tc.
[[nodiscard]] std::optional<SegmentHydrology> HydrologyOf(
    const std::optional<ProjectRainfall>& rainfall, const Cell& returnPeriod,
    const SegmentInputs& inputs);

// The rainfall intensity i, in/hr, of a segment's Tc under the project's
// rainfall and return period; none without them, or beyond the rainfall.
[[nodiscard]] std::optional<double> IntensityForTc(const std::optional<ProjectRainfall>& rainfall,
                                                   const Cell& returnPeriod,
                                                   std::optional<double> tcMinutes);

// The input check of a typed Q far from C · Cf · i · A; none without one.
[[nodiscard]] std::optional<std::string> DischargeCheck(
    const std::optional<ProjectRainfall>& rainfall, const Cell& returnPeriod,
    const SegmentInputs& inputs);

}  // namespace tessary
