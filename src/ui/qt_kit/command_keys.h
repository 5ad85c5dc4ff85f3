#pragma once

#include <QObject>
#include <functional>

class QAction;
class QKeySequence;
class QWidget;

namespace tessary::ui {

class CommandTable;

// The window's command shortcuts win over a widget's own keys while it has
// the focus: Ctrl+C runs Compute in a text box, whose context menu still
// copies. Two exceptions keep a text field's editing: the Undo and Redo keys
// undo and redo what the designer typed into the field before they reach
// the table's changes, and a key the command does not use at all (Ctrl+Insert,
// Shift+Insert, Shift+Delete) edits as everywhere.
class CommandKeys final : public QObject {
  public:
    CommandKeys(const CommandTable& commands, QObject* parent);

    void giveCommandsPriority(QWidget* widget);
    // Every widget under `area` that takes the focus.
    void giveCommandsPriorityWithin(QWidget* area);

    // Told when a command took one of the editing keys (copy, paste, cut,
    // select all) in a text field with selected text, with the key pressed.
    void onEditingKeyTaken(std::function<void(QAction*, const QKeySequence&)> told);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    [[nodiscard]] QAction* enabledCommandFor(const QObject* watched, const QEvent* keyEvent) const;

    const CommandTable& commands_;
    std::function<void(QAction*, const QKeySequence&)> editingKeyTaken_;
};

}  // namespace tessary::ui
