#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/display_units.h"
#include "ui/overview/figures/project_overview.h"

namespace tessary::ui {

// A number rounded for reading: `decimals` places, thousands grouped with
// commas ("12,345.6").
[[nodiscard]] std::string ReadableNumber(double value, int decimals);

// Decimals that quantities are read with: feet to the hundredth, square and
// cubic yards and tons to the tenth.
inline constexpr int kFeetDecimals = 2;
inline constexpr int kPayDecimals = 1;

// "Seeding", "Glass fiber mat", ..., as a table names a pay item.
[[nodiscard]] std::string_view PayItemTitle(PayItem item);

// A line of the totals table: a pay item (or the length of the ditches with
// quantities) by side, then the total. A sum of nothing is left empty, one
// a double cannot hold is "too large to compute".
struct TotalsLine {
    std::string item;
    std::string unit;
    std::array<std::string, kSideGroupCount + 1> cells;  // LT, RT, MED, other, total

    friend bool operator==(const TotalsLine&, const TotalsLine&) = default;
};

// The pay items in the order the plans tabulate them, then the ditch length,
// in the units shown.
[[nodiscard]] std::vector<TotalsLine> TotalsLines(const ProjectOverview& overview,
                                                  UnitSystem units = UnitSystem::UsCustomary);

// Each assumption in force, a line each, rounded for reading, thicknesses
// in feet and inches: "TP3 riprap thickness 0.8595 ft (10.31 in)".
[[nodiscard]] std::vector<std::string> AssumptionLines(const QuantityAssumptions& assumptions);

// "Grass", "BTGFM", ..., "*Grass (assumed)", "No lining": as a legend names a bar.
[[nodiscard]] std::string_view KindName(BarKind kind);

// Rows and what the designer is told about each, every note made when it is
// asked for, so that a list of thousands costs nothing until it is shown.
struct SegmentNoteList {
    std::size_t size = 0;
    std::function<int(std::size_t)> segmentOf;  // counted from 1
    std::function<std::string(std::size_t)> textOf;
};

// Each finding of the station checks, with the segment it names last.
[[nodiscard]] SegmentNoteList StationCheckNotes(
    const std::shared_ptr<const ProjectOverview>& overview,
    UnitSystem units = UnitSystem::UsCustomary);
// Each row without quantities, with why.
[[nodiscard]] SegmentNoteList WithoutQuantitiesNotes(
    const std::shared_ptr<const ProjectOverview>& overview);

// What hovering over a segment tells: its number and side, stations,
// lining, safety factor and quantities, a line each.
[[nodiscard]] std::string DescribeRoadSegment(const ProjectOverview& overview,
                                              const RoadSegment& segment,
                                              UnitSystem units = UnitSystem::UsCustomary);

// The per-segment table of the summary.
enum class SegmentColumn {
    Segment,
    Start,
    End,
    Side,
    Type,
    Length,
    Perimeter,
    Area,
    RiprapCy,
    RiprapTons,
    FilterFabric,
    ConcreteCy,
};
inline constexpr std::size_t kSegmentColumnCount = 12;

struct SegmentColumnEntry {
    SegmentColumn column;
    std::string_view heading;         // two lines at most, '\n' between
    bool number;                      // aligned right
    std::string_view siHeading = {};  // in SI, where it names a unit

    [[nodiscard]] constexpr std::string_view HeadingIn(UnitSystem units) const {
        return units == UnitSystem::Si && !siHeading.empty() ? siHeading : heading;
    }
};
inline constexpr std::array<SegmentColumnEntry, kSegmentColumnCount> kSegmentColumns = {{
    {SegmentColumn::Segment, "Seg.", true},
    {SegmentColumn::Start, "Start\nstation", false, "Start\nkm+m"},
    {SegmentColumn::End, "End\nstation", false, "End\nkm+m"},
    {SegmentColumn::Side, "Side", false},
    {SegmentColumn::Type, "Type", false},
    {SegmentColumn::Length, "L\nft", true, "L\nm"},
    {SegmentColumn::Perimeter, "P\nft", true, "P\nm"},
    {SegmentColumn::Area, "A\nSY", true, "A\nm\u00b2"},
    {SegmentColumn::RiprapCy, "Riprap\nCY", true, "Riprap\nm\u00b3"},
    {SegmentColumn::RiprapTons, "Riprap\ntons", true, "Riprap\nt"},
    {SegmentColumn::FilterFabric, "Filter\nfabric SY", true, "Filter\nfabric m\u00b2"},
    {SegmentColumn::ConcreteCy, "Concrete\nCY", true, "Concrete\nm\u00b3"},
}};

// A row's cells; a row without quantities has its reasons in `note` and
// only its segment, stations, side and type in the cells.
struct SegmentLine {
    std::array<std::string, kSegmentColumnCount> cells;
    std::string note;

    friend bool operator==(const SegmentLine&, const SegmentLine&) = default;
};

[[nodiscard]] SegmentLine SegmentLineOf(const ProjectOverview& overview, int row,
                                        UnitSystem units = UnitSystem::UsCustomary);

}  // namespace tessary::ui
