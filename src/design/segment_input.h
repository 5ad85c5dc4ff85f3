#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/segment_fields.h"
#include "model/segment.h"

namespace tessary {

// A column a header line may name, and the cell of a stored row that holds
// what was typed there.
struct CsvColumn {
    InputField field;
    std::string_view name;
    bool required;
    Cell Segment::*stored;
};

// The columns in any order; lining and the runoff columns may be left out. A
// designer's lining is stored in the row's Type.
inline constexpr std::array<CsvColumn, 13> kCsvColumns = {{
    {InputField::ilsl, "start_station", true, &Segment::ilsl},
    {InputField::iusl, "end_station", true, &Segment::iusl},
    {InputField::side, "location", true, &Segment::side},
    {InputField::da, "drainage_area", true, &Segment::da},
    {InputField::q, "discharge", true, &Segment::q},
    {InputField::s, "slope", true, &Segment::s},
    {InputField::ei, "erosion_index", true, &Segment::ei},
    {InputField::b, "bottom_width", true, &Segment::b},
    {InputField::z1, "left_side_slope", true, &Segment::z1},
    {InputField::z2, "right_side_slope", true, &Segment::z2},
    {InputField::lining, "lining", false, &Segment::Type},
    {InputField::c, "runoff_coefficient", false, &Segment::c},
    {InputField::tc, "time_of_concentration", false, &Segment::tc},
}};

// The columns a segment CSV had before the runoff columns, which a project's
// results name only when one of its segments holds them.
inline constexpr std::size_t kCsvColumnsWithoutRunoff = 11;

// "start_station", "lining", ...
[[nodiscard]] std::string_view CsvColumnName(InputField field);

// One data row of the CSV, as the designer would type it into a fresh segment.
struct SegmentInput {
    std::int64_t line = 0;      // where its record begins in the CSV
    SegmentFields fields;       // lining is the designer's lining, or the box's initial "GRASS"
    bool designerMode = false;  // the row names its own lining

    // The cell of a column as the CSV gave it.
    [[nodiscard]] const std::string& Cell(InputField column) const;

    friend bool operator==(const SegmentInput&, const SegmentInput&) = default;
};

}  // namespace tessary
