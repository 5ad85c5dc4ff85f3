#pragma once

#include <optional>
#include <string_view>

#include "engine/lining_comparison.h"
#include "engine/segment_fields.h"

namespace tessary {

// The shear figures of one lining for a segment; a figure that does not
// apply, or that could not be computed, is empty.
struct LiningShear {
    std::optional<double> bottomShear;       // lb/ft^2
    std::optional<double> permissibleShear;  // lb/ft^2: grass and the mats
    std::optional<double> safetyFactor;      // tau_p / tau, or the gradation's size / D50

    friend bool operator==(const LiningShear&, const LiningShear&) = default;
};

// The lining a stored Type names: "Grass", "BTGFM", "PSRM", "RRTP3", "RRTP1",
// "CONC", or "**" and one of the lining codes. None for "*Grass" (grass was
// only assumed), an empty Type, or a designer's text that is no lining code.
[[nodiscard]] std::optional<Lining> ChosenLining(std::string_view type);

// The figures CompareLinings gives this lining for the segment's texts,
// computed for this lining alone: a table of many rows needs only the lining
// each row has.
[[nodiscard]] LiningShear ShearOfLining(Lining lining, const SegmentFields& fields);

}  // namespace tessary
