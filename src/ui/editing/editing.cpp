/*
 * Connects the Undo, Redo and Standard Editing Keys commands to the document and the settings.
 * Undo and Redo triggers go straight to the document, whose undo stack and state in turn set the
 * entries' text and enabling. The keys entry and its setting follow each other, and a change of
 * the setting also switches the command table's shortcuts.
 */
#include "ui/editing/editing.h"

#include <QAction>
#include <QMainWindow>
#include <QUndoStack>

#include "ui/document/project_document.h"
#include "ui/document/window_settings.h"
#include "ui/qt_kit/command_table.h"

namespace tessary::ui {
EditCommands::EditCommands(const FeatureContext& context)
    : QObject(&context.window),
      context_(context),
      undo_(context.commands[commands::Undo]),
      redo_(context.commands[commands::Redo]),
      standardKeys_(context.commands[commands::StandardKeys]) {
    undo_->setShortcuts(QKeySequence::Undo);
    redo_->setShortcuts(QKeySequence::Redo);
    ProjectDocument* document = &context.document;
    connect(undo_, &QAction::triggered, document, &ProjectDocument::undo);
    connect(redo_, &QAction::triggered, document, &ProjectDocument::redo);
    followUndoStack();

    // The entry says what the settings say, and changes them.
    WindowSettings* settings = &context.settings;
    standardKeys_->setCheckable(true);
    // Set before toggled is connected, so that showing the stored value does not write it back.
    standardKeys_->setChecked(settings->standardKeys());
    // Applied by hand once, since the settings signal only later changes.
    setStandardKeys(settings->standardKeys());
    connect(standardKeys_, &QAction::toggled, settings, &WindowSettings::setStandardKeys);
    // The loop back ends by itself: setChecked emits toggled only when the state changes, and the
    // setter ignores a value already in effect.
    connect(settings, &WindowSettings::standardKeysChanged, this, [this](bool on) {
        standardKeys_->setChecked(on);
        setStandardKeys(on);
    });
}

// Each entry names the change it undoes or redoes, and is enabled while there
// is one and the window takes commands.
void EditCommands::followUndoStack() {
    const auto update = [this] {
        ProjectDocument& document = context_.document;
        const QUndoStack& stack = document.undoStack();
        // While a design run is Computing both entries are disabled, even with changes on the
        // stack.
        const bool idle = document.state() == WindowState::Open;
        const auto name = [](const QString& caption, const QString& change) {
            return change.isEmpty() ? caption : caption + QLatin1Char(' ') + change;
        };
        undo_->setText(name(QStringLiteral("&Undo"), stack.undoText()));
        redo_->setText(name(QStringLiteral("&Redo"), stack.redoText()));
        undo_->setEnabled(idle && stack.canUndo());
        redo_->setEnabled(idle && stack.canRedo());
    };
    // Both sources are needed: the stack's index moves on a new change, an undo or a redo, while
    // the state can change with the stack untouched.
    QUndoStack* stack = &context_.document.undoStack();
    connect(stack, &QUndoStack::indexChanged, this, update);
    connect(&context_.document, &ProjectDocument::stateChanged, this, update);
    update();
}

void EditCommands::setStandardKeys(bool on) {
    context_.commands.useStandardKeys(on);
}

}  // namespace tessary::ui
