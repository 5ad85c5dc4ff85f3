/*
 * Filters the events of chosen widgets so that a key matching an enabled command triggers it. The
 * lookup runs at both the ShortcutOverride and the KeyPress, so a key whose command is disabled
 * stays with the widget.
 */
#include "ui/support/command_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

#include "ui/support/command_table.h"

namespace tessary::ui {

CommandKeys::CommandKeys(const CommandTable& commands, QObject* parent)
    : QObject(parent), commands_(commands) {}

void CommandKeys::giveCommandsPriority(QWidget* widget) {
    widget->installEventFilter(this);
}

void CommandKeys::giveCommandsPriorityWithin(QWidget* area) {
    // Covers the widgets that exist at this call, not the area itself; ones created later need
    // their own call.
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus) {
            giveCommandsPriority(widget);
        }
    }
}

// The event must be a key event, as the cast is unchecked. The first enabled match in table order
// wins.
QAction* CommandKeys::enabledCommandFor(const QEvent* keyEvent) const {
    const auto* key = static_cast<const QKeyEvent*>(keyEvent);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* command : commands_.actions()) {
        if (command->isEnabled() && command->shortcut() == pressed) {
            return command;
        }
    }
    return nullptr;
}

bool CommandKeys::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Accepting it brings the key here as a KeyPress instead of to the
            // widget's own copy or paste.
            if (enabledCommandFor(event) != nullptr) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (QAction* command = enabledCommandFor(event)) {
                command->trigger();
                // Returning true keeps the widget from acting on the key as well.
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace tessary::ui
