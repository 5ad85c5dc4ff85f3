#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input_checks.h"
#include "engine/lining_comparison.h"
#include "model/display_units.h"
#include "ui/details/lining_choice.h"
#include "ui/details/segment_view.h"
#include "ui/document/segment_hydrology.h"

namespace tessary::ui {

// The project's rainfall and return period, from which a segment's C and Tc
// give its discharge.
struct ProjectHydrology {
    std::optional<ProjectRainfall> rainfall;
    Cell returnPeriod;  // the header's, as it reads

    friend bool operator==(const ProjectHydrology&, const ProjectHydrology&) = default;
};

// Everything the panel and a design sheet show of one segment, worked out
// from its view and never stored.
struct SegmentDetails {
    SegmentView view;
    LiningComparison comparison;
    LiningChoice choice;
    std::vector<InputCheck> checks;  // a typed Q far from C · Cf · i · A among them
    // None without a project rainfall, or for a segment without C and Tc.
    std::optional<SegmentHydrology> hydrology;
    UnitSystem units = UnitSystem::UsCustomary;  // what its figures are shown in
};

[[nodiscard]] SegmentDetails ExamineSegment(SegmentView view,
                                            const ComparisonSettings& settings = {},
                                            const ProjectHydrology& hydrology = {},
                                            UnitSystem units = UnitSystem::UsCustomary);

// The segment's hydrology as the panel and the sheet write it, a line each:
// A, C, Cf, Tc and i; the rainfall's source; Q computed and Q designed. Or
// why no discharge was computed. Empty without hydrology.
[[nodiscard]] std::vector<std::string> HydrologyLines(const SegmentDetails& details);

// What a designer's lining that does not hold is called beside it: "DOES NOT
// HOLD", or "NOT SHOWN TO HOLD" where its computation failed; none for any
// other choice.
[[nodiscard]] std::optional<std::string> HoldMark(const SegmentDetails& details);

// A designer's riprap keeps its gradation's largest stone, not the one the
// flow needs: "D50 of the class 0.573 ft"; none for any other choice.
[[nodiscard]] std::optional<std::string> ClassSizeNote(const SegmentDetails& details);

// Until every number the hydraulics read is typed, the comparison only
// says "failed" six times, and is not shown.
[[nodiscard]] bool HasHydraulicInputs(const SegmentFields& fields);

// "Segment 3: Sta. 15+00 to 17+50, LT", leaving out what is not there; in
// SI a station that reads as one is shown as km+m ("Sta. 0+457.200").
[[nodiscard]] std::string SegmentTitle(const SegmentView& view,
                                       UnitSystem units = UnitSystem::UsCustomary);

}  // namespace tessary::ui
