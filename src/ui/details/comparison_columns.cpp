/*
 * Makes the heading and cell texts of a table that compares linings, in the unit system asked for.
 * FormatOf ties the two together: a numeric cell takes its getter, decimals and unit from there,
 * and the heading takes the same unit, so number and symbol agree. Lining, Verdict and the two
 * side-factor columns have no entry in it, and CellText answers them before it asks for a format.
 * Every heading starts from the US wording, whose unit symbol is then replaced to suit the system.
 */
#include "ui/details/comparison_columns.h"

#include <optional>

#include "model/number_text.h"

namespace tessary::ui {
namespace {

// The getter is a plain function pointer, so the lambdas that fill it must not capture anything.
// It is null for columns that are not formatted through this struct.
struct NumberFormat {
    std::optional<double> (*value)(const LiningAssessment&);  // in its unit
    int decimals;
    const units::Unit* unit = nullptr;  // none for a pure number
};

NumberFormat FormatOf(ComparisonColumn column) {
    switch (column) {
        case ComparisonColumn::Roughness:
            return {[](const LiningAssessment& a) { return ValueOf(a.n); }, 3};
        case ComparisonColumn::Depth:
            return {[](const LiningAssessment& a) { return ValueOf(a.normalDepth); }, 2,
                    &Length::kUnit};
        case ComparisonColumn::Velocity:
            return {[](const LiningAssessment& a) { return ValueOf(a.velocity); }, 2,
                    &Velocity::kUnit};
        case ComparisonColumn::Froude:
            return {[](const LiningAssessment& a) { return ValueOf(a.froude); }, 2};
        case ComparisonColumn::Shear:
            return {[](const LiningAssessment& a) { return ValueOf(a.bottomShear); }, 2,
                    &Shear::kUnit};
        case ComparisonColumn::PermissibleShear:
            return {[](const LiningAssessment& a) { return ValueOf(a.permissibleShear); }, 2,
                    &Shear::kUnit};
        case ComparisonColumn::SafetyFactor:
            return {[](const LiningAssessment& a) { return ValueOf(a.safetyFactor); }, 2};
        case ComparisonColumn::StoneSize:
            return {[](const LiningAssessment& a) { return ValueOf(a.d50); }, 3, &Length::kUnit};
        // CellText writes these four itself. Naming them instead of using a default lets a
        // compiler warn about a new column that has no case here.
        case ComparisonColumn::Lining:
        case ComparisonColumn::Verdict:
        case ComparisonColumn::LeftSideFactor:
        case ComparisonColumn::RightSideFactor:
            break;
    }
    // CellText calls the getter without testing it, so a column that ends up here has to be
    // answered earlier in that function.
    return {nullptr, 0};
}

// The safety factor of a side slope, as the lining's own.
constexpr int kSideFactorDecimals = 2;

// A side tells CellText to read the factor from that slope's own assessment; nothing means the
// column is not about a slope.
std::optional<Side> SideOf(ComparisonColumn column) {
    switch (column) {
        case ComparisonColumn::LeftSideFactor:
            return Side::Left;
        case ComparisonColumn::RightSideFactor:
            return Side::Right;
        default:
            return std::nullopt;
    }
}

// Declared ahead because Heading uses it. The definition further down reopens the same unnamed
// namespace, so both name one function.
ColumnHeading UsHeading(ComparisonColumn column);

}  // namespace

ColumnHeading Heading(ComparisonColumn column, UnitSystem units) {
    ColumnHeading heading = UsHeading(column);
    // The symbol is replaced for US units too, so for Depth the "ft" of the US heading gives way
    // to whatever SymbolIn returns for Length::kUnit. Columns without a unit, such as Froude, keep
    // their empty symbol.
    if (const units::Unit* unit = FormatOf(column).unit) {
        heading.unit = SymbolIn(*unit, units);
    }
    return heading;
}

namespace {

ColumnHeading UsHeading(ComparisonColumn column) {
    switch (column) {
        case ComparisonColumn::Lining:
            return {"Lining", "", "The lining, in the order the design run tries them"};
        case ComparisonColumn::Verdict:
            return {"Verdict", "", "Whether the lining holds on its own"};
        case ComparisonColumn::Roughness:
            return {"n", "", "Manning's roughness coefficient at the normal depth"};
        case ComparisonColumn::Depth:
            return {"Depth", "ft", "Normal depth d"};
        case ComparisonColumn::Velocity:
            return {"Velocity", "ft/s", "Mean velocity at the normal depth"};
        case ComparisonColumn::Froude:
            return {"Froude", "", "Froude number; above 1 the flow is supercritical"};
        case ComparisonColumn::Shear:
            return {"\u03c4", "lb/ft\u00b2", "Bottom shear \u03c4 = 62.4 S d"};
        case ComparisonColumn::PermissibleShear:
            return {"\u03c4p", "lb/ft\u00b2", "Permissible shear of grass and the mats"};
        case ComparisonColumn::SafetyFactor:
            return {"Safety\nfactor", "",
                    "\u03c4p / \u03c4 for grass and the mats; D50 of the class / D50 needed for "
                    "riprap"};
        case ComparisonColumn::LeftSideFactor:
            return {"Left side\nfactor", "",
                    "Safety factor on the left side slope, whose shear is K1 \u03c4; riprap "
                    "there needs a stone K1 / K2 times the D50 needed"};
        case ComparisonColumn::RightSideFactor:
            return {"Right side\nfactor", "",
                    "Safety factor on the right side slope, whose shear is K1 \u03c4; riprap "
                    "there needs a stone K1 / K2 times the D50 needed"};
        case ComparisonColumn::StoneSize:
            return {"D50\nneeded", "ft",
                    "Median stone size the flow needs; a designer's riprap stores the D50 of "
                    "its class instead"};
    }
    return {"", "", ""};
}

}  // namespace

// The unit goes on a line of its own in brackets. StoneSize, whose title already breaks in two,
// thus takes three lines, while Froude stays a single line.
std::string HeadingText(ComparisonColumn column, UnitSystem units) {
    const ColumnHeading heading = Heading(column, units);
    std::string text(heading.title);
    if (!heading.unit.empty()) {
        text += "\n(" + std::string(heading.unit) + ")";
    }
    return text;
}

std::string CellText(const LiningAssessment& lining, ComparisonColumn column,
                     const LiningChoice& choice, UnitSystem units) {
    // The text columns and the side factors must come before the call to FormatOf, which has no
    // getter for them.
    if (column == ComparisonColumn::Lining) {
        std::string text(LiningCode(lining.lining));
        const std::string_view mark = ChoiceMark(choice, lining.lining);
        if (!mark.empty()) {
            text += " (" + std::string(mark) + ")";
        }
        return text;
    }
    if (column == ComparisonColumn::Verdict) {
        return std::string(VerdictText(lining.verdict));
    }
    if (const std::optional<Side> side = SideOf(column)) {
        // A slope without a factor leaves its cell empty, as a missing number does further down.
        const std::optional<double>& factor = lining.On(*side).safetyFactor;
        return factor ? FormatFixed(*factor, kSideFactorDecimals) : std::string();
    }
    const NumberFormat format = FormatOf(column);
    const std::optional<double> value = format.value(lining);
    // No value gives an empty cell, so a figure that was not worked out cannot be mistaken for
    // zero.
    if (!value) {
        return {};
    }
    // The getter's value is in the column's own unit, so FixedIn needs both that unit and the
    // system to show. Roughness has no unit and goes to FormatFixed with its 3 decimals, the same
    // in either system.
    return format.unit != nullptr ? FixedIn(*value, format.decimals, *format.unit, units)
                                  : FormatFixed(*value, format.decimals);
}

}  // namespace tessary::ui
