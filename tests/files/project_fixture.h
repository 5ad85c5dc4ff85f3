#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "model/segment.h"
#include "model/segment_table.h"
#include "support/sample_project.h"

namespace tessary::test {

// The text cells of a row with their names, so that a mismatch names its field.
inline std::array<std::pair<const char*, const Cell*>, 18> NamedCells(const Segment& row) {
    return {{{"ilsl", &row.ilsl},
             {"iusl", &row.iusl},
             {"side", &row.side},
             {"da", &row.da},
             {"q", &row.q},
             {"s", &row.s},
             {"b", &row.b},
             {"z1", &row.z1},
             {"z2", &row.z2},
             {"ei", &row.ei},
             {"n", &row.n},
             {"v", &row.v},
             {"Dn", &row.Dn},
             {"Dp", &row.Dp},
             {"D50", &row.D50},
             {"Type", &row.Type},
             {"log", &row.log},
             {"cg", &row.cg}}};
}

// Cell equality treats unset as empty; a file must keep the difference.
inline void ExpectSameRow(const Segment& actual, const Segment& expected, std::string_view where) {
    const auto a = NamedCells(actual);
    const auto e = NamedCells(expected);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].second->IsSet(), e[i].second->IsSet()) << where << " " << a[i].first;
        EXPECT_EQ(a[i].second->Text(), e[i].second->Text()) << where << " " << a[i].first;
    }
    EXPECT_EQ(actual.SN, expected.SN) << where << " SN";
}

inline void ExpectSameTable(const SegmentTable& actual, const SegmentTable& expected) {
    ASSERT_EQ(actual.SegmentCount(), expected.SegmentCount());
    for (int i = 0; i <= actual.SegmentCount(); ++i) {
        ExpectSameRow(actual.Row(i), expected.Row(i), "row " + std::to_string(i));
    }
}

// A segment as a design run stores it at the given row index.
inline Segment CalculatedRow(int index) {
    return CalculatedRow(index, "Computing.......\r\nChecking Grass Iteration...\r\nDone!");
}

// One record of the file from its items as they stand in the bytes.
inline std::string Record(const std::vector<std::string>& items) {
    std::string record;
    for (std::size_t i = 0; i < items.size(); ++i) {
        record += (i == 0 ? "" : ",") + items[i];
    }
    return record + "\r\n";
}

}  // namespace tessary::test
