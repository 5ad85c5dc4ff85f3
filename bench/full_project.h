/*
 * Builds in memory, from constants and the row index alone, the table and header that the project
 * file benchmarks write, read and save. FullTable sizes the table, fills it row by row and takes
 * each row's log from FullLog, which joins its texts through Line. Nothing is random or read from
 * outside, so repeated calls give equal data and runs can be compared.
 */
#pragma once

// The largest project a table holds: 32767 calculated rows, each with the
// full result log of a run that tried every lining and ended with concrete.

#include <string>
#include <string_view>
#include <utility>

#include "engine/messages.h"
#include "model/project.h"
#include "model/segment_table.h"

namespace full_project {

inline std::string Line(std::string_view text) {
    return std::string(text) + "\r\n";
}

// The log as the result box holds it.
inline std::string FullLog(int index) {
    namespace log_text = tessary::log_text;
    std::string log = Line(log_text::kComputing);
    for (const std::string_view trial : {log_text::kCheckingGrass, log_text::kCheckingGlassFiberMat,
                                         log_text::kCheckingSoilReinforcingMat,
                                         log_text::kCheckingRiprap, log_text::kCheckingConcrete}) {
        // The extra line end leaves a blank line after each trial's pair of lines.
        log += Line(trial) + Line(log_text::kDone) + "\r\n";
    }
    log += Line(std::string(log_text::kRoughness) + "0.013");
    // The whole part runs from 10 to 99 (index 95 gives 15.06), so it keeps two digits and every
    // row's log has the same length.
    log += Line(std::string(log_text::kVelocity) + std::to_string(10 + index % 90) + ".06");
    log += Line(std::string(log_text::kDepth) + "0.6");
    log += Line(std::string(log_text::kDepthOfProtection) + "1.1");
    log += Line(std::string(log_text::kD50) + "0.000");
    log += Line(std::string(log_text::kRecommended) + std::string(log_text::kConcreteName));
    log += Line(log_text::kRiprapUnstableSteep) + Line(log_text::kUseConcreteSteep);
    return log;
}

inline tessary::SegmentTable FullTable() {
    using tessary::Segment;
    using tessary::SegmentTable;
    SegmentTable table;
    table.ResizePreserving(SegmentTable::kMaxSegments);
    for (int index = 0; index < SegmentTable::kMaxSegments; ++index) {
        Segment row;
        // Row 0 runs from 1000+56.78 to 1001+06.78, and row 1 starts at 1001+56.78, so rows
        // neither overlap nor touch.
        row.ilsl = std::to_string(1000 + index) + "+56.78";
        row.iusl = std::to_string(1001 + index) + "+06.78";
        row.side = "MED";
        row.da = "12.50";
        row.q = "123.45";
        row.s = "0.1250";
        row.b = "4";
        row.z1 = "2";
        row.z2 = "3";
        row.ei = "1.0";
        row.n = "0.013";
        row.v = "20.06";
        row.Dn = "0.6";
        row.Dp = "1.1";
        row.D50 = "0.000";
        row.Type = "CONC";
        row.SN = index;
        row.log = FullLog(index);
        row.cg = "Trapezoidal";
        // The row is moved from here, which is why each pass builds a new Segment.
        table.StoreRow(index, std::move(row));
    }
    return table;
}

// A header with a description of two lines.
inline tessary::Project SampleProject() {
    tessary::Project project;
    project.pn = "R-2211";
    project.co = "Aldermere";
    project.lsl = "10+00";
    project.usl = "95+50";
    project.ProjectDesc = "Widening of Route 54\r\nfrom Mill Road to the river";
    return project;
}

}  // namespace full_project
