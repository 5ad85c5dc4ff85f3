#include "ui/project_files/project_files.h"

#include <QAction>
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

// The backup is written at most this often, in seconds.
constexpr double kBackupInterval = 60;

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
    recentMenu_ = new QMenu(QStringLiteral("Open &Recent"), &context.window);
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    recentMenu_->menuAction()->setObjectName(QStringLiteral("openRecentCmd"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &ProjectFiles::fillRecentMenu);
    fillRecentMenu();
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
    ProjectLoad loaded = WorkAside<ProjectLoad>([path] { return LoadProjectFile(path); });
    if (!loaded) {
        Tell(context_.prompts, kLoadErrorMessage, MessageIcon::Critical,
             FailureDetail(path, loaded.failure()));
        return;
    }
    context_.document.openProject(path, std::move(loaded->header), std::move(loaded->table));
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
    if (document.programState().activeFile.empty()) {
        return false;
    }
    // The project's own name is offered, whatever the dialog showed last.
    dialogFileName_ = document.programState().activeFile;
    const std::optional<std::string> chosen = chooseFileToWrite("Save file as...");
    if (!chosen || !mayReplacePartlyRead(*chosen)) {
        return false;
    }
    document.setActiveFile(*chosen);
    const ProjectSave saved = saveProjectTo(*chosen);
    if (!saved.result.ok()) {
        Tell(context_.prompts, kSaveErrorMessage, MessageIcon::Information,
             FailureDetail(*chosen, saved.result.failure->reason));
        return false;
    }
    document.markSaved();
    if (partlyRead_ && IsSameFile(*chosen, partlyRead_->file)) {
        partlyRead_.reset();  // the file now holds what the project does
    }
    remember(*chosen);
    if (const std::string changed = ChangedTextsMessage(saved.lostCharacters, saved.turnedQuotes);
        !changed.empty()) {
        Tell(context_.prompts, changed, MessageIcon::Warning);
    }
    return true;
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
    const SaveResult saved = saveProjectTo(backupFile_).result;
    if (!saved.ok()) {
        Tell(context_.prompts, kBackupErrorMessage, MessageIcon::Information,
             FailureDetail(backupFile_, saved.failure->reason));
    }
}

// The file is written aside from the window, which keeps painting; the
// designer's input waits until it is done, so the table stays as it is.
ProjectFiles::ProjectSave ProjectFiles::saveProjectTo(const std::filesystem::path& path) const {
    const Project header = context_.document.header();
    const SegmentTable& table = context_.document.table();
    const std::string date = TodayShortDate();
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
