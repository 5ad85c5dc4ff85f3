#include "ui/details/segment_view.h"

#include <string_view>
#include <utility>

namespace tessary::ui {

std::string FieldName(InputField field) {
    std::string_view caption = FieldCaption(field);
    if (caption.ends_with(':')) {
        caption.remove_suffix(1);
    }
    return std::string(caption);
}

SegmentView StoredSegmentView(const Segment& row, int number) {
    SegmentView view;
    view.number = number;
    SegmentFields& f = view.fields;
    f.ilsl = row.ilsl.text();
    f.iusl = row.iusl.text();
    f.da = row.da.text();
    f.q = row.q.text();
    f.s = row.s.text();
    f.ei = row.ei.text();
    f.b = row.b.text();
    f.z1 = row.z1.text();
    f.z2 = row.z2.text();
    f.cg = row.cg.text();
    f.side = row.side.text();
    if (!row.Type.empty()) {
        view.stored = StoredResult{row.Type.text(), row.n.text(),  row.v.text(),
                                   row.Dn.text(),   row.Dp.text(), row.D50.text()};
        // The lining box is not stored; a designer's lining is read back from its mark.
        const std::string_view type = row.Type.text();
        if (type.starts_with("**")) {
            f.lining = std::string(type.substr(2));
        }
    }
    return view;
}

SegmentView SegmentOnScreen(const Segment& row, int number, const SegmentFields& fields,
                            std::optional<std::string> designerLining) {
    SegmentView view = StoredSegmentView(row, number);
    // The lining box is no cell of the row: designer mode is judged by its mark.
    for (const InputFieldEntry& entry : kInputFields) {
        if (entry.cell != nullptr && fields.*entry.text != (row.*entry.cell).text()) {
            view.differsFromStored = true;
        }
    }
    view.fields = fields;
    view.designerLining = std::move(designerLining);
    return view;
}

}  // namespace tessary::ui
