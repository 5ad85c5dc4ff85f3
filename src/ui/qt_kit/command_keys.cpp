#include "ui/qt_kit/command_keys.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <memory>
#include <utility>

#include "ui/qt_kit/command_table.h"

namespace tessary::ui {
namespace {

// Set on a one-line field while its text is the designer's typing; the
// window's own changes (a segment shown, a field emptied) clear it.
const char* const kTypedProperty = "tessaryTyped";

// The one-line box of a text field, or of an editable combo box.
QLineEdit* LineEditOf(const QObject* watched) {
    if (auto* box = qobject_cast<QLineEdit*>(const_cast<QObject*>(watched))) {
        return box;
    }
    if (auto* combo = qobject_cast<QComboBox*>(const_cast<QObject*>(watched))) {
        return combo->lineEdit();
    }
    return nullptr;
}

// A one-line box remembers whether its last change was typed: textEdited
// comes just before the textChanged of the same change.
void FollowTyping(QLineEdit* box) {
    if (box->property(kTypedProperty).isValid()) {
        return;
    }
    box->setProperty(kTypedProperty, false);
    auto typedNow = std::make_shared<bool>(false);
    QObject::connect(box, &QLineEdit::textEdited, box, [typedNow] { *typedNow = true; });
    QObject::connect(box, &QLineEdit::textChanged, box, [box, typedNow] {
        box->setProperty(kTypedProperty, *typedNow);
        *typedNow = false;
    });
}

// Whether the field holds typing of the designer's own to undo or redo.
bool FieldHasOwnEdit(const QObject* watched, bool redo) {
    if (QLineEdit* box = LineEditOf(watched)) {
        return box->property(kTypedProperty).toBool() &&
               (redo ? box->isRedoAvailable() : box->isUndoAvailable());
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(watched)) {
        // The window's own changes of a multi-line box clear its history.
        return redo ? text->document()->isRedoAvailable() : text->document()->isUndoAvailable();
    }
    return false;
}

bool HasSelectedText(const QObject* watched) {
    if (const QLineEdit* box = LineEditOf(watched)) {
        return box->hasSelectedText();
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(watched)) {
        return text->textCursor().hasSelection();
    }
    return false;
}

bool IsEditingKey(const QKeyEvent& key) {
    return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste) ||
           key.matches(QKeySequence::Cut) || key.matches(QKeySequence::SelectAll);
}

}  // namespace

CommandKeys::CommandKeys(const CommandTable& commands, QObject* parent)
    : QObject(parent), commands_(commands) {}

void CommandKeys::giveCommandsPriority(QWidget* widget) {
    widget->installEventFilter(this);
    if (QLineEdit* box = LineEditOf(widget)) {
        FollowTyping(box);
    }
}

void CommandKeys::giveCommandsPriorityWithin(QWidget* area) {
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus) {
            giveCommandsPriority(widget);
        }
    }
}

void CommandKeys::onEditingKeyTaken(std::function<void(QAction*, const QKeySequence&)> told) {
    editingKeyTaken_ = std::move(told);
}

QAction* CommandKeys::enabledCommandFor(const QObject* watched, const QEvent* keyEvent) const {
    const auto* key = static_cast<const QKeyEvent*>(keyEvent);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* command : commands_.actions()) {
        if (command->isEnabled() && command->shortcuts().contains(pressed)) {
            const bool undo = key->matches(QKeySequence::Undo);
            if ((undo || key->matches(QKeySequence::Redo)) && FieldHasOwnEdit(watched, !undo)) {
                return nullptr;
            }
            return command;
        }
    }
    return nullptr;
}

bool CommandKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Accepting it brings the key here as a KeyPress instead of to the
            // widget's own copy or paste.
            if (enabledCommandFor(watched, event) != nullptr) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (QAction* command = enabledCommandFor(watched, event)) {
                const auto* key = static_cast<const QKeyEvent*>(event);
                if (editingKeyTaken_ && IsEditingKey(*key) && HasSelectedText(watched)) {
                    editingKeyTaken_(command, QKeySequence(key->keyCombination()));
                }
                command->trigger();
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace tessary::ui
