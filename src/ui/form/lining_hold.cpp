/*
 * Words the label mark and the warning for a stored lining that the designer chose and that does
 * not hold. The row passes three tests in turn, and the first that fails ends with no result: a
 * designer's type, an assessment, and a warning drawn from it.
 */
#include "ui/form/lining_hold.h"

#include "engine/input_checks.h"
#include "engine/stored_type.h"
#include "model/number_text.h"

namespace tessary::ui {
namespace {

// Safety factors as the segment details show them.
constexpr int kFactorDecimals = 2;

std::string LabelMark(const LiningAssessment& flow) {
    if (flow.verdict == LiningVerdict::Failed) {
        return " \u2014 not shown to hold";
    }
    std::string mark = " \u2014 does not hold";
    // With a factor of 0.294 the mark ends in (SF 0.29); without a factor the bracket is left out.
    if (flow.safetyFactor) {
        mark += " (SF " + FormatFixed(*flow.safetyFactor, kFactorDecimals) + ")";
    }
    return mark;
}

}  // namespace

std::optional<LiningHold> DesignersLiningHold(const Segment& row,
                                              const ComparisonSettings& settings,
                                              UnitSystem units) {
    if (!DecodeStoredType(row.Type.Text()).IsDesigners()) {
        return std::nullopt;
    }
    const std::optional<LiningAssessment> flow = AssessStoredRow(row, settings);
    if (!flow) {
        return std::nullopt;
    }
    std::optional<std::string> warning = DesignersLiningWarning(*flow, units);
    if (!warning) {
        return std::nullopt;
    }
    return LiningHold{LabelMark(*flow), std::move(*warning)};
}

}  // namespace tessary::ui
