/*
 * Types a computed discharge into the Q box when Compute is clicked. A click copies four boxes
 * into a fresh SegmentFields, adds the document's rainfall and return period, and lets
 * ComputeSegmentDischarge answer with a discharge or a refusal. A refusal is told through the
 * prompts and leaves the Q box as it was.
 */
#include "ui/form/discharge_compute.h"

#include <QLineEdit>
#include <QPushButton>

#include "ui/base/questions.h"
#include "ui/document/project_document.h"
#include "ui/document/segment_hydrology.h"
#include "ui/form/form_controls.h"

namespace tessary::ui {

DischargeCompute::DischargeCompute(Prompts& prompts, const SegmentControls& segment,
                                   ProjectDocument& document, QObject* parent)
    : QObject(parent), prompts_(prompts), segment_(segment), document_(document) {
    connect(segment.computeButton, &QPushButton::clicked, this, &DischargeCompute::compute);
}

void DischargeCompute::compute() {
    SegmentFields fields;
    for (const InputField field : {InputField::da, InputField::q, InputField::c, InputField::tc}) {
        fields.SetText(field, segment_.text(field).toStdString());
    }
    const Refusable<RationalDischarge> discharge =
        ComputeSegmentDischarge(document_.rainfall(), document_.header().drp, fields.Inputs());
    if (!discharge) {
        const std::string& reason = discharge.Refused().reason;
        Tell(prompts_,
             reason == kNoProjectRainfall ? reason
                                          : "The discharge cannot be computed: " + reason + ".",
             MessageIcon::Warning);
        return;
    }
    auto* box = static_cast<QLineEdit*>(segment_.field(InputField::q));
    const QString text = QString::fromStdString(DischargeFieldText(*discharge).text);
    // An equal text is left alone, so a second click with the same inputs adds no undo step and
    // does not move the focus.
    if (box->text() == text) {
        return;
    }
    // As typing over the whole box: the box's own undo takes it back.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    box->insert(text);
}

}  // namespace tessary::ui
