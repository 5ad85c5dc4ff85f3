/*
 * Finds where the segments of a side overlap, leave gaps, run backwards or pass the project's
 * station limits, and words each finding as a sentence. CheckStations groups the rows by side
 * text, sorts each group by station and hands it to a SideWalk of its own. The walks append to one
 * shared list, so findings come grouped by side and, within a side, in the order its segments are
 * walked. DescribeFinding needs only the finding and the units, not the table.
 */
#include "quantities/station_checks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>

#include "model/number_text.h"
#include "model/station.h"
#include "quantities/side_groups.h"

namespace tessary {
namespace {

// A segment along its side: from its lower to its higher station.
struct Placed {
    double low = 0;
    double high = 0;
    int row = 0;
};

// LT, RT, MED, then the other texts alphabetically.
struct SideOrder {
    // All texts other than LT, RT and MED share one rank, so the text itself breaks the tie.
    // Without it the map would merge them into a single side.
    bool operator()(std::string_view a, std::string_view b) const {
        const auto rank = [](std::string_view side) { return IndexOf(SideGroupOf(side)); };
        return std::tuple(rank(a), a) < std::tuple(rank(b), b);
    }
};

struct Limits {
    std::optional<double> lower;
    std::optional<double> upper;
};

Limits LimitsOf(const Project& header) {
    Limits limits{header.lsl.StationFeet(), header.usl.StationFeet()};
    // Limits entered from high to low still mean the range between them. Unswapped, limits of 500
    // and 100 would report a segment from 200 to 300 twice, as below 500 and as above 100.
    if (limits.lower && limits.upper && *limits.lower > *limits.upper) {
        std::swap(limits.lower, limits.upper);
    }
    return limits;
}

// Walks one side's segments in station order.
class SideWalk {
  public:
    SideWalk(std::string_view side, const Limits& limits, std::vector<StationFinding>& findings)
        : side_(side), limits_(limits), findings_(findings) {}

    // Segments must come in order of their low station, since only the furthest reach so far is
    // kept to compare with.
    void Visit(const Placed& segment, double start, double end) {
        if (reach_) {
            // Both comparisons are strict, so a segment from 100 to 200 after one from 0 to 100
            // gives neither a gap nor an overlap.
            if (segment.low > reach_->high) {
                Find(StationCheck::Gap, segment.row, reach_->row, reach_->high, segment.low);
            } else if (std::min(segment.high, reach_->high) > segment.low) {
                Find(StationCheck::Overlap, segment.row, reach_->row, segment.low,
                     std::min(segment.high, reach_->high));
            }
        }
        if (end < start) {
            Find(StationCheck::Reversed, segment.row, std::nullopt, start, end);
        }
        // A segment from 0 to 150 with a lower limit of 100 is reported from 0 to 100; one from 0
        // to 50 lies wholly below and is reported whole.
        if (limits_.lower && segment.low < *limits_.lower) {
            Find(StationCheck::OutsideLimits, segment.row, std::nullopt, segment.low,
                 std::min(segment.high, *limits_.lower));
        }
        if (limits_.upper && segment.high > *limits_.upper) {
            Find(StationCheck::OutsideLimits, segment.row, std::nullopt,
                 std::max(segment.low, *limits_.upper), segment.high);
        }
        // An overlap or a gap is told against the segment that reaches
        // furthest so far, so each segment is told once at most.
        if (!reach_ || segment.high > reach_->high) {
            // After 0 to 500 and 100 to 200, a segment from 300 to 400 is still compared with the
            // first; measured from the second it would show a false gap from 200 to 300.
            reach_ = segment;
        }
    }

  private:
    void Find(StationCheck check, int row, std::optional<int> earlier, double from, double to) {
        findings_.push_back({check, std::string(side_), row, earlier, from, to});
    }

    std::string_view side_;
    const Limits& limits_;
    std::vector<StationFinding>& findings_;
    // Empty until the first segment is visited, which therefore has no gap or overlap.
    std::optional<Placed> reach_;
};

std::string SegmentNumber(int row) {
    return std::to_string(row + 1);
}

// "25.00 ft": how far apart two stations are.
std::string Feet(double from, double to, UnitSystem units) {
    return FixedIn(std::abs(to - from), 2, units::kFeet, units) + " " +
           std::string(SymbolIn(units::kFeet, units));
}

}  // namespace

std::vector<StationFinding> CheckStations(const Project& header, const SegmentTable& table) {
    struct Stations {
        double start;
        double end;
    };
    // Indexed by row, this keeps the direction that Placed loses. Rows lacking a station keep
    // zeros that are not read, as they are never placed on a side.
    std::vector<Stations> stations(static_cast<std::size_t>(table.SegmentCount()));
    std::map<std::string_view, std::vector<Placed>, SideOrder> sides;
    for (int i = 0; i < table.SegmentCount(); ++i) {
        const Segment& row = table.Row(i);
        const std::optional<double> start = row.ilsl.StationFeet();
        const std::optional<double> end = row.iusl.StationFeet();
        if (start && end) {
            stations[static_cast<std::size_t>(i)] = {*start, *end};
            sides[row.side.Text()].push_back({std::min(*start, *end), std::max(*start, *end), i});
        }
    }
    const Limits limits = LimitsOf(header);
    std::vector<StationFinding> findings;
    for (auto& [side, segments] : sides) {
        std::sort(segments.begin(), segments.end(), [](const Placed& a, const Placed& b) {
            // The row index settles equal ranges: if rows 2 and 4 both run from 100 to 200, row 4
            // is reported as overlapping row 2.
            return std::tuple(a.low, a.high, a.row) < std::tuple(b.low, b.high, b.row);
        });
        SideWalk walk(side, limits, findings);
        for (const Placed& segment : segments) {
            const Stations& stored = stations[static_cast<std::size_t>(segment.row)];
            walk.Visit(segment, stored.start, stored.end);
        }
    }
    return findings;
}

std::string DescribeFinding(const StationFinding& finding, UnitSystem units) {
    std::string text = finding.side.empty() ? "no side" : finding.side;
    text += ": ";
    const std::string segment = SegmentNumber(finding.segment);
    const std::string from = StationIn(finding.from, units);
    const std::string to = StationIn(finding.to, units);
    switch (finding.check) {
        case StationCheck::Overlap:
            // SideWalk sets the earlier segment for each overlap and gap. It is earlier by
            // station, so its number can be the higher of the two.
            text += "segments " + SegmentNumber(finding.earlier.value_or(0)) + " and " + segment +
                    " overlap from " + from + " to " + to + " (" +
                    Feet(finding.from, finding.to, units) + ")";
            break;
        case StationCheck::Gap:
            text += "gap from " + from + " to " + to + " (" +
                    Feet(finding.from, finding.to, units) + ") between segments " +
                    SegmentNumber(finding.earlier.value_or(0)) + " and " + segment;
            break;
        case StationCheck::OutsideLimits:
            text += "segment " + segment + " lies outside the station limits from " + from +
                    " to " + to;
            break;
        case StationCheck::Reversed:
            text += "segment " + segment + " ends at " + to + ", before its start at " + from;
            break;
    }
    return text;
}

}  // namespace tessary
