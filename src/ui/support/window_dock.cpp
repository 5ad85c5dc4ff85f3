#include "ui/support/window_dock.h"

#include <QAction>
#include <QMainWindow>

#include "ui/support/command_table.h"

namespace tessary::ui {

WindowDock::WindowDock(const QString& title, const char* objectName, const CommandRow& toggle,
                       CommandTable& commands, QMainWindow& window)
    : QDockWidget(title, &window), window_(window) {
    setObjectName(QString::fromLatin1(objectName));
    commands.addToggle(toggleViewAction(), toggle);
    // After the toggle's own connection, which shows or hides the dock.
    connect(toggleViewAction(), &QAction::triggered, this, [this](bool shown) {
        // Only a triggered action comes here; a dock shown by code leaves the window's size alone.
        if (shown) {
            makeRoom();
        }
    });
}

}  // namespace tessary::ui
