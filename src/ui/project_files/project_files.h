#pragma once

#include <QObject>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/project_file.h"
#include "ui/base/prompts.h"
#include "ui/document/feature_context.h"

class QMenu;

namespace tessary::ui {

// New Project, Load, Save, File > Open Recent, the question before unsaved
// results are dropped, and the automatic backup. The core reads and writes
// whole files, aside from the window; this asks the questions and tells what
// came of them. The file dialogs show every file: projects have no extension
// of their own, and a name is kept exactly as typed.
class ProjectFiles final : public QObject {
  public:
    ProjectFiles(const FeatureContext& context, std::filesystem::path backupFile);

    void newProject();
    void loadProject();
    // Load without the dialog: a file dropped on the window or chosen from
    // Open Recent, after the question on unsaved results.
    void loadProjectFrom(const std::string& path);
    bool saveProject();
    // File > Open Recent: the last eight projects loaded or saved, newest first.
    [[nodiscard]] QMenu* recentMenu() const { return recentMenu_; }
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
        std::vector<ItemPlace> turnedQuotes;
        SaveResult result;
    };
    [[nodiscard]] ProjectSave saveProjectTo(const std::filesystem::path& path) const;
    std::optional<std::string> chooseFile(FileDialogMode mode, const char* title);
    std::optional<std::string> chooseFileToWrite(const char* title);
    // Asked before a save replaces the file loaded last while it holds more
    // than the project read from it; true when the save may go on.
    bool mayReplacePartlyRead(const std::string& path);
    // Reads and checks the whole file before the open project gives way.
    void load(const std::string& path);
    void remember(const std::string& path);
    void loadRecent(const std::string& path);
    void fillRecentMenu();

    const FeatureContext context_;
    std::filesystem::path backupFile_;
    double lastBackupTime_;
    std::string dialogFileName_;  // the name last chosen in the file dialog
    QMenu* recentMenu_;
    // The file loaded last, while it holds more than the project: what it
    // holds beyond it, in words.
    struct PartlyRead {
        std::filesystem::path file;
        std::string unread;
    };
    std::optional<PartlyRead> partlyRead_;
};

}  // namespace tessary::ui
