// The commands that open the windows beside the main window: the report's
// preview and printing, the user guide and the About box.
#include "ui/main_window.h"

namespace tessary::ui {

void MainWindow::viewReport() {
    companions_.ViewReport(projectHeader(), table_, program_.activeFile);
}

void MainWindow::printReport() {
    companions_.PrintReport(projectHeader(), table_, program_.activeFile);
}

void MainWindow::showUserGuide() {
    companions_.ShowUserGuide();
}

void MainWindow::showAbout() {
    companions_.ShowAbout();
}

}  // namespace tessary::ui
