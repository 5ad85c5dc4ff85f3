#pragma once

#include <array>
#include <string>
#include <string_view>

#include "csv/results_csv.h"
#include "model/segment_table.h"
#include "quantities/segment_quantities.h"

namespace tessary {

// The columns a results CSV gains with its quantities.
inline constexpr std::array<std::string_view, 6> kQuantityResultColumns = {
    "length", "area_sy", "riprap_cy", "riprap_tons", "filter_fabric_sy", "concrete_cy"};

// Every counted row's quantities, one line each in row order, numbers as the
// shortest text that reads back, a pay item that does not apply empty, and
// the reasons of a segment without quantities in its note. tessary-batch
// and the window write these same bytes.
[[nodiscard]] std::string QuantitiesCsv(const SegmentTable& table,
                                        const ProjectQuantities& quantities);

// One line per pay item with its sums by side and for the project ("too
// large to compute" for a sum a double cannot hold), then the count of
// segments without quantities by side.
[[nodiscard]] std::string QuantityTotalsCsv(const QuantityTotals& totals);

// The quantity columns of a results line; empty cells for a row not stored
// or without quantities.
void AppendQuantityResultsHeader(CsvLineWriter& line);
void AppendQuantityResultsCells(CsvLineWriter& line, const QuantitySource* stored,
                                const QuantityAssumptions& assumptions);

}  // namespace tessary
