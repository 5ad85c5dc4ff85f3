// Two windows of one user never write the same backup file.
#include "ui/project_files/backup_slot.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace tessary::ui {
namespace {

namespace fs = std::filesystem;

class BackupSlotTest : public ::testing::Test {
  protected:
    fs::path Folder() const { return fs::path(folder_.path().toStdString()) / "data"; }

  private:
    QTemporaryDir folder_;
};

TEST_F(BackupSlotTest, EachWindowTakesTheFirstFreeName) {
    const BackupSlot first(Folder());
    EXPECT_EQ(first.file(), Folder() / "backup");
    auto second = std::make_optional<BackupSlot>(Folder());
    EXPECT_EQ(second->file(), Folder() / "backup-2");
    const BackupSlot third(Folder());
    EXPECT_EQ(third.file(), Folder() / "backup-3");

    // A window that closes frees its name for the next one.
    second.reset();
    const BackupSlot fourth(Folder());
    EXPECT_EQ(fourth.file(), Folder() / "backup-2");
}

// A program that was killed leaves its lock behind; the name is free again.
TEST_F(BackupSlotTest, LockOfAProgramThatEndedIsTakenOver) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Never released: the program ends without running its destructor.
        static std::optional<BackupSlot> held;
        held.emplace(Folder());
        ::_exit(held->file() == Folder() / "backup" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(Folder() / "backup.lock"));

    const BackupSlot slot(Folder());
    EXPECT_EQ(slot.file(), Folder() / "backup");
}

// Where no lock can be held, the window still has its usual name, and the
// backup itself reports that the folder cannot be written.
TEST_F(BackupSlotTest, FolderThatCannotBeMadeGivesTheUsualName) {
    const fs::path blocked = Folder().parent_path() / "file";
    { std::ofstream(blocked) << "a file where the folder should be"; }
    const BackupSlot slot(blocked / "data");
    EXPECT_EQ(slot.file(), blocked / "data" / "backup");
}

}  // namespace
}  // namespace tessary::ui
