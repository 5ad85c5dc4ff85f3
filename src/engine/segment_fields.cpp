#include "engine/segment_fields.h"

namespace tessary {

namespace {

constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        if (IndexOf(kInputFields[i].field) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InEnumOrder(), "kInputFields is looked up by the field's index");

}  // namespace

const std::string& SegmentFields::Text(InputField field) const {
    return this->*EntryOf(field).text;
}

std::string& SegmentFields::Text(InputField field) {
    return this->*EntryOf(field).text;
}

}  // namespace tessary
