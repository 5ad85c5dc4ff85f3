#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/project_file.h"
#include "files/project_store.h"
#include "ui/base/clock.h"
#include "ui/base/prompts.h"
#include "ui/document/feature_context.h"
#include "ui/project_files/backup_file.h"

class QAction;
class QMenu;

namespace tessary::ui {

// New Project, Load, Save, File > Open Recent and Save a Copy in the Older
// Format, the question before unsaved results are dropped, the question
// before a project is saved in the older project file that cannot keep all
// it holds, and the automatic backup with the note beside it that says
// whether its work was saved, and the offer at start of work that was not.
// The core reads and writes whole files of either format, aside from the
// window; this asks the questions and tells what came of them. A name is
// kept exactly as typed: Load tells the formats apart by their content.
class ProjectFiles final : public QObject {
  public:
    ProjectFiles(const FeatureContext& context, std::filesystem::path backupFile);

    void newProject();
    void loadProject();
    // Load without the dialog: a file dropped on the window or chosen from
    // Open Recent, after the question on unsaved results.
    void loadProjectFrom(const std::string& path);
    // With Standard Editing Keys, a project with a file of its own is saved
    // there without a dialog, asked about only when the file changed since it
    // was loaded or saved; otherwise, and always by Save As, the dialog asks
    // for the name. A project is saved in its file's format: a new one as a
    // Tessary project file, one loaded from an older file as an older file,
    // unless it holds what that file cannot keep: then the designer is asked
    // once which to write. The file is written aside; `saved` follows once it
    // is. False when no save starts: no project, a dialog cancelled or a
    // question declined.
    bool saveProject(const std::function<void()>& saved = {});
    bool saveProjectAs(const std::function<void()>& saved = {});
    // An older project file of the project, saying what it cannot keep; the
    // project's own file stays as it is.
    void saveOlderCopy();
    // File > Open Recent: the last eight projects loaded or saved, newest first.
    [[nodiscard]] QMenu* recentMenu() const { return recentMenu_; }
    // What came of the offer to save before a command drops the project.
    enum class SaveOffer {
        GoOn,    // nothing to save, or the designer chose Don't Save
        Stop,    // Cancel, or a save that did not start
        Saving,  // the file is written aside; `afterSave` follows once it is
    };
    // Results not yet saved are offered to Save first.
    [[nodiscard]] SaveOffer offerToSave(const std::function<void()>& afterSave);
    // At most once a minute, while the designer works in the segment frame.
    void backUpWhenDue();
    // At start: the work of a backup that was neither saved nor closed
    // normally is offered back; recovered, it is unsaved and keeps its file.
    void offerRecovery();
    // The window closes normally: its backup's work is not offered again.
    void noteClosed();

  private:
    // What a save to a file found: the fields whose characters became "?",
    // and whether the file was written.
    struct ProjectSave {
        std::vector<ItemPlace> lostCharacters;
        std::vector<ItemPlace> turnedQuotes;
        SaveResult result;
    };
    // A file as the project last knew it: there or not, its size and time.
    struct FileStamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};

        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    // What Save writes of a project that the older project file cannot keep whole.
    enum class OlderFormatChoice { Tessary, Older, Cancel };

    [[nodiscard]] static FileStamp stampOf(const std::string& path);
    // The project's file as it is now, after it was loaded, saved or named.
    void knowFile(const std::string& path);
    bool save(bool withDialog, const std::function<void()>& saved);
    [[nodiscard]] OlderFormatChoice chooseOlderOrTessary();
    bool saveInDialog(ProjectFormat format, const std::function<void()>& saved);
    // The name the save dialog offers for a file of `format`.
    [[nodiscard]] std::string offeredName(ProjectFormat format) const;
    bool writeProject(const std::string& path, ProjectFormat format,
                      const std::function<void()>& saved);
    // Writes the file aside, then tells what came of it.
    void saveProjectTo(const std::filesystem::path& path, ProjectFormat format,
                       const std::function<void(ProjectSave)>& then);
    // Runs `command` once the offer to save lets it: at once, or after the save.
    void afterSaveOffer(const std::function<void()>& command);
    void takeLoad(const std::string& path, FileStamp read, ProjectLoad loaded);
    std::optional<std::string> chooseFile(FileDialogMode mode, const char* title,
                                          std::string_view filter);
    std::optional<std::string> chooseFileToWrite(const char* title, std::string_view filter);
    void askBeforeOlderFormat(bool ask);
    // Asked before a save replaces the file loaded last while it holds more
    // than the project read from it; true when the save may go on.
    bool mayReplacePartlyRead(const std::string& path);
    // Reads and checks the whole file before the open project gives way.
    void load(const std::string& path);
    void openLoaded(const std::string& file, LoadedProject loaded);
    void remember(const std::string& path);
    void loadRecent(const std::string& path);
    void fillRecentMenu();
    // The timer's backup: at most once a minute, of changes that are neither
    // saved nor backed up, never while a design run, a question or a file of
    // this feature holds the window.
    void backUpChanges();
    // Reads the backup aside; `then` is told whether it was recovered.
    void recover(const std::function<void(bool)>& then);
    // What became of the work of the backup, once its note says it is unsaved.
    void noteWork(BackupWork work);

    const FeatureContext context_;
    std::filesystem::path backupFile_;
    double lastBackupTime_;
    bool changesToBackUp_ = false;  // changes since the last backup
    BackupNote note_;               // the note beside the backup, as last written
    bool noteSaysUnsaved_ = false;
    bool busy_ = false;  // a file of this feature is being read or written
    std::unique_ptr<ClockTimer> backupTimer_;
    std::string dialogFileName_;  // the name last chosen in the file dialog
    std::string knownFile_;       // the project's file as it was last loaded, saved or named
    FileStamp knownStamp_;
    // Keep the Older Format was answered for the project open: not asked again.
    bool olderFormatKept_ = false;
    QString olderFileNote_;  // what the status bar said of the older file loaded last
    // What Load, Save and the backup read and write files in: a large
    // project's backup every minute takes no fresh memory.
    ProjectFileMemory fileMemory_;
    QMenu* recentMenu_;
    QAction* askOlderFormat_;
    // The file loaded last, while it holds more than the project: what it
    // holds beyond it, in words.
    struct PartlyRead {
        std::filesystem::path file;
        std::string unread;
    };
    std::optional<PartlyRead> partlyRead_;
};

}  // namespace tessary::ui
