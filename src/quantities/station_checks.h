#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/display_units.h"
#include "model/project.h"
#include "model/segment_table.h"

namespace tessary {

enum class StationCheck {
    Overlap,        // two segments of one side cover the same stations
    Gap,            // no segment of the side covers the stations between two
    OutsideLimits,  // a segment reaches beyond the project's station limits
    Reversed,       // a segment's end station is before its start station
};

// What a check found, on the segments of one side. Segments are row indexes.
struct StationFinding {
    StationCheck check = StationCheck::Overlap;
    std::string side;  // the side text the segments share
    int segment = 0;   // the segment found, later in station order for an overlap or a gap
    // Overlap: the earlier segment it overlaps; gap: the segment before the gap.
    std::optional<int> earlier;
    // The stations, in feet: the overlap, the gap, the part outside the
    // limits, or the reversed segment's start and end as stored.
    double from = 0;
    double to = 0;

    friend bool operator==(const StationFinding&, const StationFinding&) = default;
};

// The checks of every side (LT, RT, MED, then the other side texts in
// alphabetical order), each side along its segments ordered by start
// station. Only segments whose stations are both stations take part; a
// limit that is not a station is not checked. Never blocking: a finding
// only tells.
[[nodiscard]] std::vector<StationFinding> CheckStations(const Project& header,
                                                        const SegmentTable& table);

// A sentence for the designer, segment numbers counted from 1:
// "LT: segments 3 and 4 overlap from 12+00.00 to 12+50.00 (50 ft)".
// The stations and the length are in `units`.
[[nodiscard]] std::string DescribeFinding(const StationFinding& finding,
                                          UnitSystem units = UnitSystem::UsCustomary);

}  // namespace tessary
