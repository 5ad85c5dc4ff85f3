#pragma once

#include <QObject>

#include "ui/document/feature_context.h"

class QAction;

namespace tessary::ui {

// Edit > Undo and Redo of the table's changes, each entry naming the change
// ("Undo Import of 12 Segments"), with the platform's Undo and Redo keys; in
// a text field the keys undo its own typing first. Options > Standard
// Editing Keys, kept in the settings: the keys of every other program for
// copy, paste, cut, select all, open and save, the commands that had them
// moving to keys of their own.
class EditCommands final : public QObject {
  public:
    explicit EditCommands(const FeatureContext& context);

  private:
    void followUndoStack();
    void setStandardKeys(bool on);

    const FeatureContext context_;
    QAction* undo_;
    QAction* redo_;
    QAction* standardKeys_;
};

}  // namespace tessary::ui
