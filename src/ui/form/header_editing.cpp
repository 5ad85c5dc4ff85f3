/*
 * Lets the designer open a locked header for a correction and locks it again afterwards. unlocked_
 * remembers that this command opened the lock, so leaveHeader does nothing to a header that was
 * open anyway.
 */
#include "ui/form/header_editing.h"

#include <QAction>
#include <QLineEdit>

#include "ui/document/project_document.h"
#include "ui/form/form_controls.h"
#include "ui/qt_kit/command_table.h"

namespace tessary::ui {
HeaderEditing::HeaderEditing(const FeatureContext& context, const HeaderControls& header,
                             QObject* parent)
    : QObject(parent), document_(context.document), header_(header) {
    connect(context.commands[commands::EditHeader], &QAction::triggered, this,
            &HeaderEditing::editHeader);
    // A Calculate, Custom Design, New Project or Load takes the lock over.
    connect(&document_, &ProjectDocument::headerLockChanged, this, [this] { unlocked_ = false; });
}

void HeaderEditing::editHeader() {
    if (document_.state() != WindowState::Open) {
        return;
    }
    if (document_.headerLocked()) {
        document_.setHeaderLocked(false);
        // Set after the call, since a headerLockChanged sent from within it resets unlocked_ to
        // false.
        unlocked_ = true;
    }
    header_.projectNumberEdit->setFocus(Qt::ShortcutFocusReason);
    header_.projectNumberEdit->selectAll();
}

void HeaderEditing::leaveHeader() {
    if (unlocked_) {
        document_.setHeaderLocked(true);
    }
}

}  // namespace tessary::ui
