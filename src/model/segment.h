#pragma once

#include <optional>

#include "model/cell.h"
#include "model/later_items.h"

namespace tessary {

// One channel segment, one row of the segment table. Inputs stay the texts the
// designer typed (some in a fixed number format after a design run); results
// are the formatted texts of the design run.
struct Segment {
    Cell ilsl;                 // start station
    Cell iusl;                 // end station
    Cell side;                 // channel location: RT, LT, MED or as typed
    Cell da;                   // drainage area, acres
    Cell q;                    // design discharge, cfs
    Cell s;                    // longitudinal slope, ft/ft
    Cell b;                    // bottom width, ft
    Cell z1;                   // left side slope, H:1V
    Cell z2;                   // right side slope, H:1V
    Cell ei;                   // erosion index
    Cell n;                    // Manning's roughness coefficient
    Cell v;                    // mean velocity, ft/s
    Cell Dn;                   // normal depth, ft
    Cell Dp;                   // depth of protection, ft
    Cell D50;                  // median riprap stone size
    Cell Type;                 // lining outcome with its mark
    std::optional<double> SN;  // the row's own index when stored; unset on a fresh row
    Cell log;                  // the result log at the moment of storing, CR LF between lines
    Cell cg;                   // channel geometry
    // What the rational method takes beyond the D.A.; the design run reads
    // neither, and a row may leave both empty.
    Cell c{};   // runoff coefficient C
    Cell tc{};  // time of concentration Tc, minutes
    // What a later version's Tessary project file holds for this row.
    LaterMembers laterMembers;

    friend bool operator==(const Segment&, const Segment&) = default;
};

}  // namespace tessary
