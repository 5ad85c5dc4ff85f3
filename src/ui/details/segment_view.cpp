#include "ui/details/segment_view.h"

#include <string_view>
#include <utility>

namespace tessary::ui {

SegmentView StoredSegmentView(const Segment& row, int number) {
    SegmentView view;
    view.number = number;
    view.fields = StoredFields(row);
    if (!row.Type.empty()) {
        view.stored = StoredResult{row.Type.Text(), row.n.Text(), row.v, row.Dn, row.Dp, row.D50};
        // The lining box is not stored; a designer's lining is read back from its mark.
        if (const StoredType type = DecodeStoredType(row.Type.Text()); type.IsDesigners()) {
            view.fields.lining = std::string(type.designerText);
        }
    }
    return view;
}

SegmentView SegmentOnScreen(const Segment& row, int number, const SegmentFields& fields,
                            std::optional<std::string> designerLining) {
    SegmentView view = StoredSegmentView(row, number);
    // The lining box is no cell of the row: designer mode is judged by its mark.
    for (const InputFieldEntry& entry : kEnteredFields) {
        if (entry.cell != nullptr && fields.*entry.entered != row.*entry.cell) {
            view.differsFromStored = true;
        }
    }
    view.fields = fields;
    view.designerLining = std::move(designerLining);
    return view;
}

}  // namespace tessary::ui
