// Save, Load and the automatic backup. The core reads and writes whole files;
// the window asks the questions and shows what came of them.
#include <QGroupBox>
#include <filesystem>

#include "files/project_file.h"
#include "files/safe_save.h"
#include "ui/main_window.h"

namespace tessary::ui {

std::string MainWindow::ProjectFileBytes() const {
    return WriteProjectFile(HeaderFromFields(), table_, TodayShortDate());
}

bool MainWindow::SaveFile_Click() {
    if (program_.activeFile.empty()) {
        return false;
    }
    const std::optional<std::string> chosen = ChooseFile(FileDialogMode::Save, "Save file as...");
    if (!chosen) {
        return false;
    }
    std::error_code error;
    if (std::filesystem::exists(*chosen, error) &&
        AskOkCancel("File exists! Do you want to overwrite this file?") == MessageAnswer::Cancel) {
        return false;
    }
    program_.activeFile = *chosen;
    if (!SaveFileAtomically(program_.activeFile, ProjectFileBytes()).ok()) {
        Ask(Message{
            std::string(kSaveErrorMessage), {}, MessageIcon::Information, MessageButtons::Ok});
        return false;
    }
    ShowActiveFile();
    program_.unsavedChanges = false;
    return true;
}

void MainWindow::LoadFile_Click() {
    if (!OfferToSaveBeforeDropping()) {
        return;
    }
    SetHeaderEnabled(true);
    const std::optional<std::string> chosen =
        ChooseFile(FileDialogMode::Open, "Which file you want to load?");
    dialogFilter_ = "*.*";
    if (!chosen) {
        return;
    }
    std::error_code error;
    if (!std::filesystem::exists(*chosen, error)) {
        Ask(Message{"File does not exists!", {}, MessageIcon::Critical, MessageButtons::Ok});
        return;
    }
    // The whole file is read and checked before anything in the window changes.
    std::optional<LoadedProject> loaded = LoadProjectFile(*chosen);
    if (!loaded) {
        Ask(Message{std::string(kLoadErrorMessage), {}, MessageIcon::Critical, MessageButtons::Ok});
        return;
    }
    program_.activeFile = *chosen;
    c_.Frame3->setEnabled(true);
    WriteHeaderFields(loaded->header);
    table_ = std::move(loaded->table);
    program_.currentSN = 1;
    ShowProjectFrames();
    BackBttn_Click();
    ShowActiveFile();
}

// New Project and Load drop the open project: results not yet saved are
// offered to Save first, and the command goes on only if they were saved or
// the designer chose to drop them.
bool MainWindow::OfferToSaveBeforeDropping() {
    if (!program_.unsavedChanges ||
        AskOkCancel("Do you want to save the data?") == MessageAnswer::Cancel) {
        return true;
    }
    return SaveFile_Click();
}

void MainWindow::Frame1_MouseMove() {
    const double now = clock_.Now();
    if (now - lastBackupTime_ <= 60) {
        return;
    }
    // Taken before writing, so that a failing backup is not retried at once.
    lastBackupTime_ = now;
    std::error_code ignored;
    std::filesystem::create_directories(backupFile_.parent_path(), ignored);
    if (!SaveFileAtomically(backupFile_, ProjectFileBytes()).ok()) {
        Ask(Message{
            std::string(kBackupErrorMessage), {}, MessageIcon::Information, MessageButtons::Ok});
    }
}

}  // namespace tessary::ui
