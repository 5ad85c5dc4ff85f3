#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "model/segment.h"
#include "model/segment_table.h"

namespace tessary::test {

// A grass-lined segment as a design run stores it at the given row index.
inline Segment CalculatedRow(int index) {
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
    row.log = "Computing.......";
    row.cg = "Trapezoidal";
    return row;
}

// count counted rows, the first `calculated` of them stored by a design run.
inline SegmentTable TableOf(int count, int calculated) {
    SegmentTable table;
    table.ResizePreserving(count);
    for (int index = 0; index < calculated; ++index) {
        table.StoreRow(index, CalculatedRow(index));
    }
    return table;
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

// The text's lines without their CR LF; a text ending in CR LF gives a last
// empty element.
inline std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find("\r\n"); end != std::string_view::npos;
         end = text.find("\r\n", start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace tessary::test
