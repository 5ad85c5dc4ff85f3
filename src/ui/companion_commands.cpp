// The commands that open the windows beside the main window: the report's
// preview and printing, the user guide and the About box.
#include "ui/main_window.h"

namespace tessary::ui {

void MainWindow::ViewFile_Click() {
    companions_.ViewReport(HeaderFromFields(), table_, program_.activeFile);
}

void MainWindow::PrintFile_Click() {
    companions_.PrintReport(HeaderFromFields(), table_, program_.activeFile);
}

void MainWindow::HelpFile_Click() {
    companions_.ShowUserGuide();
}

void MainWindow::ShowAbout() {
    companions_.ShowAbout();
}

}  // namespace tessary::ui
