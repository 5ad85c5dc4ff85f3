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

ProjectFileBytes MainWindow::WriteProject() const {
    return WriteCheckedProjectFile(HeaderFromFields(), table_, TodayShortDate());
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
    const ProjectFileBytes written = WriteProject();
    const SaveResult saved = SaveProjectFile(program_.activeFile, written);
    if (!saved.ok()) {
        Ask(Message{std::string(kSaveErrorMessage),
                    {},
                    MessageIcon::Information,
                    MessageButtons::Ok,
                    FailureDetail(program_.activeFile, saved.failure->reason)});
        return false;
    }
    ShowActiveFile();
    program_.unsavedChanges = false;
    if (!written.lostCharacters.empty()) {
        Ask(Message{LostCharactersText(written.lostCharacters),
                    {},
                    MessageIcon::Warning,
                    MessageButtons::Ok});
    }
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
    ProjectLoad loaded = LoadProjectFile(*chosen);
    if (!loaded) {
        Ask(Message{std::string(kLoadErrorMessage),
                    {},
                    MessageIcon::Critical,
                    MessageButtons::Ok,
                    FailureDetail(*chosen, loaded.failure())});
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
    const SaveResult saved = SaveProjectFile(backupFile_, WriteProject());
    if (!saved.ok()) {
        Ask(Message{std::string(kBackupErrorMessage),
                    {},
                    MessageIcon::Information,
                    MessageButtons::Ok,
                    FailureDetail(backupFile_, saved.failure->reason)});
    }
}

}  // namespace tessary::ui
