#pragma once

#include <QObject>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/project_file.h"
#include "ui/base/prompts.h"
#include "ui/document/feature_context.h"

namespace tessary::ui {

// New Project, Load, Save, the question before unsaved results are dropped,
// and the automatic backup. The core reads and writes whole files, aside
// from the window; this asks the questions and tells what came of them.
class ProjectFiles final : public QObject {
  public:
    ProjectFiles(const FeatureContext& context, std::filesystem::path backupFile);

    void newProject();
    void loadProject();
    bool saveProject();
    // Results not yet saved are offered to Save first. True when the command
    // that drops the project may go on: saved, or the designer chose Don't
    // Save; Cancel, and a save that did not happen, stop it.
    bool offerToSave();
    // At most once a minute, while the designer works in the segment frame.
    void backUpWhenDue();

  private:
    // What a save to a file found: the fields whose characters became "?",
    // and whether the file was written.
    struct ProjectSave {
        std::vector<ItemPlace> lostCharacters;
        SaveResult result;
    };
    [[nodiscard]] ProjectSave saveProjectTo(const std::filesystem::path& path) const;
    std::optional<std::string> chooseFile(FileDialogMode mode, const char* title);
    std::optional<std::string> chooseFileToWrite(const char* title);

    const FeatureContext context_;
    std::filesystem::path backupFile_;
    double lastBackupTime_;
    std::string dialogFileName_;  // the name last chosen in the file dialog
    std::string dialogFilter_;
};

}  // namespace tessary::ui
