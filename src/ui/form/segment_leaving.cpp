/*
 * Decides whether the designer may leave the segment on screen, by setting the form's fields
 * against the document's table. Unedited fields are let go at once; otherwise a question is put,
 * and its answer reaches the caller through the callback, directly or after a design run. The
 * class itself changes neither the form nor the table.
 */
#include "ui/form/segment_leaving.h"

#include <string>
#include <utility>

#include "ui/base/questions.h"
#include "ui/document/project_document.h"
#include "ui/form/project_form.h"

namespace tessary::ui {
namespace {

// The fields New Record empties.
constexpr InputField kTypedFields[] = {InputField::iusl, InputField::da, InputField::q,
                                       InputField::s,    InputField::ei, InputField::b,
                                       InputField::z1,   InputField::z2};

}  // namespace

SegmentLeaving::SegmentLeaving(const FeatureContext& context, const ProjectForm& form,
                               Calculate calculate, QObject* parent)
    : QObject(parent), context_(context), form_(form), calculate_(std::move(calculate)) {}

void SegmentLeaving::decide(const std::function<void(bool mayLeave)>& decided) {
    if (!edited()) {
        decided(true);
        return;
    }
    // Rows count from zero, so row 3 is named Segment 4.
    const std::string question = "Segment " + std::to_string(context_.document.currentSN() + 1) +
                                 " was changed but not calculated.";
    switch (Ask(context_.prompts,
                Message{question, {}, MessageIcon::None, MessageButtons::CalculateDiscardCancel})) {
        // The callback goes along to the run, whose stored flag becomes the permission to leave.
        case MessageAnswer::Calculate:
            calculate_(decided);
            return;
        case MessageAnswer::Discard:
            decided(true);
            return;
        default:
            decided(false);
    }
}

bool SegmentLeaving::edited() const {
    const ProjectDocument& document = context_.document;
    const int index = document.currentSN();
    const Segment& row = document.table().Row(index);
    const SegmentFields fields = form_.fieldsShown();
    if (!row.ilsl.empty()) {
        return !FieldsMatchRow(fields, row);
    }
    for (const InputField field : kTypedFields) {
        if (!fields.Text(field).empty()) {
            return true;
        }
    }
    // The start is compared as text: after a segment ending at 250, a start of 250 is no edit, but
    // 260 is. The index test comes first, so that row -1 is not asked for.
    return !fields.ilsl.empty() &&
           (index == 0 || fields.ilsl != document.table().Row(index - 1).iusl.Text());
}

}  // namespace tessary::ui
