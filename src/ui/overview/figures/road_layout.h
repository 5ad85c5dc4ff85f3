#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/display_units.h"
#include "ui/overview/figures/road_plan.h"

namespace tessary::ui {

// A stretch of columns of one lane, every column alike. The linings are
// stacked from the lane's top in the order of BarKind, each as many pixels
// high as its share of the stations in the column: a segment narrower than
// a column is merged with its neighbours, by lining.
struct BarRun {
    int x0 = 0;  // the first column
    int x1 = 0;  // one past the last
    std::array<std::uint16_t, kBarKindCount> heights{};
    bool designers = false;  // a designer's lining lies in the columns
    bool fails = false;      // a designer's lining that does not hold lies in them

    friend bool operator==(const BarRun&, const BarRun&) = default;
};

// Columns x0 up to x1.
struct PixelSpan {
    int x0 = 0;
    int x1 = 0;

    friend bool operator==(const PixelSpan&, const PixelSpan&) = default;
};

// Columns in which the safety factors of the lane's segments reach from
// `lowest` to `highest`.
struct SafetyRun {
    int x0 = 0;
    int x1 = 0;
    double lowest = 0;
    double highest = 0;

    friend bool operator==(const SafetyRun&, const SafetyRun&) = default;
};

struct LaneColumns {
    std::vector<BarRun> bars;
    // Where a segment wide enough to tell apart begins or ends.
    std::vector<int> boundaries;
    std::vector<PixelSpan> gaps;      // at least a column each, touching ones merged
    std::vector<PixelSpan> overlaps;  // the same
    std::vector<SafetyRun> safety;

    friend bool operator==(const LaneColumns&, const LaneColumns&) = default;
};

// The stretch `view` of the plan drawn `width` columns wide with lanes
// `laneHeight` pixels high: what painting needs, in whole device pixels.
struct RoadColumns {
    int width = 0;
    int laneHeight = 0;
    std::array<LaneColumns, kLaneCount> lanes;

    [[nodiscard]] const LaneColumns& Of(Lane lane) const { return lanes[IndexOf(lane)]; }
};

// A segment at least this many columns wide shows where it begins and ends.
inline constexpr int kBoundaryColumns = 6;

[[nodiscard]] RoadColumns LayOutRoad(const RoadPlan& plan, StationRange view, int width,
                                     int laneHeight);

// A station under the axis.
struct StationTick {
    double x = 0;  // columns from the left end of the view
    double feet = 0;
    std::string label;  // "12+00", "12+50.50"

    friend bool operator==(const StationTick&, const StationTick&) = default;
};

// Ticks at a round step (1, 2 or 5 times a power of ten feet, or of metres
// in SI), the smallest that leaves `spacing` columns between two.
[[nodiscard]] std::vector<StationTick> StationTicks(StationRange view, double width, double spacing,
                                                    UnitSystem units = UnitSystem::UsCustomary);

// The smallest of 1, 2 and 5 times a power of ten that is at least `least`
// (a power of ten itself) and not below `feet`; none when that is beyond
// what a double holds.
[[nodiscard]] std::optional<double> RoundStepUp(double feet, double least);
// The largest of them, at least `least`, not above `feet`.
[[nodiscard]] double RoundStepDown(double feet, double least);

// A station as a tick names it: "H+FF", with the hundredths only when it has
// any; in SI "K+MMM", with the millimetres only when it has any.
[[nodiscard]] std::string TickLabel(double feet, UnitSystem units = UnitSystem::UsCustomary);

}  // namespace tessary::ui
