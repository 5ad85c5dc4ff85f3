#include "ui/project_files/backup_slot.h"

#include <QLockFile>
#include <QString>
#include <string>

namespace tessary::ui {
namespace {

// More windows than this at once are not a designer's work.
constexpr int kMostWindows = 100;

std::string BackupName(int number) {
    return number == 1 ? std::string("backup") : "backup-" + std::to_string(number);
}

}  // namespace

BackupSlot::BackupSlot(const std::filesystem::path& folder) : file_(folder / BackupName(1)) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (int number = 1; number <= kMostWindows; ++number) {
        const std::filesystem::path file = folder / BackupName(number);
        auto lock = std::make_unique<QLockFile>(QString::fromStdString(file.string() + ".lock"));
        // Stale only when its program has ended, however long a window stays open.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            file_ = file;
            lock_ = std::move(lock);
            return;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            return;
        }
    }
}

BackupSlot::~BackupSlot() = default;

}  // namespace tessary::ui
