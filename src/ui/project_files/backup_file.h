#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/project_file.h"
#include "files/project_format.h"
#include "files/project_store.h"
#include "files/safe_save.h"
#include "files/tessary_file.h"

namespace tessary::ui {

// The backup's own format, one call each way: a Tessary project file, which
// keeps all the project knows and Load reads as any other. A backup an
// earlier version left in the older project file reads too.
[[nodiscard]] SaveResult WriteBackupFile(const std::filesystem::path& path,
                                         const ProjectParts& project, std::string_view entryDate,
                                         ProjectFileMemory& memory);
[[nodiscard]] ProjectLoad ReadBackupFile(const std::filesystem::path& path,
                                         ProjectFileMemory& memory);

// What became of the work a backup holds: still unsaved (the window ended
// without saving or closing), saved since, its window closed normally, or
// offered back at a start and discarded.
enum class BackupWork { Unsaved, Saved, Closed, Discarded };

// The note kept beside a backup: what became of its work, the project's own
// file (empty when it had none) and the format it is saved in, and when the
// backup was written, as the local date and time "2026-03-05T14:31:07". A
// note without a format is an earlier version's, which knew only the older file.
struct BackupNote {
    BackupWork work = BackupWork::Unsaved;
    std::string projectFile;
    std::string writtenAt;
    ProjectFormat projectFormat = ProjectFormat::Older;

    friend bool operator==(const BackupNote&, const BackupNote&) = default;
};

// The note's file beside the backup: "backup.note" beside "backup".
[[nodiscard]] std::filesystem::path BackupNoteFile(const std::filesystem::path& backupFile);
// Written through the safe save.
[[nodiscard]] SaveResult WriteBackupNote(const std::filesystem::path& path, const BackupNote& note);
// Nothing when the file is missing or holds no note.
[[nodiscard]] std::optional<BackupNote> ReadBackupNote(const std::filesystem::path& path);

// The local date and time now, as a note keeps it.
[[nodiscard]] std::string LocalTimeNow();
// A note's time as the designer reads it: "3/5/2026 2:31 PM".
[[nodiscard]] std::string ShownTime(const std::string& writtenAt);

}  // namespace tessary::ui
