#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "model/segment.h"
#include "model/segment_table.h"
#include "support/sample_project.h"

namespace tessary::test {

// A grass-lined segment with a one-line log.
inline Segment CalculatedRow(int index) {
    return CalculatedRow(index, "Computing.......");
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
