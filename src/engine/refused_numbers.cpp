#include "engine/refused_numbers.h"

#include "engine/number_text.h"
#include "engine/quoted_text.h"

namespace tessary {

std::optional<RefusedNumber> FirstRefusedNumber(const SegmentFields& fields) {
    for (const InputFieldEntry& entry : kInputFields) {
        if (!IsNumberField(entry.field)) {
            continue;
        }
        const std::string& text = fields.*entry.text;
        if (!ParseNumber(text)) {
            return RefusedNumber{entry.field, "is not a number: " + QuotedText(text)};
        }
    }
    return std::nullopt;
}

}  // namespace tessary
