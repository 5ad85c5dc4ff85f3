#pragma once

#include "model/cell.h"
#include "model/entered.h"
#include "model/units.h"

namespace tessary {

// A segment's inputs as numbers in their units, as its cells read them when
// they were set (the form's fields, a CSV row, a project file's row). The
// texts stay in the cells, as typed; the core computes with these.
struct SegmentInputs {
    Entered<Station> start;          // ilsl
    Entered<Station> end;            // iusl
    Entered<DrainageArea> drainage;  // da
    Entered<Discharge> discharge;    // q, Q
    Entered<Slope> slope;            // s, S
    Entered<double> erosionIndex;    // ei, EI
    Entered<Length> bottomWidth;     // b
    Entered<double> leftSideSlope;   // z1, horizontal per unit vertical
    Entered<double> rightSideSlope;  // z2
    // For the discharge by the rational method; empty unless the designer gives them.
    Entered<double> runoffCoefficient;      // c, C
    Entered<Duration> timeOfConcentration;  // tc, Tc

    friend bool operator==(const SegmentInputs&, const SegmentInputs&) = default;
};

// What a cell read its text as, in a unit: a number, or the text as it came.
template <class Number>
[[nodiscard]] Entered<Number> EnteredNumber(const Cell& cell) {
    if (const std::optional<double> value = cell.Number()) {
        return Entered<Number>(Number(*value));
    }
    return Entered<Number>(NotANumber{cell.Text()});
}
[[nodiscard]] inline Entered<Station> EnteredStation(const Cell& cell) {
    if (const std::optional<double> feet = cell.StationFeet()) {
        return Entered<Station>(Station(*feet));
    }
    return Entered<Station>(NotANumber{cell.Text()});
}

// The inputs of a record whose cells bear the segment's names: a stored row
// or the fields of a segment being edited.
template <class Cells>
[[nodiscard]] SegmentInputs InputsOf(const Cells& cells) {
    return SegmentInputs{EnteredStation(cells.ilsl),
                         EnteredStation(cells.iusl),
                         EnteredNumber<DrainageArea>(cells.da),
                         EnteredNumber<Discharge>(cells.q),
                         EnteredNumber<Slope>(cells.s),
                         EnteredNumber<double>(cells.ei),
                         EnteredNumber<Length>(cells.b),
                         EnteredNumber<double>(cells.z1),
                         EnteredNumber<double>(cells.z2),
                         EnteredNumber<double>(cells.c),
                         EnteredNumber<Duration>(cells.tc)};
}

}  // namespace tessary
