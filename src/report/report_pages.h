#pragma once

#include <string>
#include <vector>

#include "model/project.h"
#include "model/segment_table.h"

namespace tessary {

// The text of each printed page of the report, 18 rows a page, each page with
// the full header, the footnotes and its page line. A project without a
// calculated segment prints nothing; one with a single segment prints it.
[[nodiscard]] std::vector<std::string> BuildPrintPages(const Project& project,
                                                       const SegmentTable& table);

}  // namespace tessary
