#pragma once

#include <array>
#include <string>
#include <string_view>

#include "csv/results_csv.h"
#include "model/segment_table.h"
#include "quantities/segment_quantities.h"

namespace tessary {

// The columns a results CSV gains with its quantities.
inline constexpr std::array<FigureColumn, 6> kQuantityResultColumns = {{
    {"length", "length_m"},
    {"area_sy", "area_m2"},
    {"riprap_cy", "riprap_m3"},
    {"riprap_tons", "riprap_t"},
    {"filter_fabric_sy", "filter_fabric_m2"},
    {"concrete_cy", "concrete_m3"},
}};

// Every counted row's quantities, one line each in row order, numbers as the
// shortest text that reads back, a pay item that does not apply empty, and
// the reasons of a segment without quantities in its note. tessary-batch
// and the window write these same bytes. In SI the figures are converted and
// their columns named with the unit; the stations, side and type stay the
// project's texts.
[[nodiscard]] std::string QuantitiesCsv(const SegmentTable& table,
                                        const ProjectQuantities& quantities,
                                        UnitSystem units = UnitSystem::UsCustomary);

// One line per pay item with its sums by side and for the project ("too
// large to compute" for a sum a double cannot hold), then the count of
// segments without quantities by side. In SI the sums are converted, and the
// pay item's name and unit are the SI ones.
[[nodiscard]] std::string QuantityTotalsCsv(const QuantityTotals& totals,
                                            UnitSystem units = UnitSystem::UsCustomary);

// The quantity columns of a results line; empty cells for a row not stored
// or without quantities.
void AppendQuantityResultsHeader(CsvLineWriter& line);
void AppendQuantityResultsCells(CsvLineWriter& line, const QuantitySource* stored,
                                const QuantityAssumptions& assumptions);

}  // namespace tessary
