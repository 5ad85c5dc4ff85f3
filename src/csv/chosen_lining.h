#pragma once

#include <optional>
#include <string_view>

#include "csv/row_design.h"
#include "engine/lining_comparison.h"
#include "engine/segment_fields.h"
#include "model/segment.h"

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

// The figures of a stored row's lining, from the texts it keeps (a project
// keeps no numbers but its texts); empty when its Type names no lining.
[[nodiscard]] LiningShear ShearOfStoredRow(const Segment& row);

// The figures of the lining a designed row was stored with, the same again:
// from the run's own normal depth (and the trial's stone size) where the run
// keeps them, which spares computing the flow a second time; computed anew
// for a designer's riprap, whose stone size the check replaces by the
// gradation's. Empty for a row not stored or without a chosen lining.
[[nodiscard]] LiningShear ShearOfDesignedRow(const DesignedRow& row, const SegmentFields& fields);

}  // namespace tessary
