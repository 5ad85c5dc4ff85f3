/*
 * Stores a backup of a project and, in a small JSON file next to it, a note on what became of the
 * work. The backup itself is written and read by the ProjectFileMemory passed in; the note is
 * handled here. A note counts as readable only if its work state is known, while its other fields
 * may be missing. The times in a note are local ISO texts, which ShownTime turns into a form for
 * display.
 */
#include "ui/project_files/backup_file.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <array>
#include <utility>

namespace tessary::ui {
namespace {

// A note is a few hundred bytes; anything much larger is not one.
constexpr qint64 kMostNoteBytes = qint64{64} * 1024;

// Used for both writing and reading, so the two directions agree. A new BackupWork value needs a
// row here, or its notes cannot be read back. Changing a text makes notes already on disk
// unreadable.
constexpr std::array<std::pair<BackupWork, const char*>, 4> kWorkTexts = {{
    {BackupWork::Unsaved, "unsaved"},
    {BackupWork::Saved, "saved"},
    {BackupWork::Closed, "closed"},
    {BackupWork::Discarded, "discarded"},
}};

const QString kWorkKey = QStringLiteral("work");
const QString kProjectKey = QStringLiteral("project");
const QString kWrittenKey = QStringLiteral("written");
const QString kFormatKey = QStringLiteral("format");
const QString kTessaryFormat = QStringLiteral("tessary");
const QString kOlderFormat = QStringLiteral("older");

QString WorkText(BackupWork work) {
    for (const auto& [value, text] : kWorkTexts) {
        if (value == work) {
            return QString::fromLatin1(text);
        }
    }
    // A value without a row gives an empty text, which WorkOf does not recognise.
    return {};
}

std::optional<BackupWork> WorkOf(const QString& text) {
    for (const auto& [value, name] : kWorkTexts) {
        if (text == QLatin1String(name)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

SaveResult WriteBackupFile(const std::filesystem::path& path, const ProjectParts& project,
                           std::string_view entryDate, ProjectFileMemory& memory) {
    // The backup is written in the Tessary format whatever format the project's own file has; the
    // note's projectFormat is where that is kept.
    return memory.Save(path,
                       memory.Write(ProjectFormat::Tessary, project, EntryDateText(entryDate)));
}

ProjectLoad ReadBackupFile(const std::filesystem::path& path, ProjectFileMemory& memory) {
    return memory.Load(path);
}

std::filesystem::path BackupNoteFile(const std::filesystem::path& backupFile) {
    std::filesystem::path note = backupFile;
    // Appended to the whole name, so "plan.bak" gives "plan.bak.note" and backups that differ only
    // in extension keep separate notes.
    note += ".note";
    return note;
}

SaveResult WriteBackupNote(const std::filesystem::path& path, const BackupNote& note) {
    const QJsonObject object{
        {kWorkKey, WorkText(note.work)},
        {kProjectKey, QString::fromStdString(note.projectFile)},
        {kWrittenKey, QString::fromStdString(note.writtenAt)},
        {kFormatKey, note.projectFormat == ProjectFormat::Tessary ? kTessaryFormat : kOlderFormat}};
    return SaveFileAtomically(path, QJsonDocument(object).toJson().toStdString());
}

std::optional<BackupNote> ReadBackupNote(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    // The size is checked before reading, so that a huge file is not loaded into memory; exactly
    // 64 KiB is still accepted.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostNoteBytes) {
        return std::nullopt;
    }
    // Text that is not valid JSON gives an empty object, so a damaged note ends at the same check
    // as one without a work state.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const std::optional<BackupWork> work = WorkOf(object.value(kWorkKey).toString());
    if (!work) {
        return std::nullopt;
    }
    // Missing names and times become empty strings, and a missing or unknown format is taken as
    // Older.
    return BackupNote{*work, object.value(kProjectKey).toString().toStdString(),
                      object.value(kWrittenKey).toString().toStdString(),
                      object.value(kFormatKey).toString() == kTessaryFormat ? ProjectFormat::Tessary
                                                                            : ProjectFormat::Older};
}

std::string LocalTimeNow() {
    // Local time in whole seconds with no UTC offset, so it is read back as local time.
    return QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
}

// In the C locale, as the project file's dates are U.S. ones.
std::string ShownTime(const std::string& writtenAt) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(writtenAt), Qt::ISODate);
    // A text that is not an ISO time, an empty one included, is returned unchanged.
    if (!time.isValid()) {
        return writtenAt;
    }
    // Twelve-hour clock without seconds: 14:07:30 is shown as 2:07 PM.
    return time.toString(QStringLiteral("M/d/yyyy h:mm AP")).toStdString();
}

}  // namespace tessary::ui
