#pragma once

#include <optional>
#include <string>

#include "engine/segment_fields.h"

namespace tessary {

// A number field whose text Calculate refuses to design, and why.
struct RefusedNumber {
    InputField field;
    std::string reason;  // "is not a number: \"12,5\"", "is out of range: ..."

    // The message, naming the field by the input checks' caption.
    [[nodiscard]] std::string Message() const { return FieldName(field) + " " + reason + "."; }

    friend bool operator==(const RefusedNumber&, const RefusedNumber&) = default;
};

// The first number field, in the fields' order, whose text is not a number,
// or whose number, in the fixed format the row stores it in, would not fit
// its cell of the report (a discharge over 99999.99 cfs). A number the
// computation cannot use (a discharge of 0, a negative slope) is not refused
// here: the design finds that out for itself.
[[nodiscard]] std::optional<RefusedNumber> FirstRefusedNumber(const SegmentFields& fields);

}  // namespace tessary
