/*
 * Filters the key events of the fields it is installed on, before the fields see them. A key is
 * first matched against the enabled commands, and only a key press that none of them takes is
 * tried as Enter under the field's own rule. Returning true keeps the event from the field, false
 * lets it through.
 */
#include "ui/field_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWidget>

namespace tessary::ui {

FieldKeys::FieldKeys(std::vector<QAction*> commands, QObject* parent)
    : QObject(parent), commands_(std::move(commands)) {}

void FieldKeys::OnEnter(QWidget* field, std::function<void()> onEnter, bool multiLine) {
    enterRules_[field] = EnterRule{std::move(onEnter), multiLine};
    // Qt keeps a filter installed twice on one object only once, so a field may be given to both
    // methods and still handle each key once.
    field->installEventFilter(this);
}

void FieldKeys::GiveCommandsPriority(QWidget* field) {
    field->installEventFilter(this);
}

QAction* FieldKeys::EnabledCommandFor(const QEvent* keyEvent) const {
    const auto* key = static_cast<const QKeyEvent*>(keyEvent);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* command : commands_) {
        // A disabled command is passed over, which leaves the key to the field. The shortcut is
        // read at each press, so changed keys count at once; on a tie the earlier command wins.
        if (command->isEnabled() && command->shortcut() == pressed) {
            return command;
        }
    }
    return nullptr;
}

bool FieldKeys::HandleEnter(QObject* watched, const QEvent* keyEvent) {
    const auto* key = static_cast<const QKeyEvent*>(keyEvent);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
        return false;
    }
    const auto rule = enterRules_.find(watched);
    if (rule == enterRules_.end()) {
        return false;
    }
    if (rule->second.multiLine && (key->modifiers() & Qt::ShiftModifier)) {
        // The break is inserted here and the key swallowed, so that the box does not add a second
        // one.
        if (auto* box = qobject_cast<QPlainTextEdit*>(watched)) {
            box->insertPlainText(QStringLiteral("\n"));
        }
        return true;
    }
    // Copied first: the action may run a design run whose event processing
    // could change the rules.
    const std::function<void()> onEnter = rule->second.onEnter;
    const bool multiLine = rule->second.multiLine;
    onEnter();
    // Left to a multi-line box, plain Enter would break the line, so it stops here.
    return multiLine;
}

bool FieldKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Accepting it brings the key here as a KeyPress instead of to the
            // field's own copy or paste.
            if (EnabledCommandFor(event) != nullptr) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (QAction* command = EnabledCommandFor(event)) {
                command->trigger();
                return true;
            }
            return HandleEnter(watched, event);
        default:
            return false;
    }
}

}  // namespace tessary::ui
