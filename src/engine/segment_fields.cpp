/*
 * Reaches a segment's fields through the tables of member pointers that pair each InputField with
 * its place in SegmentFields and in the stored row. Text and SetText find an entry by the field's
 * index, while FieldsMatchRow and StoredFields walk the whole list, so both cover a field once it
 * is in the tables. A null cell marks a field that the row does not keep.
 */
#include "engine/segment_fields.h"

#include <algorithm>

#include "model/number_text.h"
#include "model/report_cells.h"

namespace tessary {

namespace {

// EntryOf takes the enum value as an index without comparing the entry's field, so an entry out of
// place would read or write another field. The second loop also covers the runoff fields, at 12
// and 13.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        if (IndexOf(kInputFields[i].field) != i) {
            return false;
        }
    }
    for (std::size_t i = 0; i < kEnteredFields.size(); ++i) {
        if (IndexOf(kEnteredFields[i].field) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InEnumOrder(), "kInputFields is looked up by the field's index");

}  // namespace

const std::string& SegmentFields::Text(InputField field) const {
    return (this->*EntryOf(field).entered).Text();
}

void SegmentFields::SetText(InputField field, std::string text) {
    this->*EntryOf(field).entered = std::move(text);
}

std::optional<StoredNumberFormat> StoredFormat(InputField field) {
    switch (field) {
        case InputField::da:
            return StoredNumberFormat{kVelocityDecimals, kDrainageAreaCellWidth};
        case InputField::q:
            return StoredNumberFormat{kVelocityDecimals, kDischargeCellWidth};
        case InputField::s:
            return StoredNumberFormat{kSlopeDecimals, kSlopeCellWidth};
        case InputField::ei:
            return StoredNumberFormat{kDepthDecimals, kErosionIndexCellWidth};
        default:
            return std::nullopt;
    }
}

std::string FieldName(InputField field) {
    std::string_view caption = FieldCaption(field);
    if (caption.ends_with(':')) {
        caption.remove_suffix(1);
    }
    return std::string(caption);
}

bool FieldsMatchRow(const SegmentFields& fields, const Segment& row) {
    return std::all_of(kEnteredFields.begin(), kEnteredFields.end(), [&](const InputFieldEntry& e) {
        // The lining has no cell and counts as a match, so fields that differ from the row only in
        // their lining still match it.
        return e.cell == nullptr || fields.*e.entered == row.*e.cell;
    });
}

SegmentFields StoredFields(const Segment& row) {
    SegmentFields fields;
    for (const InputFieldEntry& entry : kEnteredFields) {
        // The lining keeps the initial text of a fresh SegmentFields, "GRASS", whatever the row's
        // Type says.
        if (entry.cell != nullptr) {
            fields.*entry.entered = row.*entry.cell;
        }
    }
    return fields;
}

}  // namespace tessary
