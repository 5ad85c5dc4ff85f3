#pragma once

#include <vector>

#include "engine/input_checks.h"
#include "engine/lining_comparison.h"
#include "ui/details/lining_choice.h"
#include "ui/details/segment_view.h"

namespace tessary::ui {

// Everything the panel and a design sheet show of one segment, worked out
// from its view and never stored.
struct SegmentDetails {
    SegmentView view;
    LiningComparison comparison;
    LiningChoice choice;
    std::vector<InputCheck> checks;
};

[[nodiscard]] SegmentDetails ExamineSegment(SegmentView view);

// Until every number the hydraulics read is typed, the comparison only
// says "failed" six times, and is not shown.
[[nodiscard]] bool HasHydraulicInputs(const SegmentFields& fields);

// "Segment 3: Sta. 15+00 to 17+50, LT", leaving out what is not there.
[[nodiscard]] std::string SegmentTitle(const SegmentView& view);

}  // namespace tessary::ui
