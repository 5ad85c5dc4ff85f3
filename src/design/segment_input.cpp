/*
 * Looks up a column's header name and a row's cell text, with an empty lining for a row that names
 * none.
 */
#include "design/segment_input.h"

namespace tessary {

std::string_view CsvColumnName(InputField field) {
    for (const CsvColumn& c : kCsvColumns) {
        if (c.field == field) {
            return c.name;
        }
    }
    return {};
}

const std::string& SegmentInput::Cell(InputField column) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kNoLining;
    if (column == InputField::lining && !designerMode) {
        return kNoLining;
    }
    return fields.Text(column);
}

}  // namespace tessary
