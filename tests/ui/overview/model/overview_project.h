#pragma once

#include "model/project.h"
#include "support/sample_project.h"
#include "ui/overview/model/overview_rows.h"

namespace tessary::test {

// A small project worked by hand; sections of P = 9 ft (A = L SY) except
// row 8. Limits 10+00 to 20+00.
//   1 LT   10+00 to 13+00   Grass    seeding 300
//   2 LT   13+00 to 16+00   RRTP3    riprap 85.95 CY, 128.925 tons; fabric 300
//   3 RT   10+00 to 11+33.375 Grass  seeding 133.375
//   4 MED  20+00 to 21+00   **CONC   concrete 11.11 CY; outside the limits
//   5 LT   16+00 to 17+00   *Grass   no quantities
//   6 RT   STA 5 to 12+00   Grass    no quantities, not on the road
//   7 LT   12+50 to 14+00   Grass    seeding 150; overlaps 1 and 2
//   8 ramp 12+00 to 13+00   **GRASS  P = 4.5 + 2 sqrt 5 + 2 sqrt 10, seeding
//                                    169.96; a flow grass does not hold
inline Project OverviewHeader() {
    Project header = SampleProject();
    header.usl = "20+00";
    return header;
}

inline SegmentTable OverviewProject() {
    SegmentTable table = OverviewTable({
        {"10+00", "13+00", "LT", "Grass"},
        {"13+00", "16+00", "LT", "RRTP3"},
        {"10+00", "11+33.375", "RT", "Grass"},
        {"20+00", "21+00", "MED", "**CONC"},
        {"16+00", "17+00", "LT", "*Grass"},
        {"STA 5", "12+00", "RT", "Grass"},
        {"12+50", "14+00", "LT", "Grass"},
        {"12+00", "13+00", "ramp", "**GRASS"},
    });
    Segment steep = table.Row(7);
    steep.q = "149.9";
    steep.s = "0.0769";
    steep.ei = "2";
    steep.b = "4.5";
    steep.z1 = "2";
    steep.z2 = "3";
    table.StoreRow(7, steep);
    return table;
}

}  // namespace tessary::test
