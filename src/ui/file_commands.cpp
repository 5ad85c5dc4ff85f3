// Save, Load and the automatic backup. The core reads and writes whole files;
// the window asks the questions and shows what came of them.
#include <QGroupBox>
#include <filesystem>

#include "files/project_file.h"
#include "ui/main_window.h"

namespace tessary::ui {
namespace {

// Why a file command failed, under its fixed message.
std::string FailureDetail(const std::filesystem::path& path, const std::string& reason) {
    return path.string() + ": " + reason;
}

// The fields whose characters became "?", the first few by name.
std::string LostCharactersText(const std::vector<ItemPlace>& places) {
    constexpr std::size_t kNamed = 10;
    std::string text =
        "Some characters cannot be stored in a project file and were saved as \"?\" in: ";
    for (std::size_t i = 0; i < places.size() && i < kNamed; ++i) {
        text += (i == 0 ? "" : ", ") + ItemName(places[i]);
    }
    if (places.size() > kNamed) {
        text += ", and " + std::to_string(places.size() - kNamed) + " more";
    }
    return text + ".";
}

}  // namespace

ProjectFileBytes MainWindow::writeProject() const {
    return WriteCheckedProjectFile(projectHeader(), table_, TodayShortDate());
}

bool MainWindow::saveProject() {
    if (program_.activeFile.empty()) {
        return false;
    }
    const std::optional<std::string> chosen = chooseFileToWrite("Save file as...");
    if (!chosen) {
        return false;
    }
    program_.activeFile = *chosen;
    const ProjectFileBytes written = writeProject();
    const SaveResult saved = SaveProjectFile(program_.activeFile, written);
    if (!saved.ok()) {
        tell(kSaveErrorMessage, MessageIcon::Information,
             FailureDetail(program_.activeFile, saved.failure->reason));
        return false;
    }
    showActiveFile();
    program_.unsavedChanges = false;
    if (!written.lostCharacters.empty()) {
        tell(LostCharactersText(written.lostCharacters), MessageIcon::Warning);
    }
    return true;
}

void MainWindow::loadProject() {
    if (!offerToSave()) {
        return;
    }
    setHeaderLocked(false);
    const std::optional<std::string> chosen =
        chooseFile(FileDialogMode::Open, "Which file you want to load?");
    dialogFilter_ = "*.*";
    if (!chosen) {
        return;
    }
    std::error_code error;
    if (!std::filesystem::exists(*chosen, error)) {
        tell("File does not exists!", MessageIcon::Critical);
        return;
    }
    // The whole file is read and checked before anything in the window changes.
    ProjectLoad loaded = LoadProjectFile(*chosen);
    if (!loaded) {
        tell(kLoadErrorMessage, MessageIcon::Critical, FailureDetail(*chosen, loaded.failure()));
        return;
    }
    program_.activeFile = *chosen;
    header_.frame->setEnabled(true);
    showHeader(loaded->header);
    table_ = std::move(loaded->table);
    program_.currentSN = 1;
    setState(WindowState::Open);
    previousRecord();
    showActiveFile();
}

// The save dialog, then the overwrite question when the name chosen is taken.
std::optional<std::string> MainWindow::chooseFileToWrite(const char* title) {
    std::optional<std::string> chosen = chooseFile(FileDialogMode::Save, title);
    if (chosen && !mayWriteTo(*chosen)) {
        return std::nullopt;
    }
    return chosen;
}

// A file that is there already is replaced only when the designer says so.
bool MainWindow::mayWriteTo(const std::string& path) {
    std::error_code error;
    return !std::filesystem::exists(path, error) ||
           askOkCancel("File exists! Do you want to overwrite this file?") == MessageAnswer::Ok;
}

// New Project, Load and closing drop the open project: results not yet saved
// are offered to Save first, and the command goes on only if they were saved
// or the designer chose to drop them.
bool MainWindow::offerToSave() {
    if (!program_.unsavedChanges ||
        askOkCancel("Do you want to save the data?") == MessageAnswer::Cancel) {
        return true;
    }
    return saveProject();
}

void MainWindow::backUpWhenDue() {
    const double now = clock_.Now();
    if (now - lastBackupTime_ <= 60) {
        return;
    }
    // Taken before writing, so that a failing backup is not retried at once.
    lastBackupTime_ = now;
    std::error_code ignored;
    std::filesystem::create_directories(backupFile_.parent_path(), ignored);
    const SaveResult saved = SaveProjectFile(backupFile_, writeProject());
    if (!saved.ok()) {
        tell(kBackupErrorMessage, MessageIcon::Information,
             FailureDetail(backupFile_, saved.failure->reason));
    }
}

}  // namespace tessary::ui
