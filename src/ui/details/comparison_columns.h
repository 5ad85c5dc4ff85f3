#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/lining_comparison.h"
#include "model/display_units.h"
#include "ui/details/lining_choice.h"

namespace tessary::ui {

// The columns of the lining comparison, on screen and on the design sheet.
enum class ComparisonColumn {
    Lining,
    Verdict,
    Roughness,
    Depth,
    Velocity,
    Froude,
    Shear,
    PermissibleShear,
    SafetyFactor,
    LeftSideFactor,
    RightSideFactor,
    StoneSize,
};

inline constexpr std::array<ComparisonColumn, 12> kComparisonColumns = {
    ComparisonColumn::Lining,          ComparisonColumn::Verdict,
    ComparisonColumn::Roughness,       ComparisonColumn::Depth,
    ComparisonColumn::Velocity,        ComparisonColumn::Froude,
    ComparisonColumn::Shear,           ComparisonColumn::PermissibleShear,
    ComparisonColumn::SafetyFactor,    ComparisonColumn::LeftSideFactor,
    ComparisonColumn::RightSideFactor, ComparisonColumn::StoneSize};

struct ColumnHeading {
    std::string_view title;    // "Depth"; a line break where a long title wraps
    std::string_view unit;     // "ft"; empty for a pure number or a text
    std::string_view meaning;  // a sentence for a tool tip
};

// The heading in the units shown: "ft" or "m".
[[nodiscard]] ColumnHeading Heading(ComparisonColumn column,
                                    UnitSystem units = UnitSystem::UsCustomary);

// The heading as a column shows it, the unit on a line of its own: "Depth\n(ft)".
[[nodiscard]] std::string HeadingText(ComparisonColumn column,
                                      UnitSystem units = UnitSystem::UsCustomary);

// Numbers are right-aligned; the lining and its verdict are texts.
[[nodiscard]] constexpr bool IsNumberColumn(ComparisonColumn column) {
    return column != ComparisonColumn::Lining && column != ComparisonColumn::Verdict;
}

// The text of one cell in the engine's fixed formats; empty when the value
// does not apply to the lining or was not computed. The lining's cell carries
// its mark: "BTGFM (chosen)".
[[nodiscard]] std::string CellText(const LiningAssessment& lining, ComparisonColumn column,
                                   const LiningChoice& choice,
                                   UnitSystem units = UnitSystem::UsCustomary);

}  // namespace tessary::ui
