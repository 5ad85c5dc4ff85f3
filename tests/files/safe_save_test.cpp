#include "files/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "project_fixture.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class SafeSaveTest : public test::TempFolder {
  protected:
    [[nodiscard]] std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SafeSaveTest, CreatesANewFile) {
    const fs::path target = folder_ / "ditch.prj";
    const SaveResult result = SaveFileAtomically(target, "abc\r\n");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(ReadAll(target), "abc\r\n");
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"ditch.prj"});
}

TEST_F(SafeSaveTest, ReplacesAnExistingFileKeepingItsMode) {
    const fs::path target = folder_ / "ditch.prj";
    WriteAll(target, std::string(10000, 'o'));
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(SaveFileAtomically(target, "new").ok());
    EXPECT_EQ(ReadAll(target), "new");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"ditch.prj"});
}

TEST_F(SafeSaveTest, SavesThroughASymbolicLink) {
    const fs::path real = folder_ / "real.prj";
    const fs::path link = folder_ / "link.prj";
    WriteAll(real, "old");
    fs::create_symlink(real, link);
    ASSERT_TRUE(SaveFileAtomically(link, "new").ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(real), "new");
}

TEST_F(SafeSaveTest, FailureAtAnyStepLeavesTheEarlierFile) {
    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    struct Case {
        SaveStep step;
        SaveOperations operations;
    };
    std::vector<Case> cases(4);
    cases[0].step = SaveStep::CreateTemporary;
    cases[0].operations.create = [&](const fs::path&) { return CreatedFile{-1, full}; };
    cases[1].step = SaveStep::Write;
    cases[1].operations.write = [&](int fd, std::string_view bytes) {
        EXPECT_FALSE(WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2)));
        return full;
    };
    cases[2].step = SaveStep::Flush;
    cases[2].operations.flush = [&](int) { return full; };
    cases[3].step = SaveStep::Replace;
    cases[3].operations.replace = [&](const fs::path&, const fs::path&) { return full; };

    const fs::path target = folder_ / "ditch.prj";
    const std::string earlier = "\"P\",\"C\",\"L\",\"U\",\"D\",1,\"E\"\r\n" + std::string(18, ',');
    WriteAll(target, earlier);
    for (const Case& c : cases) {
        const SaveResult result =
            SaveFileAtomically(target, std::string(100000, 'n'), c.operations);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.failure->step, c.step);
        EXPECT_EQ(result.failure->error, full);
        EXPECT_EQ(ReadAll(target), earlier);
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"ditch.prj"});
    }
}

TEST_F(SafeSaveTest, MissingFolderFailsAtCreate) {
    const SaveResult result = SaveFileAtomically(folder_ / "none" / "ditch.prj", "x");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure->step, SaveStep::CreateTemporary);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{});
}

TEST_F(SafeSaveTest, LoadsWhatWasSaved) {
    const fs::path target = folder_ / "ditch.prj";
    SegmentTable table;
    table.StoreRow(0, test::CalculatedRow(0));
    ASSERT_TRUE(
        SaveFileAtomically(target, WriteProjectFile(test::SampleProject(), table, "12/5/2026"))
            .ok());
    const std::optional<LoadedProject> loaded = LoadProjectFile(target);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->header.entryDateText, "Last Entry Date: 12/5/2026");
    test::ExpectSameTable(loaded->table, table);
}

TEST_F(SafeSaveTest, LoadRefusesWhatIsNotAProjectFile) {
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path oversized = folder_ / "oversized";
    WriteAll(oversized, "");
    fs::resize_file(oversized, kMaxProjectFileBytes + 1);  // sparse: takes no room on disk
    const fs::path garbage = folder_ / "garbage";
    WriteAll(garbage, "not a project");
    for (const fs::path& path : {folder_ / "missing", folder_, pipe, oversized, garbage}) {
        EXPECT_FALSE(LoadProjectFile(path).has_value()) << path;
    }
}

}  // namespace
}  // namespace tessary
