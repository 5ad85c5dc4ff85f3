#include "ui/project_files/project_files.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <string_view>

#include "ui/base/clock.h"
#include "ui/base/questions.h"
#include "ui/document/project_document.h"
#include "ui/support/command_table.h"
#include "ui/support/work_aside.h"

namespace tessary::ui {
namespace {

constexpr CommandRow kNewProject{
    "newCmd",     "&New Project", "Ctrl+N",     CommandAvailability::Idle,
    "NewProject", "new-project",  "New Project"};
// With Standard Editing Keys Open loads and Save saves.
constexpr CommandRow kLoadProject{
    "loadCmd",  "&Load Project", "Ctrl+L",       CommandAvailability::Idle,
    "LoadFile", "load-project",  "Load Project", "Ctrl+O"};
constexpr CommandRow kSaveProject{"saveCmd",  "Save Pr&oject", "Ctrl+O", CommandAvailability::Idle,
                                  "SaveFile", "save",          "Save",   "Ctrl+S"};
constexpr CommandRow kSaveProjectAs{"saveAsCmd", "Save &As...", "Ctrl+Shift+S",
                                    CommandAvailability::Idle};

// Projects have no extension of their own: the dialogs show every file.
constexpr std::string_view kEveryFileFilter = "*.*";

const QString kRecentSetting = QStringLiteral("files/recentProjects");
constexpr qsizetype kRecentProjects = 8;

constexpr const char* kMissingFileMessage = "File does not exists!";
constexpr const char* kNotAllReadMessage = "Not all of the file was read: ";

// The list as kept, eight entries at most whatever a hand wrote there.
QStringList RecentProjects(const QSettings& settings) {
    return settings.value(kRecentSetting).toStringList().mid(0, kRecentProjects);
}

// Two names of one file, as far as the file system can tell.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return a == b || std::filesystem::equivalent(a, b, error);
}

// The backup is written at most this often, in seconds; its timer looks
// for changes to back up more often, so that one comes within the minute.
constexpr double kBackupInterval = 60;
constexpr double kBackupLookInterval = 5;

constexpr const char* kRecoveryQuestion =
    "Tessary closed without saving your work. Recover the project from ";

// Set while a file is read or written aside, when the window's timers may run.
class BusyWhile {
  public:
    explicit BusyWhile(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyWhile() { busy_ = false; }
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;

  private:
    bool& busy_;
};

// Why a file command failed, under its fixed message.
std::string FailureDetail(const std::filesystem::path& path, const std::string& reason) {
    return path.string() + ": " + reason;
}

// The fields, the first few by name: "project number, start station of segment 2".
std::string NamedPlaces(const std::vector<ItemPlace>& places) {
    constexpr std::size_t kNamed = 10;
    std::string text;
    for (std::size_t i = 0; i < places.size() && i < kNamed; ++i) {
        text += (i == 0 ? "" : ", ") + ItemName(places[i]);
    }
    if (places.size() > kNamed) {
        text += ", and " + std::to_string(places.size() - kNamed) + " more";
    }
    return text;
}

// What the file holds otherwise than the fields do: characters that became
// "?", double quotes that became apostrophes. Empty when it holds them as they are.
std::string ChangedTextsMessage(const std::vector<ItemPlace>& lostCharacters,
                                const std::vector<ItemPlace>& turnedQuotes) {
    std::string text;
    if (!lostCharacters.empty()) {
        text = "Some characters cannot be stored in a project file and were saved as \"?\" in: " +
               NamedPlaces(lostCharacters) + ".";
    }
    if (!turnedQuotes.empty()) {
        text += (text.empty() ? "" : "\n\n") +
                std::string(
                    "Double quotes cannot be stored in a project file and were saved as "
                    "apostrophes in: ") +
                NamedPlaces(turnedQuotes) + ".";
    }
    return text;
}

}  // namespace

ProjectFiles::ProjectFiles(const FeatureContext& context, std::filesystem::path backupFile)
    : QObject(&context.window),
      context_(context),
      backupFile_(std::move(backupFile)),
      lastBackupTime_(context.clock.Now()) {
    connect(context.commands.add(kNewProject), &QAction::triggered, this,
            &ProjectFiles::newProject);
    connect(context.commands.add(kLoadProject), &QAction::triggered, this,
            &ProjectFiles::loadProject);
    connect(context.commands.add(kSaveProject), &QAction::triggered, this,
            &ProjectFiles::saveProject);
    connect(context.commands.add(kSaveProjectAs), &QAction::triggered, this,
            &ProjectFiles::saveProjectAs);
    recentMenu_ = new QMenu(QStringLiteral("Open &Recent"), &context.window);
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    recentMenu_->menuAction()->setObjectName(QStringLiteral("openRecentCmd"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &ProjectFiles::fillRecentMenu);
    fillRecentMenu();

    ProjectDocument* document = &context.document;
    const auto changed = [this] { changesToBackUp_ = true; };
    connect(document, &ProjectDocument::headerChanged, this, changed);
    connect(document, &ProjectDocument::rowChanged, this, changed);
    connect(document, &ProjectDocument::rowsInserted, this, changed);
    connect(document, &ProjectDocument::rowsRemoved, this, changed);
    connect(document, &ProjectDocument::rainfallChanged, this, changed);
    connect(document, &ProjectDocument::unsavedChanged, this,
            [this](bool unsaved) { changesToBackUp_ = changesToBackUp_ || unsaved; });
    // The work the backup held was saved, or dropped by the designer's answer.
    connect(document, &ProjectDocument::projectReplaced, this,
            [this] { noteWork(BackupWork::Closed); });
    backupTimer_ = context.clock.Repeat(kBackupLookInterval, [this] { backUpChanges(); });
}

void ProjectFiles::newProject() {
    if (!offerToSave()) {
        return;
    }
    dialogFileName_.clear();
    const std::optional<std::string> chosen =
        chooseFileToWrite("Create a new file to store your new data.");
    if (chosen) {
        context_.document.startNewProject(*chosen);
        knowFile(*chosen);
        partlyRead_.reset();
    }
}

void ProjectFiles::loadProject() {
    if (!offerToSave()) {
        return;
    }
    const std::optional<std::string> chosen =
        chooseFile(FileDialogMode::Open, "Which file you want to load?");
    // A cancelled dialog leaves the project as it was, its header locked or not.
    if (chosen) {
        load(*chosen);
    }
}

void ProjectFiles::loadProjectFrom(const std::string& path) {
    if (context_.document.state() != WindowState::Computing && offerToSave()) {
        load(path);
    }
}

void ProjectFiles::load(const std::string& path) {
    context_.document.setHeaderLocked(false);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        Tell(context_.prompts, kMissingFileMessage, MessageIcon::Critical);
        return;
    }
    // The whole file is read and checked before anything in the window
    // changes, aside from the window, which keeps painting.
    const BusyWhile busy(busy_);
    // Before it is read: a change while it is read counts as one since.
    const FileStamp read = StampOf(path);
    ProjectLoad loaded = WorkAside<ProjectLoad>([path] { return LoadProjectFile(path); });
    if (!loaded) {
        Tell(context_.prompts, kLoadErrorMessage, MessageIcon::Critical,
             FailureDetail(path, loaded.failure()));
        return;
    }
    context_.document.openProject(path, std::move(loaded->header), std::move(loaded->table),
                                  std::move(loaded->rainfall));
    knownFile_ = path;
    knownStamp_ = read;
    remember(path);
    partlyRead_.reset();
    if (loaded->unread.any()) {
        partlyRead_ = PartlyRead{path, loaded->unread.Describe()};
        Tell(context_.prompts, kNotAllReadMessage + partlyRead_->unread + ".", MessageIcon::Warning,
             path);
    }
}

bool ProjectFiles::saveProject() {
    ProjectDocument& document = context_.document;
    // A recovered project may have no file yet; before a project there is nothing to save.
    if (document.state() == WindowState::Empty) {
        return false;
    }
    const std::string& file = document.programState().activeFile;
    if (!context_.commands.usesStandardKeys() || file.empty()) {
        return saveProjectAs();
    }
    // Another program wrote the file, or it was named and taken since.
    const bool changedSince = file != knownFile_ || StampOf(file) != knownStamp_;
    return (!changedSince || MayWriteTo(context_.prompts, file)) && writeProject(file);
}

bool ProjectFiles::saveProjectAs() {
    ProjectDocument& document = context_.document;
    if (document.state() == WindowState::Empty) {
        return false;
    }
    // The project's own name is offered, whatever the dialog showed last.
    dialogFileName_ = document.programState().activeFile;
    const std::optional<std::string> chosen = chooseFileToWrite("Save file as...");
    return chosen && writeProject(*chosen);
}

// The file names the project from now on, written or not.
bool ProjectFiles::writeProject(const std::string& path) {
    if (!mayReplacePartlyRead(path)) {
        return false;
    }
    ProjectDocument& document = context_.document;
    document.setActiveFile(path);
    const ProjectSave saved = saveProjectTo(path);
    if (!saved.result.ok()) {
        Tell(context_.prompts, kSaveErrorMessage, MessageIcon::Information,
             FailureDetail(path, saved.result.failure->reason));
        return false;
    }
    knowFile(path);
    document.markSaved();
    noteWork(BackupWork::Saved);
    remember(path);
    if (partlyRead_ && IsSameFile(path, partlyRead_->file)) {
        partlyRead_.reset();  // the file now holds what the project does
    }
    if (const std::string changed = ChangedTextsMessage(saved.lostCharacters, saved.turnedQuotes);
        !changed.empty()) {
        Tell(context_.prompts, changed, MessageIcon::Warning);
    }
    return true;
}

ProjectFiles::FileStamp ProjectFiles::StampOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        return {};
    }
    return {true, std::filesystem::file_size(path, error),
            std::filesystem::last_write_time(path, error)};
}

void ProjectFiles::knowFile(const std::string& path) {
    knownFile_ = path;
    knownStamp_ = StampOf(path);
}

bool ProjectFiles::offerToSave() {
    if (!context_.document.programState().unsavedChanges) {
        return true;
    }
    switch (Ask(context_.prompts, Message{"Do you want to save the data?",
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

void ProjectFiles::backUpWhenDue() {
    const double now = context_.clock.Now();
    if (now - lastBackupTime_ <= kBackupInterval) {
        return;
    }
    // Taken before writing, so that a failing backup is not retried at once.
    lastBackupTime_ = now;
    std::error_code ignored;
    std::filesystem::create_directories(backupFile_.parent_path(), ignored);
    const ProjectDocument& document = context_.document;
    const Project header = document.header();
    const SegmentTable& table = document.table();
    const std::string date = TodayShortDate();
    const bool unsaved = document.programState().unsavedChanges;
    BackupNote note{unsaved ? BackupWork::Unsaved : BackupWork::Saved,
                    document.programState().activeFile, LocalTimeNow()};
    const std::filesystem::path noteFile = BackupNoteFile(backupFile_);
    // Aside from the window, which keeps painting; the designer's input waits
    // until it is done, so the table stays as it is. The note follows the
    // backup it describes.
    const BusyWhile busy(busy_);
    SaveResult saved = WorkAside<SaveResult>([&] {
        SaveResult written = WriteBackupFile(backupFile_, header, table, date);
        return written.ok() ? WriteBackupNote(noteFile, note) : written;
    });
    if (!saved.ok()) {
        Tell(context_.prompts, kBackupErrorMessage, MessageIcon::Information,
             FailureDetail(backupFile_, saved.failure->reason));
        return;
    }
    changesToBackUp_ = false;
    note_ = std::move(note);
    noteSaysUnsaved_ = unsaved;
}

void ProjectFiles::backUpChanges() {
    const ProjectDocument& document = context_.document;
    if (changesToBackUp_ && document.programState().unsavedChanges &&
        document.state() == WindowState::Open && !busy_ &&
        QApplication::activeModalWidget() == nullptr) {
        backUpWhenDue();
    }
}

void ProjectFiles::noteWork(BackupWork work) {
    if (!noteSaysUnsaved_) {
        return;
    }
    note_.work = work;
    noteSaysUnsaved_ = work == BackupWork::Unsaved;
    // A note that cannot be written leaves the offer at the next start: the
    // backup's work is never lost by it.
    (void)WriteBackupNote(BackupNoteFile(backupFile_), note_);
}

void ProjectFiles::noteClosed() {
    noteWork(BackupWork::Closed);
}

void ProjectFiles::offerRecovery() {
    std::error_code error;
    const std::optional<BackupNote> note = ReadBackupNote(BackupNoteFile(backupFile_));
    if (context_.document.state() != WindowState::Empty || !note ||
        note->work != BackupWork::Unsaved || !std::filesystem::exists(backupFile_, error)) {
        return;
    }
    note_ = *note;
    const std::string question = kRecoveryQuestion + ShownTime(note->writtenAt) + "?";
    const bool recovered =
        Ask(context_.prompts,
            Message{question, {}, MessageIcon::Warning, MessageButtons::RecoverDiscard}) ==
            MessageAnswer::Recover &&
        recover();
    // Recovered, the work is unsaved as the note says; else it is not offered again.
    noteSaysUnsaved_ = true;
    if (!recovered) {
        noteWork(BackupWork::Discarded);
    }
}

// The backup is read as Load reads a file; its work stays unsaved, under the
// name of its project's own file.
bool ProjectFiles::recover() {
    ProjectLoad loaded = [this] {
        const BusyWhile busy(busy_);
        const std::filesystem::path backup = backupFile_;
        return WorkAside<ProjectLoad>([backup] { return ReadBackupFile(backup); });
    }();
    if (!loaded) {
        Tell(context_.prompts, kLoadErrorMessage, MessageIcon::Critical,
             FailureDetail(backupFile_, loaded.failure()));
        return false;
    }
    ProjectDocument& document = context_.document;
    document.setHeaderLocked(false);
    document.openProject(note_.projectFile, std::move(loaded->header), std::move(loaded->table),
                         std::move(loaded->rainfall));
    document.markNeverSaved();
    // Its file as it is now: the one the designer worked on before.
    knowFile(note_.projectFile);
    // The backup holds what is on screen.
    changesToBackUp_ = false;
    return true;
}

// The file is written aside from the window, which keeps painting; the
// designer's input waits until it is done, so the table stays as it is.
ProjectFiles::ProjectSave ProjectFiles::saveProjectTo(const std::filesystem::path& path) {
    const Project header = context_.document.header();
    const SegmentTable& table = context_.document.table();
    const std::string date = TodayShortDate();
    const BusyWhile busy(busy_);
    return WorkAside<ProjectSave>([&] {
        const ProjectFileBytes written = WriteCheckedProjectFile(header, table, date);
        return ProjectSave{written.lostCharacters, written.turnedQuotes,
                           SaveProjectFile(path, written)};
    });
}

std::optional<std::string> ProjectFiles::chooseFile(FileDialogMode mode, const char* title) {
    std::optional<std::string> chosen = context_.prompts.ChooseFile(
        FileDialogRequest{mode, title, dialogFileName_, std::string(kEveryFileFilter)});
    if (chosen) {
        dialogFileName_ = *chosen;
    }
    return chosen;
}

// The save dialog, then the overwrite question when the name chosen is taken.
std::optional<std::string> ProjectFiles::chooseFileToWrite(const char* title) {
    std::optional<std::string> chosen = chooseFile(FileDialogMode::Save, title);
    if (chosen && !MayWriteTo(context_.prompts, *chosen)) {
        return std::nullopt;
    }
    return chosen;
}

bool ProjectFiles::mayReplacePartlyRead(const std::string& path) {
    if (!partlyRead_ || !IsSameFile(path, partlyRead_->file)) {
        return true;
    }
    return Ask(context_.prompts,
               Message{"This file holds more than the project loaded from it (" +
                           partlyRead_->unread +
                           "). Saving replaces it with the project as it is. Save anyway?",
                       {},
                       MessageIcon::Warning,
                       MessageButtons::OkCancel,
                       partlyRead_->file.string()}) == MessageAnswer::Ok;
}

// The list keeps each file once, newest first.
void ProjectFiles::remember(const std::string& path) {
    QStringList recent = RecentProjects(context_.settings);
    const QString file = QString::fromStdString(path);
    recent.removeAll(file);
    recent.prepend(file);
    while (recent.size() > kRecentProjects) {
        recent.removeLast();
    }
    context_.settings.setValue(kRecentSetting, recent);
    fillRecentMenu();
}

// A file that has gone since is said so and taken off the list, before any
// question on the project open: it stays.
void ProjectFiles::loadRecent(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        QStringList kept = RecentProjects(context_.settings);
        kept.removeAll(QString::fromStdString(path));
        context_.settings.setValue(kRecentSetting, kept);
        fillRecentMenu();
        Tell(context_.prompts, kMissingFileMessage, MessageIcon::Critical);
        return;
    }
    loadProjectFrom(path);
}

void ProjectFiles::fillRecentMenu() {
    // An entry may be the one whose command is running: it goes later.
    for (QAction* entry : recentMenu_->actions()) {
        recentMenu_->removeAction(entry);
        entry->deleteLater();
    }
    const QStringList recent = RecentProjects(context_.settings);
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const std::string path = recent[i].toStdString();
        QAction* entry = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QString(recent[i]).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        connect(entry, &QAction::triggered, this, [this, path] { loadRecent(path); });
    }
    if (recent.isEmpty()) {
        recentMenu_->addAction(QStringLiteral("No recent projects"))->setEnabled(false);
    }
}

}  // namespace tessary::ui
