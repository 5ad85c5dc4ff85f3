#include "csv/csv_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/temp_folder.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;

// More than one read of the input, so that something can happen between two.
constexpr std::size_t kFileBytes = std::size_t{3} << 20;

class CsvInputTest : public test::TempFolder {
  protected:
    // A file last written an hour ago, so that a change now shows in its
    // modification time even where the clock is coarse.
    fs::path OldFile() {
        fs::path path = Write("segments.csv", std::string(kFileBytes, 'x'));
        const timespec anHourAgo{::time(nullptr) - 3600, 0};
        const timespec times[2] = {anHourAgo, anHourAgo};
        EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        return path;
    }

    // Reads the file, doing `meanwhile` to it after the first piece; the
    // failure and the bytes read.
    std::pair<std::string, std::size_t> ReadWhile(const fs::path& path,
                                                  const std::function<void()>& meanwhile) {
        std::size_t bytes = 0;
        const std::string failure = ReadInputPieces(path, [&](std::string_view piece) {
            if (bytes == 0) {
                meanwhile();
            }
            bytes += piece.size();
            return true;
        });
        return {failure, bytes};
    }
};

// A file cut short, grown or rewritten between two reads is refused at its
// end: its pieces so far would otherwise pass for the whole file.
TEST_F(CsvInputTest, FileChangedWhileItIsReadIsRefused) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> change;
    };
    const Case cases[] = {
        {"cut short", [](const fs::path& path) { fs::resize_file(path, kFileBytes / 2); }},
        {"grown",
         [](const fs::path& path) {
             const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
             ASSERT_EQ(::write(fd, "more\n", 5), 5);
             ::close(fd);
         }},
        {"rewritten in place",
         [](const fs::path& path) {
             const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
             ASSERT_EQ(::pwrite(fd, "y", 1, kFileBytes - 1), 1);
             ::close(fd);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = OldFile();
        EXPECT_EQ(ReadWhile(path, [&] { c.change(path); }).first, kChangedWhileRead);
    }
}

TEST_F(CsvInputTest, FileLeftAloneIsReadWhole) {
    const fs::path path = OldFile();
    EXPECT_EQ(ReadWhile(path, [] {}), std::make_pair(std::string(), kFileBytes));
    // Stopped early by its reader, it is not judged: the rest was never read.
    std::size_t pieces = 0;
    EXPECT_EQ(ReadInputPieces(path,
                              [&](std::string_view) {
                                  fs::resize_file(path, 10);
                                  return ++pieces < 1;
                              }),
              "");
}

}  // namespace
}  // namespace tessary
