#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/lining_catalogue.h"
#include "model/project.h"
#include "model/segment_table.h"
#include "quantities/side_groups.h"
#include "quantities/station_checks.h"

namespace tessary::ui {

// What a bar along the road is coloured by: the lining a row is paid as,
// at its place in the catalogue, then grass that was only assumed, or no
// lining (never calculated, or a Type that names none). Painted stacked in
// this order where bars are merged.
enum class BarKind : std::uint8_t {
    Grass = static_cast<std::uint8_t>(Lining::Grass),
    GlassFiberMat = static_cast<std::uint8_t>(Lining::GlassFiberMat),
    SoilReinforcingMat = static_cast<std::uint8_t>(Lining::SoilReinforcingMat),
    RiprapTp3 = static_cast<std::uint8_t>(Lining::RiprapTp3),
    RiprapTp1 = static_cast<std::uint8_t>(Lining::RiprapTp1),
    Concrete = static_cast<std::uint8_t>(Lining::Concrete),
    GrassAssumed = kLiningCount,
    NoLining,
};

inline constexpr std::size_t kBarKindCount = kLiningCount + 2;

[[nodiscard]] constexpr BarKind BarOf(Lining lining) {
    return static_cast<BarKind>(lining);
}

// The lining of a bar; none for the two marks after the linings.
[[nodiscard]] constexpr std::optional<Lining> LiningOf(BarKind kind) {
    if (kind == BarKind::GrassAssumed || kind == BarKind::NoLining) {
        return std::nullopt;
    }
    return static_cast<Lining>(kind);
}

[[nodiscard]] constexpr std::size_t IndexOf(BarKind kind) {
    return static_cast<std::size_t>(kind);
}

// The lanes of the picture, top to bottom: left of the road, the median,
// right of it, and any other side text.
enum class Lane { LT, MED, RT, Other };

inline constexpr std::size_t kLaneCount = 4;
inline constexpr std::array<Lane, kLaneCount> kLanes = {Lane::LT, Lane::MED, Lane::RT, Lane::Other};

[[nodiscard]] constexpr std::size_t IndexOf(Lane lane) {
    return static_cast<std::size_t>(lane);
}

[[nodiscard]] Lane LaneOf(SideGroup side);
// "LT", "MED", "RT", "other"
[[nodiscard]] const char* LaneName(Lane lane);

// Stations in feet, from < to.
struct StationRange {
    double from = 0;
    double to = 0;

    [[nodiscard]] double Length() const { return to - from; }
    friend bool operator==(const StationRange&, const StationRange&) = default;
};

// How a row's lining stands up to its flow, from the engine's figures.
struct SegmentJudgement {
    std::optional<double> safetyFactor;
    // Only a designer's lining is judged: the trial sequence keeps only
    // linings that hold. None where it could not be told.
    std::optional<bool> holds;

    friend bool operator==(const SegmentJudgement&, const SegmentJudgement&) = default;
};

// A row drawn along the road: from its lower to its higher station.
struct RoadSegment {
    int row = 0;
    double low = 0;
    double high = 0;
    BarKind kind = BarKind::NoLining;
    bool designers = false;
    SegmentJudgement judgement;

    [[nodiscard]] bool Fails() const { return designers && judgement.holds == false; }
    friend bool operator==(const RoadSegment&, const RoadSegment&) = default;
};

struct RoadLane {
    std::vector<RoadSegment> segments;  // by low station, then high, then row
    // The highest station reached by segments[0..i]: where a search for the
    // segments under a station may stop.
    std::vector<double> reach;
    std::vector<StationRange> gaps;
    std::vector<StationRange> overlaps;
};

// Every row with two stations, placed in its lane, and the stretch of road
// the picture shows.
struct RoadPlan {
    // The station limits when both are stations, else the first and last
    // segment's stations; none when nothing has stations to show.
    std::optional<StationRange> axis;
    std::array<RoadLane, kLaneCount> lanes;
    double largestSafetyFactor = 0;  // of the finite ones; 0 when none

    [[nodiscard]] const RoadLane& Of(Lane lane) const { return lanes[IndexOf(lane)]; }
    [[nodiscard]] bool Uses(Lane lane) const { return !Of(lane).segments.empty(); }
    // The segments of the rows, over all lanes.
    [[nodiscard]] std::size_t SegmentCount() const;
};

// `judgements` holds one entry per counted row; the gaps and overlaps come
// from the station checks of the same table.
[[nodiscard]] RoadPlan PlanRoad(const Project& header, const SegmentTable& table,
                                const std::vector<SegmentJudgement>& judgements,
                                const std::vector<StationFinding>& findings);

// The segment in `lane` under `feet`, give or take `tolerance` feet: one
// that covers it before one beside it, and of those the shortest. Null when
// there is none.
[[nodiscard]] const RoadSegment* SegmentAt(const RoadPlan& plan, Lane lane, double feet,
                                           double tolerance);

// The segment of a row, wherever it lies; none for a row without stations.
[[nodiscard]] const RoadSegment* FindSegment(const RoadPlan& plan, int row);

}  // namespace tessary::ui
