#pragma once

#include <initializer_list>
#include <string>

#include "model/segment_table.h"

namespace tessary::test {

// A stored row with what the overview reads: stations, side, type, and a
// section of b 4, slopes 3:4 and Dp 2.0, so P = 9 ft and A = L SY.
struct OverviewRow {
    std::string start;
    std::string end;
    std::string side = "LT";
    std::string type = "Grass";
};

inline Segment RowOf(const OverviewRow& placed) {
    Segment row;
    row.ilsl = placed.start;
    row.iusl = placed.end;
    row.side = placed.side;
    row.Type = placed.type;
    row.b = "4";
    row.z1 = "0.75";
    row.z2 = "0.75";
    row.Dp = "2.0";
    return row;
}

inline SegmentTable OverviewTable(std::initializer_list<OverviewRow> rows) {
    SegmentTable table;
    table.ResizePreserving(static_cast<int>(rows.size()));
    int i = 0;
    for (const OverviewRow& placed : rows) {
        table.StoreRow(i++, RowOf(placed));
    }
    return table;
}

}  // namespace tessary::test
