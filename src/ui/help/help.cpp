/*
 * Connects the User Guide and About commands to the help windows; the main window is this object's
 * parent and so deletes it.
 */
#include "ui/help/help.h"

#include <QAction>
#include <QMainWindow>

#include "ui/qt_kit/command_table.h"

namespace tessary::ui {
ProgramHelp::ProgramHelp(const FeatureContext& context)
    : QObject(&context.window), windows_(context.prompts, &context.window) {
    connect(context.commands[commands::UserGuide], &QAction::triggered, this,
            [this] { windows_.showUserGuide(); });
    connect(context.commands[commands::About], &QAction::triggered, this,
            [this] { windows_.showAbout(); });
}

}  // namespace tessary::ui
