/*
 * Turns Enter in registered fields into an action. onEnter stores one rule for a field and makes
 * this object the field's event filter; eventFilter then looks the field up on an Enter press and
 * runs its action.
 */
#include "ui/form/field_keys.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWidget>

namespace tessary::ui {

FieldKeys::FieldKeys(QObject* parent) : QObject(parent) {}

void FieldKeys::onEnter(QWidget* field, std::function<void()> onEnter, bool multiLine) {
    // Registering a field again replaces its rule.
    enterRules_[field] = EnterRule{std::move(onEnter), multiLine};
    field->installEventFilter(this);
}

bool FieldKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
        return false;
    }
    const auto rule = enterRules_.find(watched);
    if (rule == enterRules_.end()) {
        return false;
    }
    if (rule->second.multiLine && (key->modifiers() & Qt::ShiftModifier)) {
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
    // True swallows the key, so plain Enter puts no line break into a multi-line box.
    return multiLine;
}

}  // namespace tessary::ui
