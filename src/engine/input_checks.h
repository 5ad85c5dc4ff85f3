#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lining_comparison.h"
#include "engine/segment_fields.h"
#include "model/display_units.h"

namespace tessary {

enum class CheckSeverity {
    Problem,  // the design cannot use the value as it stands
    Advice,   // the design goes on; the designer should know
    Warning,  // the design stands, but its lining does not hold everywhere, or the
              // segment holds a text the program does not know
};

// A remark on one field of the segment being edited. It never stops Calculate.
struct InputCheck {
    InputField field;
    CheckSeverity severity;
    std::string text;  // names the field by its caption

    friend bool operator==(const InputCheck&, const InputCheck&) = default;
};

// The lining whose flow the checks judge: the run's choice or the designer's.
struct JudgedChoice {
    LiningAssessment flow;  // as the lining comparison computes it
    bool designers = false;
};

// The checks of a segment's input fields in the order of the fields (the
// numbers, then the geometry and the location), then
// the checks of the chosen lining's flow: supercritical flow, a designer's
// lining that does not hold, a side slope that does not hold a lining the
// bottom holds. None of the flow's when no lining was chosen. The figures a
// remark names (shears, stone sizes) are in `units`; a field is named by its
// caption, in the units it is typed in.
std::vector<InputCheck> CheckSegmentInputs(const SegmentFields& fields,
                                           const std::optional<JudgedChoice>& chosen,
                                           UnitSystem units = UnitSystem::UsCustomary);

// The checks' warning on a designer's lining that does not hold, or that its
// computation does not show to hold; none for one that holds.
std::optional<std::string> DesignersLiningWarning(const LiningAssessment& flow,
                                                  UnitSystem units = UnitSystem::UsCustomary);

// The warnings on a geometry or a location that is none of its list's
// entries (letter case and blanks around it aside); none for an empty one,
// which Calculate refuses in any case. The segment keeps the text as typed.
std::vector<InputCheck> CheckChannelTexts(const SegmentFields& fields);

// The note on a design return period that is not a whole number of years;
// none for one that is, or for none at all. The report prints it as typed.
std::optional<std::string> ReturnPeriodNote(std::string_view returnPeriod);

}  // namespace tessary
