// Save, Load and the automatic backup. The core reads and writes whole files;
// the window asks the questions and shows what came of them.
#include <QGroupBox>
#include <filesystem>

#include "files/project_file.h"
#include "ui/dialogs/work_aside.h"
#include "ui/main_window.h"
#include "ui/segment_list_dock.h"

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

// The file is written aside from the window, which keeps painting; the
// designer's input waits until it is done, so the table stays as it is.
MainWindow::ProjectSave MainWindow::saveProjectTo(const std::filesystem::path& path) const {
    const Project header = projectHeader();
    const std::string date = TodayShortDate();
    return WorkAside<ProjectSave>([&] {
        const ProjectFileBytes written = WriteCheckedProjectFile(header, table_, date);
        return ProjectSave{written.lostCharacters, SaveProjectFile(path, written)};
    });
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
    const ProjectSave saved = saveProjectTo(program_.activeFile);
    if (!saved.result.ok()) {
        tell(kSaveErrorMessage, MessageIcon::Information,
             FailureDetail(program_.activeFile, saved.result.failure->reason));
        return false;
    }
    showActiveFile();
    program_.unsavedChanges = false;
    if (!saved.lostCharacters.empty()) {
        tell(LostCharactersText(saved.lostCharacters), MessageIcon::Warning);
    }
    return true;
}

void MainWindow::loadProject() {
    if (!offerToSave()) {
        return;
    }
    const std::optional<std::string> chosen =
        chooseFile(FileDialogMode::Open, "Which file you want to load?");
    dialogFilter_ = "*.*";
    // A cancelled dialog leaves the project as it was, its header locked or not.
    if (!chosen) {
        return;
    }
    setHeaderLocked(false);
    std::error_code error;
    if (!std::filesystem::exists(*chosen, error)) {
        tell("File does not exists!", MessageIcon::Critical);
        return;
    }
    // The whole file is read and checked before anything in the window
    // changes, aside from the window, which keeps painting.
    ProjectLoad loaded = WorkAside<ProjectLoad>([path = *chosen] { return LoadProjectFile(path); });
    if (!loaded) {
        tell(kLoadErrorMessage, MessageIcon::Critical, FailureDetail(*chosen, loaded.failure()));
        return;
    }
    program_.activeFile = *chosen;
    header_.frame->setEnabled(true);
    showHeader(loaded->header);
    table_ = std::move(loaded->table);
    list_->tableReplaced();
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
// are offered to Save first. The command goes on once they are saved or the
// designer chose Don't Save; Cancel, and a save that did not happen, stop it
// with everything as it was.
bool MainWindow::offerToSave() {
    if (!program_.unsavedChanges) {
        return true;
    }
    switch (ask(Message{"Do you want to save the data?",
                        {},
                        MessageIcon::None,
                        MessageButtons::SaveDontSaveCancel})) {
        case MessageAnswer::Save:
            return saveProject();
        case MessageAnswer::DontSave:
            return true;
        default:
            return false;
    }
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
    const SaveResult saved = saveProjectTo(backupFile_).result;
    if (!saved.ok()) {
        tell(kBackupErrorMessage, MessageIcon::Information,
             FailureDetail(backupFile_, saved.failure->reason));
    }
}

}  // namespace tessary::ui
