/*
 * Tidies the project description and checks the header when the designer leaves the description
 * box. An event filter on that box sees the focus go and calls the check, which first swaps the
 * quotes and then walks the labelled fields upwards, reporting the empty ones. The checking_ flag
 * keeps the focus changes of the walk from starting a second check inside the first.
 */
#include "ui/form/header_check.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "engine/design_run.h"
#include "ui/common/questions.h"
#include "ui/document/project_document.h"
#include "ui/form/form_controls.h"

namespace tessary::ui {

HeaderCheck::HeaderCheck(Prompts& prompts, const HeaderControls& header, ProjectDocument& document,
                         QObject* parent)
    : QObject(parent), prompts_(prompts), header_(header), document_(document) {
    header_.descriptionEdit->installEventFilter(this);
}

bool HeaderCheck::eventFilter(QObject* watched, QEvent* event) {
    if (watched == header_.descriptionEdit && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            cleanDescriptionAndCheckHeader();
        }
    }
    // The base class returns false, so the box still handles the event itself.
    return QObject::eventFilter(watched, event);
}

void HeaderCheck::cleanDescriptionAndCheckHeader() {
    // The check's messages move the focus; they must not start it again.
    if (checking_) {
        return;
    }
    checking_ = true;
    QString description = header_.descriptionEdit->toPlainText();
    if (description.contains(QLatin1Char('"'))) {
        description.replace(QLatin1Char('"'), QLatin1Char('\''));
        // Set only when a quote was found, because setPlainText drops the undo history and sends
        // the cursor back to the start.
        header_.descriptionEdit->setPlainText(description);
    }
    // From the bottom up, so that the focus ends in the topmost empty field.
    const auto fields = header_.labelledFields();
    NotifyingHost host(prompts_);
    for (auto row = fields.rbegin(); row != fields.rend(); ++row) {
        const auto& [label, field] = *row;
        const bool filled =
            CheckEmptyField(FieldText(field).toStdString(), label->text().toStdString(), host);
        document_.setFieldOk(filled);
        if (!filled) {
            field->setFocus();
        }
    }
    checking_ = false;
}

}  // namespace tessary::ui
