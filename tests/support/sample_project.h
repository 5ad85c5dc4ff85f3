#pragma once

#include <string>

#include "model/project.h"
#include "model/segment.h"

namespace tessary::test {

// A grass-lined segment as a design run stores it at the given row index,
// with the log it is given.
inline Segment CalculatedRow(int index, std::string log) {
    Segment row;
    row.ilsl = "10+00.00";
    row.iusl = "12+50.00";
    row.side = "RT";
    row.da = "1.50";
    row.q = "12.30";
    row.s = "0.0200";
    row.b = "4";
    row.z1 = "2";
    row.z2 = "2";
    row.ei = "1.0";
    row.n = "0.035";
    row.v = "2.45";
    row.Dn = "0.6";
    row.Dp = "1.0";
    row.D50 = "0.000";
    row.Type = "Grass";
    row.SN = index;
    row.log = std::move(log);
    row.cg = "Trapezoidal";
    return row;
}

inline Project SampleProject() {
    Project project;
    project.pn = "R-2211";
    project.co = "Aldermere";
    project.lsl = "10+00";
    project.usl = "95+50";
    project.ProjectDesc = "Widening of Route 54";
    return project;
}

}  // namespace tessary::test
