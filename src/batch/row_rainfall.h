#pragma once

#include <optional>
#include <string>
#include <vector>

#include "csv/segment_csv.h"
#include "design/row_design.h"
#include "engine/lining_comparison.h"
#include "files/project_format.h"
#include "hydrology/segment_discharge.h"
#include "model/cell.h"

namespace tessary {

// What the rainfall makes of one CSV row: its C · Cf · i · A where the row
// gives C and Tc, and the discharge its design takes where its own is empty.
struct RowRunoff {
    RunoffFigures figures;
    std::optional<Cell> filledDischarge;  // the computed Q as the field keeps it
    std::optional<std::string> refusal;   // the row's discharge is empty and none was computed
    std::vector<std::string> notes;       // the method's notes; why a typed Q has no companion
    std::vector<std::string> warnings;    // a typed Q far from the computed one
};

[[nodiscard]] RowRunoff RowRunoffOf(const DesignRainfall& rainfall, const SegmentFields& fields);

// Designs a row as DesignSegmentRow does, with the discharge that the
// rainfall fills in where the row's is empty; the row is given back as it
// came. A row whose empty discharge cannot be computed is not stored.
[[nodiscard]] DesignedRow DesignRowUnderRainfall(SegmentInput& input,
                                                 const DesignRainfall& rainfall,
                                                 const ComparisonSettings& settings,
                                                 std::optional<ProjectFormat> projectFile,
                                                 RunKeeps keeps);

}  // namespace tessary
