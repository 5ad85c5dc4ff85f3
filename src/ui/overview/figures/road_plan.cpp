/*
 * Places the rows of a segment table in lanes along the road and finds the segment at a station.
 * PlanRoad works in a fixed order: rows become segments in their lanes, each lane is sorted and
 * given its reach, the findings add gaps and overlaps, and the axis comes last because it may be
 * taken from the segments. SegmentAt relies on both the sorting and the reach. The searches return
 * pointers into the plan, which hold only while its lanes stay unchanged.
 */
#include "ui/overview/figures/road_plan.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/stored_type.h"
#include "model/station.h"

namespace tessary::ui {
namespace {

// A project whose segments all sit at one station still gets a stretch of
// road to draw them on.
constexpr double kSmallestAxisFeet = 100;

// The source is asked first, so that assumed grass keeps its own mark whatever lining the type
// would give.
BarKind KindOf(const StoredType& type) {
    if (type.source == TypeSource::GrassAssumed) {
        return BarKind::GrassAssumed;
    }
    const std::optional<Lining> lining = type.DesignedWith();
    if (!lining) {
        return BarKind::NoLining;
    }
    return BarOf(*lining);
}

// Limits entered in descending order are swapped. Equal ones span no road and count as missing,
// which sends PlanRoad to the segments' stations instead.
std::optional<StationRange> LimitsAxis(const Project& header) {
    const std::optional<double> lower = header.lsl.StationFeet();
    const std::optional<double> upper = header.usl.StationFeet();
    if (!lower || !upper || *lower == *upper) {
        return std::nullopt;
    }
    return StationRange{std::min(*lower, *upper), std::max(*lower, *upper)};
}

std::optional<StationRange> SegmentsAxis(const RoadPlan& plan) {
    std::optional<StationRange> axis;
    for (const RoadLane& lane : plan.lanes) {
        for (const RoadSegment& segment : lane.segments) {
            if (!axis) {
                axis = StationRange{segment.low, segment.high};
            }
            axis->from = std::min(axis->from, segment.low);
            axis->to = std::max(axis->to, segment.high);
        }
    }
    // Widened evenly about the middle: segments from 1230 to 1250 feet give an axis from 1190 to
    // 1290.
    if (axis && axis->Length() < kSmallestAxisFeet) {
        const double middle = (axis->from + axis->to) / 2;
        axis = StationRange{middle - kSmallestAxisFeet / 2, middle + kSmallestAxisFeet / 2};
    }
    return axis;
}

// The row number settles ties, so the order is the same on every run. The reach is a running
// maximum: high stations of 50, 20 and 80 give 50, 50 and 80.
void Order(RoadLane& lane) {
    std::sort(lane.segments.begin(), lane.segments.end(),
              [](const RoadSegment& a, const RoadSegment& b) {
                  return std::tuple(a.low, a.high, a.row) < std::tuple(b.low, b.high, b.row);
              });
    lane.reach.reserve(lane.segments.size());
    double reach = -HUGE_VAL;
    for (const RoadSegment& segment : lane.segments) {
        reach = std::max(reach, segment.high);
        lane.reach.push_back(reach);
    }
}

}  // namespace

Lane LaneOf(SideGroup side) {
    switch (side) {
        case SideGroup::LT:
            return Lane::LT;
        case SideGroup::MED:
            return Lane::MED;
        case SideGroup::RT:
            return Lane::RT;
        case SideGroup::Other:
            return Lane::Other;
    }
    // Reached only by a value that is none of the enumerators.
    return Lane::Other;
}

const char* LaneName(Lane lane) {
    switch (lane) {
        case Lane::LT:
            return "LT";
        case Lane::MED:
            return "MED";
        case Lane::RT:
            return "RT";
        case Lane::Other:
            return "other";
    }
    return "other";
}

std::size_t RoadPlan::SegmentCount() const {
    std::size_t count = 0;
    for (const RoadLane& lane : lanes) {
        count += lane.segments.size();
    }
    return count;
}

RoadPlan PlanRoad(const Project& header, const SegmentTable& table,
                  const std::vector<SegmentJudgement>& judgements,
                  const std::vector<StationFinding>& findings) {
    RoadPlan plan;
    for (int i = 0; i < table.SegmentCount(); ++i) {
        const Segment& row = table.Row(i);
        const std::optional<double> start = row.ilsl.StationFeet();
        const std::optional<double> end = row.iusl.StationFeet();
        // A skipped row still uses up its index, so `row` in a segment is the table's row and not
        // a position among the segments.
        if (!start || !end) {
            continue;
        }
        const StoredType type = DecodeStoredType(row.Type.Text());
        RoadSegment segment{
            i, std::min(*start, *end), std::max(*start, *end), KindOf(type), type.IsDesigners(),
            {}};
        // A list shorter than the table is allowed: the rows beyond it keep an empty judgement,
        // with no factor and no verdict.
        if (static_cast<std::size_t>(i) < judgements.size()) {
            segment.judgement = judgements[static_cast<std::size_t>(i)];
        }
        if (const std::optional<double>& sf = segment.judgement.safetyFactor;
            sf && std::isfinite(*sf)) {
            plan.largestSafetyFactor = std::max(plan.largestSafetyFactor, *sf);
        }
        plan.lanes[IndexOf(LaneOf(SideGroupOf(row.side.Text())))].segments.push_back(segment);
    }
    for (RoadLane& lane : plan.lanes) {
        Order(lane);
    }
    for (const StationFinding& finding : findings) {
        if (finding.check != StationCheck::Gap && finding.check != StationCheck::Overlap) {
            continue;
        }
        RoadLane& lane = plan.lanes[IndexOf(LaneOf(SideGroupOf(finding.side)))];
        const StationRange range{std::min(finding.from, finding.to),
                                 std::max(finding.from, finding.to)};
        (finding.check == StationCheck::Gap ? lane.gaps : lane.overlaps).push_back(range);
    }
    // Sorted by lower station because the layout merges a span only with the one just before it.
    for (RoadLane& lane : plan.lanes) {
        for (std::vector<StationRange>* ranges : {&lane.gaps, &lane.overlaps}) {
            std::sort(ranges->begin(), ranges->end(),
                      [](const StationRange& a, const StationRange& b) {
                          return std::tuple(a.from, a.to) < std::tuple(b.from, b.to);
                      });
        }
    }
    plan.axis = LimitsAxis(header);
    if (!plan.axis) {
        plan.axis = SegmentsAxis(plan);
    }
    return plan;
}

const RoadSegment* SegmentAt(const RoadPlan& plan, Lane lane, double feet, double tolerance) {
    const RoadLane& of = plan.Of(lane);
    // Back from the last segment that starts before feet + tolerance until
    // none before reaches feet - tolerance.
    const auto end = std::upper_bound(
        of.segments.begin(), of.segments.end(), feet + tolerance,
        [](double station, const RoadSegment& segment) { return station < segment.low; });
    // Inside a segment beats beside it; of segments on top of each other the
    // shortest wins, which a longer one would hide otherwise.
    const RoadSegment* nearest = nullptr;
    std::tuple<double, double> nearestKey(HUGE_VAL, HUGE_VAL);
    // The test comes before the decrement, so the body starts at the last candidate and ends after
    // index 0, and an empty range never enters it.
    for (auto i = end - of.segments.begin(); i-- > 0;) {
        const std::size_t at = static_cast<std::size_t>(i);
        // The reach never rises on the way back, so once it falls short every earlier segment does
        // too.
        if (of.reach[at] < feet - tolerance) {
            break;
        }
        const RoadSegment& segment = of.segments[at];
        if (segment.high < feet - tolerance) {
            continue;
        }
        // Zero inside the segment, else the distance to its nearer end. At 100 feet with a
        // tolerance of 5, a segment from 90 to 110 has the key (0, 20) and beats both 0 to 200
        // with (0, 200) and 102 to 103 with (2, 1).
        const double outside = std::max({0.0, segment.low - feet, feet - segment.high});
        const std::tuple key(outside, segment.high - segment.low);
        if (key < nearestKey) {
            nearest = &segment;
            nearestKey = key;
        }
    }
    return nearest;
}

// Lanes are sorted by station and not by row, so this looks through them one by one. PlanRoad
// makes at most one segment of a row, so the first match is the only one.
const RoadSegment* FindSegment(const RoadPlan& plan, int row) {
    for (const RoadLane& lane : plan.lanes) {
        for (const RoadSegment& segment : lane.segments) {
            if (segment.row == row) {
                return &segment;
            }
        }
    }
    return nullptr;
}

}  // namespace tessary::ui
