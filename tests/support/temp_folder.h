/*
 * Gives each test its own folder under the system's temporary directory, made before the test body
 * and deleted after it. Writing and listing go through the one stored path, so they need SetUp to
 * have run; a derived fixture that overrides SetUp must call this one first.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tessary::test {

// A fresh folder per test for the files a command reads and writes.
class TempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("tessary-") + info->test_suite_name() + "-" + info->name() + "-" +
                   std::to_string(::getpid()));
        // A killed run skips TearDown, and a later process can get the same id.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    [[nodiscard]] std::filesystem::path Path(const std::string& name) const {
        return folder_ / name;
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    // The names in the folder, sorted.
    [[nodiscard]] std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order.
        std::sort(names.begin(), names.end());
        return names;
    }
    [[nodiscard]] static std::string Read(const std::filesystem::path& path) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
};

}  // namespace tessary::test
