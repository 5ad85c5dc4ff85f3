#pragma once

#include <string>

#include "model/project.h"
#include "model/segment_table.h"

namespace tessary {

// The "DITCH DESIGN" report for rows first..last of the table, CR LF after
// every line. A last row that was never calculated (no SN) is left out: last
// comes back lowered by one. An empty range (last below first) gives the
// header and the footnotes only. Rows of the range must lie in 0..SegmentCount().
[[nodiscard]] std::string BuildReportText(const Project& project, const SegmentTable& table,
                                          int first, int& last);

}  // namespace tessary
