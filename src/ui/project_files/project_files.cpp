#include "ui/project_files/project_files.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QStringList>
#include <algorithm>
#include <string_view>

#include "files/project_store.h"
#include "ui/base/clock.h"
#include "ui/base/questions.h"
#include "ui/document/project_document.h"
#include "ui/document/window_settings.h"
#include "ui/support/command_table.h"
#include "ui/support/work_aside.h"

namespace tessary::ui {
namespace {

// An older project file has any name: its dialogs show every file.
constexpr std::string_view kEveryFileFilter = "*.*";
constexpr std::string_view kTessaryFilter = "Tessary projects (*.tessary);;All files (*)";

constexpr const char* kDoNotAskAgain = "Do not ask again";
constexpr const char* kOlderCopyTitle = "Save a Copy in the Older Format";

constexpr const char* kMissingFileMessage = "File does not exists!";
constexpr const char* kNotAllReadMessage = "Not all of the file was read: ";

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

// How long the status bar tells what an older project file did not bring.
constexpr int kOlderFileNoteMilliseconds = 20000;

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

std::string_view FilterOf(ProjectFormat format) {
    return format == ProjectFormat::Tessary ? kTessaryFilter : kEveryFileFilter;
}

// What the question before an older file names: what a designer would miss
// when the file is loaded again. Double quotes are told after the save, field
// by field; a later version's items come only from a Tessary project file.
std::vector<NotKeptInOlderFormat> WhatSaveAsksAbout(std::vector<NotKeptInOlderFormat> lost) {
    std::erase_if(lost, [](const NotKeptInOlderFormat& item) {
        return item.loss != OlderFormatLoss::ReturnPeriod &&
               item.loss != OlderFormatLoss::QuantityAssumptions &&
               item.loss != OlderFormatLoss::ReposeAngle &&
               item.loss != OlderFormatLoss::Rainfall && item.loss != OlderFormatLoss::RunoffInputs;
    });
    return lost;
}

// A project number as a file's name: without the blanks around it and with
// no folder in it.
std::string FileNameOf(const std::string& projectNumber) {
    const std::size_t first = projectNumber.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    std::string name =
        projectNumber.substr(first, projectNumber.find_last_not_of(" \t") - first + 1);
    std::replace(name.begin(), name.end(), '/', '-');
    return name == "." || name == ".." ? std::string() : name;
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
    connect(context.commands[commands::NewProject], &QAction::triggered, this,
            &ProjectFiles::newProject);
    connect(context.commands[commands::LoadProject], &QAction::triggered, this,
            &ProjectFiles::loadProject);
    connect(context.commands[commands::Save], &QAction::triggered, this, [this] { saveProject(); });
    connect(context.commands[commands::SaveAs], &QAction::triggered, this,
            [this] { saveProjectAs(); });
    connect(context.commands[commands::SaveOlderCopy], &QAction::triggered, this,
            &ProjectFiles::saveOlderCopy);
    askOlderFormat_ = context.commands[commands::AskOlderFormat];
    askOlderFormat_->setCheckable(true);
    askOlderFormat_->setChecked(!context.settings.olderFormatAnswer());
    connect(askOlderFormat_, &QAction::toggled, this, &ProjectFiles::askBeforeOlderFormat);
    recentMenu_ = new QMenu(QStringLiteral("Open &Recent"), &context.window);
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    recentMenu_->menuAction()->setObjectName(QStringLiteral("openRecentCmd"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &ProjectFiles::fillRecentMenu);
    connect(&context.settings, &WindowSettings::recentProjectsChanged, this,
            &ProjectFiles::fillRecentMenu);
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
    connect(document, &ProjectDocument::projectReplaced, this, [this] {
        noteWork(BackupWork::Closed);
        olderFormatKept_ = false;
    });
    backupTimer_ = context.clock.Repeat(kBackupLookInterval, [this] { backUpChanges(); });
}

void ProjectFiles::newProject() {
    afterSaveOffer([this] {
        dialogFileName_.clear();
        const std::optional<std::string> chosen =
            chooseFileToWrite("Create a new file to store your new data.", kTessaryFilter);
        if (chosen) {
            context_.document.startNewProject(*chosen, context_.settings.projectDefaults());
            knowFile(*chosen);
            partlyRead_.reset();
        }
    });
}

void ProjectFiles::loadProject() {
    afterSaveOffer([this] {
        const std::optional<std::string> chosen =
            chooseFile(FileDialogMode::Open, "Which file you want to load?", kEveryFileFilter);
        // A cancelled dialog leaves the project as it was, its header locked or not.
        if (chosen) {
            load(*chosen);
        }
    });
}

void ProjectFiles::loadProjectFrom(const std::string& path) {
    if (context_.document.state() != WindowState::Computing) {
        afterSaveOffer([this, path] { load(path); });
    }
}

void ProjectFiles::afterSaveOffer(const std::function<void()>& command) {
    if (offerToSave(command) == SaveOffer::GoOn) {
        command();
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
    busy_ = true;
    // Before it is read: a change while it is read counts as one since.
    const FileStamp read = stampOf(path);
    context_.aside.run<ProjectLoad>([this, path] { return fileMemory_.Load(path); },
                                    [this, path, read](ProjectLoad loaded) {
                                        busy_ = false;
                                        takeLoad(path, read, std::move(loaded));
                                    });
}

void ProjectFiles::takeLoad(const std::string& path, FileStamp read, ProjectLoad loaded) {
    if (!loaded) {
        Tell(context_.prompts, kLoadErrorMessage, MessageIcon::Critical,
             FailureDetail(path, loaded.Failure()));
        return;
    }
    const UnreadParts unread = loaded->unread;
    openLoaded(path, std::move(*loaded));
    knownFile_ = path;
    knownStamp_ = read;
    remember(path);
    partlyRead_.reset();
    if (unread.Any()) {
        partlyRead_ = PartlyRead{path, unread.Describe()};
        Tell(context_.prompts, kNotAllReadMessage + partlyRead_->unread + ".", MessageIcon::Warning,
             path);
    }
}

bool ProjectFiles::saveProject(const std::function<void()>& saved) {
    return save(false, saved);
}

bool ProjectFiles::saveProjectAs(const std::function<void()>& saved) {
    return save(true, saved);
}

bool ProjectFiles::save(bool withDialog, const std::function<void()>& saved) {
    ProjectDocument& document = context_.document;
    // A recovered project may have no file yet; before a project there is nothing to save.
    if (document.state() == WindowState::Empty) {
        return false;
    }
    const ProjectFormat format = document.fileFormat();
    if (format == ProjectFormat::Older) {
        switch (chooseOlderOrTessary()) {
            case OlderFormatChoice::Cancel:
                return false;
            case OlderFormatChoice::Tessary:
                return saveInDialog(ProjectFormat::Tessary, saved);
            case OlderFormatChoice::Older:
                break;
        }
    }
    const std::string& file = document.programState().activeFile;
    if (withDialog || !context_.commands.usesStandardKeys() || file.empty()) {
        return saveInDialog(format, saved);
    }
    // Another program wrote the file, or it was named and taken since.
    const bool changedSince = file != knownFile_ || stampOf(file) != knownStamp_;
    return (!changedSince || MayWriteTo(context_.prompts, file)) &&
           writeProject(file, format, saved);
}

// Asked once for the project open, unless an answer is kept; the older file
// as before when it loses nothing a designer would miss.
ProjectFiles::OlderFormatChoice ProjectFiles::chooseOlderOrTessary() {
    const ProjectDocument& document = context_.document;
    const std::vector<NotKeptInOlderFormat> lost = WhatSaveAsksAbout(
        WhatTheOlderFormatCannotKeep(document.header(), document.table(), document.settings(),
                                     document.rainfall(), document.laterItems()));
    if (lost.empty() || olderFormatKept_) {
        return OlderFormatChoice::Older;
    }
    if (const std::optional<OlderFormatAnswer> kept = context_.settings.olderFormatAnswer()) {
        return *kept == OlderFormatAnswer::Tessary ? OlderFormatChoice::Tessary
                                                   : OlderFormatChoice::Older;
    }
    const CheckedAnswer answer = AskWithCheckBox(context_.prompts,
                                                 Message{OlderFormatCannotKeepText(lost),
                                                         {},
                                                         MessageIcon::Warning,
                                                         MessageButtons::TessaryOlderCancel},
                                                 kDoNotAskAgain);
    if (answer.answer != MessageAnswer::SaveAsTessary &&
        answer.answer != MessageAnswer::KeepOlderFormat) {
        return OlderFormatChoice::Cancel;
    }
    const bool tessary = answer.answer == MessageAnswer::SaveAsTessary;
    if (answer.ticked) {
        context_.settings.setOlderFormatAnswer(tessary ? OlderFormatAnswer::Tessary
                                                       : OlderFormatAnswer::Older);
        askOlderFormat_->setChecked(false);
    }
    olderFormatKept_ = !tessary;
    return tessary ? OlderFormatChoice::Tessary : OlderFormatChoice::Older;
}

// Options > Ask Before Saving in the Older Format: ticked, Save asks again;
// unticked by hand, it keeps the older format as it came.
void ProjectFiles::askBeforeOlderFormat(bool ask) {
    if (ask) {
        context_.settings.setOlderFormatAnswer(std::nullopt);
        olderFormatKept_ = false;
    } else if (!context_.settings.olderFormatAnswer()) {
        context_.settings.setOlderFormatAnswer(OlderFormatAnswer::Older);
    }
}

// A name that ends in ".tessary" gets a Tessary project file, whatever the
// project was saved in before.
bool ProjectFiles::saveInDialog(ProjectFormat format, const std::function<void()>& saved) {
    // The project's own name is offered, whatever the dialog showed last.
    dialogFileName_ = offeredName(format);
    const std::optional<std::string> chosen =
        chooseFileToWrite("Save file as...", FilterOf(format));
    if (!chosen) {
        return false;
    }
    return writeProject(
        *chosen, FormatForName(*chosen) == ProjectFormat::Tessary ? ProjectFormat::Tessary : format,
        saved);
}

// The project's own file is offered in its own format, once it was written
// or when its name says so; an older file that becomes a Tessary project file
// is offered beside itself, of the same name; a new project by its project number.
std::string ProjectFiles::offeredName(ProjectFormat format) const {
    const ProjectDocument& document = context_.document;
    const std::string& file = document.programState().activeFile;
    const bool written = file == knownFile_ && knownStamp_.exists;
    if (FormatForName(file) == format ||
        (format == document.fileFormat() && (written || format == ProjectFormat::Older))) {
        return file;
    }
    const std::filesystem::path own(file);
    std::string name = own.stem().string();
    if (document.fileFormat() == ProjectFormat::Tessary) {
        if (std::string number = FileNameOf(document.header().pn.Text()); !number.empty()) {
            name = std::move(number);
        }
    }
    return (own.parent_path() / (name + std::string(kTessaryExtension))).string();
}

// The file names the project from now on, written or not, and so does its
// format. It is written aside; what came of it is told once it is.
bool ProjectFiles::writeProject(const std::string& path, ProjectFormat format,
                                const std::function<void()>& saved) {
    if (!mayReplacePartlyRead(path)) {
        return false;
    }
    ProjectDocument& document = context_.document;
    document.setActiveFile(path);
    document.setFileFormat(format);
    saveProjectTo(path, format, [this, path, saved](const ProjectSave& save) {
        if (!save.result.Ok()) {
            Tell(context_.prompts, kSaveErrorMessage, MessageIcon::Information,
                 FailureDetail(path, save.result.failure->reason));
            return;
        }
        knowFile(path);
        context_.document.markSaved();
        noteWork(BackupWork::Saved);
        remember(path);
        if (partlyRead_ && IsSameFile(path, partlyRead_->file)) {
            partlyRead_.reset();  // the file now holds what the project does
        }
        if (const std::string changed = ChangedTextsMessage(save.lostCharacters, save.turnedQuotes);
            !changed.empty()) {
            Tell(context_.prompts, changed, MessageIcon::Warning);
        }
        if (saved) {
            saved();
        }
    });
    return true;
}

void ProjectFiles::saveOlderCopy() {
    const ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        return;
    }
    const std::filesystem::path own(document.programState().activeFile);
    dialogFileName_ = (own.parent_path() / (own.stem().string() + ".tsy")).string();
    const std::optional<std::string> chosen = chooseFileToWrite(kOlderCopyTitle, kEveryFileFilter);
    if (!chosen) {
        return;
    }
    std::vector<NotKeptInOlderFormat> lost =
        WhatTheOlderFormatCannotKeep(document.header(), document.table(), document.settings(),
                                     document.rainfall(), document.laterItems());
    // The quotes are named field by field once it is written.
    std::erase_if(lost, [](const NotKeptInOlderFormat& item) {
        return item.loss == OlderFormatLoss::DoubleQuotes;
    });
    saveProjectTo(*chosen, ProjectFormat::Older,
                  [this, path = *chosen, lost = std::move(lost)](const ProjectSave& saved) {
                      if (!saved.result.Ok()) {
                          Tell(context_.prompts, kSaveErrorMessage, MessageIcon::Information,
                               FailureDetail(path, saved.result.failure->reason));
                          return;
                      }
                      std::string told = OlderFormatCannotKeepText(lost);
                      if (const std::string changed =
                              ChangedTextsMessage(saved.lostCharacters, saved.turnedQuotes);
                          !changed.empty()) {
                          told += (told.empty() ? "" : "\n\n") + changed;
                      }
                      if (!told.empty()) {
                          Tell(context_.prompts, told, MessageIcon::Warning);
                      }
                  });
}

ProjectFiles::FileStamp ProjectFiles::stampOf(const std::string& path) {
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
    knownStamp_ = stampOf(path);
}

ProjectFiles::SaveOffer ProjectFiles::offerToSave(const std::function<void()>& afterSave) {
    if (!context_.document.programState().unsavedChanges) {
        return SaveOffer::GoOn;
    }
    switch (Ask(context_.prompts, Message{"Do you want to save the data?",
                                          {},
                                          MessageIcon::None,
                                          MessageButtons::SaveDontSaveCancel})) {
        case MessageAnswer::Save:
            return saveProject(afterSave) ? SaveOffer::Saving : SaveOffer::Stop;
        case MessageAnswer::DontSave:
            return SaveOffer::GoOn;
        default:
            return SaveOffer::Stop;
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
    const std::string date = TodayShortDate();
    const bool unsaved = document.programState().unsavedChanges;
    BackupNote note{unsaved ? BackupWork::Unsaved : BackupWork::Saved,
                    document.programState().activeFile, LocalTimeNow(), document.fileFormat()};
    const std::filesystem::path noteFile = BackupNoteFile(backupFile_);
    // Aside from the window, which keeps painting; the designer's input waits
    // until it is done, so the table stays as it is. The note follows the
    // backup it describes.
    busy_ = true;
    context_.aside.run<SaveResult>(
        [this, header = document.header(), &document, date, noteFile, note] {
            const ProjectParts parts{header, document.table(), document.settings(),
                                     document.rainfall(), document.laterItems()};
            SaveResult written = WriteBackupFile(backupFile_, parts, date, fileMemory_);
            return written.Ok() ? WriteBackupNote(noteFile, note) : written;
        },
        [this, note, unsaved](const SaveResult& saved) {
            busy_ = false;
            if (!saved.Ok()) {
                Tell(context_.prompts, kBackupErrorMessage, MessageIcon::Information,
                     FailureDetail(backupFile_, saved.failure->reason));
                return;
            }
            changesToBackUp_ = false;
            note_ = note;
            noteSaysUnsaved_ = unsaved;
        });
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
    // Recovered, the work is unsaved as the note says; else it is not offered again.
    const auto told = [this](bool recovered) {
        noteSaysUnsaved_ = true;
        if (!recovered) {
            noteWork(BackupWork::Discarded);
        }
    };
    if (Ask(context_.prompts,
            Message{question, {}, MessageIcon::Warning, MessageButtons::RecoverDiscard}) ==
        MessageAnswer::Recover) {
        recover(told);
    } else {
        told(false);
    }
}

// The backup is read as Load reads a file; its work stays unsaved, under the
// name of its project's own file.
void ProjectFiles::recover(const std::function<void(bool)>& then) {
    busy_ = true;
    context_.aside.run<ProjectLoad>(
        [this, backup = backupFile_] { return ReadBackupFile(backup, fileMemory_); },
        [this, then](ProjectLoad loaded) {
            busy_ = false;
            if (!loaded) {
                Tell(context_.prompts, kLoadErrorMessage, MessageIcon::Critical,
                     FailureDetail(backupFile_, loaded.Failure()));
                then(false);
                return;
            }
            ProjectDocument& document = context_.document;
            document.setHeaderLocked(false);
            openLoaded(note_.projectFile, std::move(*loaded));
            // The project's own file keeps the format it had.
            document.setFileFormat(note_.projectFormat);
            document.markNeverSaved();
            // Its file as it is now: the one the designer worked on before.
            knowFile(note_.projectFile);
            // The backup holds what is on screen.
            changesToBackUp_ = false;
            then(true);
        });
}

// An older project file keeps neither the return period, which stays as it
// is on screen, nor the settings, which are those a new project starts with.
void ProjectFiles::openLoaded(const std::string& file, LoadedProject loaded) {
    const bool older = loaded.format == ProjectFormat::Older;
    context_.document.openProject(file, std::move(loaded), context_.settings.projectDefaults());
    QStatusBar* bar = context_.window.statusBar();
    // The note is about the file it came with.
    if (!olderFileNote_.isEmpty() && bar->currentMessage() == olderFileNote_) {
        bar->clearMessage();
    }
    olderFileNote_.clear();
    if (older) {
        olderFileNote_ = QStringLiteral(
                             "An older project file does not store the design return period: it "
                             "stays as it was, %1 years.")
                             .arg(QString::fromStdString(context_.document.header().drp.Text()));
        bar->showMessage(olderFileNote_, kOlderFileNoteMilliseconds);
    }
}

// The file is written aside from the window, which keeps painting; the
// designer's input waits until it is done, so the table stays as it is.
void ProjectFiles::saveProjectTo(const std::filesystem::path& path, ProjectFormat format,
                                 const std::function<void(ProjectSave)>& then) {
    const ProjectDocument& document = context_.document;
    busy_ = true;
    context_.aside.run<ProjectSave>(
        [this, path, format, header = document.header(), &document,
         date = EntryDateText(TodayShortDate())] {
            const ProjectParts parts{header, document.table(), document.settings(),
                                     document.rainfall(), document.laterItems()};
            ProjectFileBytes written = fileMemory_.Write(format, parts, date);
            ProjectSave saved{written.lostCharacters, written.turnedQuotes, {}};
            saved.result = fileMemory_.Save(path, std::move(written));
            return saved;
        },
        [this, then](ProjectSave saved) {
            busy_ = false;
            then(std::move(saved));
        });
}

std::optional<std::string> ProjectFiles::chooseFile(FileDialogMode mode, const char* title,
                                                    std::string_view filter) {
    std::optional<std::string> chosen = context_.prompts.ChooseFile(
        FileDialogRequest{mode, title, dialogFileName_, std::string(filter)});
    if (chosen) {
        dialogFileName_ = *chosen;
    }
    return chosen;
}

// The save dialog, then the overwrite question when the name chosen is taken.
std::optional<std::string> ProjectFiles::chooseFileToWrite(const char* title,
                                                           std::string_view filter) {
    std::optional<std::string> chosen = chooseFile(FileDialogMode::Save, title, filter);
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
    QStringList recent = context_.settings.recentProjects();
    const QString file = QString::fromStdString(path);
    recent.removeAll(file);
    recent.prepend(file);
    context_.settings.setRecentProjects(recent);
}

// A file that has gone since is said so and taken off the list, before any
// question on the project open: it stays.
void ProjectFiles::loadRecent(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        QStringList kept = context_.settings.recentProjects();
        kept.removeAll(QString::fromStdString(path));
        context_.settings.setRecentProjects(kept);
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
    const QStringList recent = context_.settings.recentProjects();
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
