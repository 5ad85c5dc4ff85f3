#pragma once

#include <filesystem>
#include <memory>

class QLockFile;

namespace tessary::ui {

// The backup file of one running window, held with a lock for as long as the
// window lives, so that two windows of the same user never overwrite each
// other's backup: the first takes "backup", the next "backup-2", "backup-3",
// and so on. A lock left by a program that has ended is taken over.
class BackupSlot {
  public:
    // The first free name in the folder, which is created if need be. When no
    // lock can be held there (a folder that cannot be written), the slot is
    // "backup" without a lock, and the backup itself reports the failure.
    explicit BackupSlot(const std::filesystem::path& folder);
    ~BackupSlot();
    BackupSlot(const BackupSlot&) = delete;
    BackupSlot& operator=(const BackupSlot&) = delete;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace tessary::ui
