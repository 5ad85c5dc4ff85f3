#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "hydrology/rainfall.h"
#include "hydrology/refusal.h"
#include "model/cell.h"
#include "model/units.h"

namespace tessary {

// A shorter Tc takes the intensity of this duration.
inline constexpr Duration kShortestDesignDuration{5};
// The rational method here takes no longer Tc, whatever the rainfall holds.
inline constexpr Duration kLongestTimeOfConcentration{1440};

// The rainfall's return period that a text (the project's return period)
// names by its number of years; a text that names none is refused with the
// ones there are.
[[nodiscard]] Refusable<std::size_t> FindReturnPeriod(const Rainfall& rainfall,
                                                      const Cell& returnPeriod);

// The intensity of the design storm for a time of concentration.
struct DesignIntensity {
    Intensity intensity;
    Duration duration;               // the duration read: Tc, or 5 minutes for a shorter Tc
    std::vector<std::string> notes;  // for the designer, such as a Tc raised to 5 minutes

    friend bool operator==(const DesignIntensity&, const DesignIntensity&) = default;
};

// i for Tc under one of the rainfall's return periods (an index of
// `returnPeriods`). Between two tabulated durations ln i is interpolated
// linearly in ln t; a tabulated duration gives its own intensity exactly. A
// Tc beyond the table or over 24 hours is refused with its reason.
[[nodiscard]] Refusable<DesignIntensity> IntensityAt(const Rainfall& rainfall,
                                                     std::size_t returnPeriod,
                                                     Duration timeOfConcentration);

// The same under the return period that a text names, as its cell reads it.
[[nodiscard]] Refusable<DesignIntensity> RainfallIntensity(const Rainfall& rainfall,
                                                           const Cell& returnPeriod,
                                                           Duration timeOfConcentration);

// i = B / (duration + D)^E.
[[nodiscard]] Intensity IdfIntensity(const IdfCoefficients& equation, Duration duration);

}  // namespace tessary
