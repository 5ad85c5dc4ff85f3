#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/lining_comparison.h"
#include "engine/segment_fields.h"

namespace tessary {

enum class CheckSeverity {
    Problem,  // the design cannot use the value as it stands
    Advice,   // the design goes on; the designer should know
};

// A remark on one field of the segment on screen. It never stops Calculate.
struct InputCheck {
    InputField field;
    CheckSeverity severity;
    std::string text;  // names the field by its caption

    friend bool operator==(const InputCheck&, const InputCheck&) = default;
};

// The checks of a segment's input fields in the order of the fields, then
// the check of the flow.
// `chosen` is the lining whose flow is judged for supercritical flow (the
// run's choice or the designer's); none when no lining was chosen.
std::vector<InputCheck> CheckSegmentInputs(const SegmentFields& fields,
                                           const LiningComparison& comparison,
                                           std::optional<Lining> chosen);

}  // namespace tessary
