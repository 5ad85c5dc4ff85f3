#pragma once

#include <optional>
#include <string>

#include "engine/lining_comparison.h"
#include "model/display_units.h"
#include "model/segment.h"

namespace tessary::ui {

// How the form tells that a stored designer's lining does not hold: what the
// lining type's label adds (" — does not hold (SF 0.29)") and the checks'
// warning for the status bar.
struct LiningHold {
    std::string labelMark;
    std::string warning;
};

// None where the row holds no designer's lining, or one that holds.
// The warning's figures are in `units`.
[[nodiscard]] std::optional<LiningHold> DesignersLiningHold(
    const Segment& row, const ComparisonSettings& settings,
    UnitSystem units = UnitSystem::UsCustomary);

}  // namespace tessary::ui
