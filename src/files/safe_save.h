#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tessary {

enum class SaveStep { CheckContent, CheckTarget, CreateTemporary, Write, Flush, Replace };

struct SaveFailure {
    SaveStep step;
    std::error_code error;  // none when the reason is not a system error
    // What failed and why, to follow the file's name: "is write-protected",
    // "writing failed: no space left on device".
    std::string reason;
};

struct SaveResult {
    std::optional<SaveFailure> failure;

    [[nodiscard]] bool Ok() const { return !failure.has_value(); }
};

// The steps of a save on the file system; tests replace one to make a save
// fail there.
struct CreatedFile {
    int fd = -1;
    std::error_code error;
};
// A file with no name in the folder, which vanishes if the program dies
// before it is named. It can be read back, should naming it fail.
[[nodiscard]] CreatedFile CreateUnnamedFile(const std::filesystem::path& folder);
// Gives an unnamed file a name that did not exist before.
[[nodiscard]] std::error_code NameUnnamedFile(int fd, const std::filesystem::path& path);
// A new file that did not exist before.
[[nodiscard]] CreatedFile CreateNewFile(const std::filesystem::path& path);
[[nodiscard]] std::error_code WriteAllBytes(int fd, std::string_view bytes);
[[nodiscard]] std::error_code FlushToDisk(int fd);
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& from,
                                          const std::filesystem::path& to);

struct SaveOperations {
    std::function<CreatedFile(const std::filesystem::path& folder)> createUnnamed =
        CreateUnnamedFile;
    std::function<std::error_code(int fd, const std::filesystem::path&)> name = NameUnnamedFile;
    std::function<CreatedFile(const std::filesystem::path&)> create = CreateNewFile;
    std::function<std::error_code(int fd, std::string_view bytes)> write = WriteAllBytes;
    std::function<std::error_code(int fd)> flush = FlushToDisk;
    std::function<std::error_code(const std::filesystem::path&, const std::filesystem::path&)>
        replace = ReplaceFile;
};

// Writes a temporary file in the target's folder and renames it over the
// target only once everything is written and on disk. On failure an existing
// target is left as it was. A target that is a symbolic link is saved through
// the link; one that is not a regular file (a folder, a named pipe, a device)
// or that is write-protected is refused.
//
// The temporary file has no name until it is complete where the file system
// allows, so that a program killed while writing leaves nothing behind.
// Otherwise it is named ".NAME.save-XXXXXXXX" and removed on failure and on
// SIGINT, SIGTERM and SIGHUP; a save also removes such files of its target
// that are older than ten minutes, left by a program that was killed.
[[nodiscard]] SaveResult SaveFileAtomically(const std::filesystem::path& target,
                                            std::string_view bytes,
                                            const SaveOperations& operations = {});

// The same save for bytes that come piece by piece: until Commit succeeds an
// earlier file of the name stays as it was, and a writer dropped before then
// leaves nothing behind. After a failure every call gives that failure again.
class SafeFileWriter {
  public:
    explicit SafeFileWriter(const std::filesystem::path& target, SaveOperations operations = {});
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Checks the target and creates the temporary file, which the first
    // Write would do: a target that cannot be written fails before any bytes
    // are made for it.
    [[nodiscard]] SaveResult Start();
    [[nodiscard]] SaveResult Write(std::string_view bytes);
    // Flushes the file to disk and renames it over the target.
    [[nodiscard]] SaveResult Commit();

  private:
    struct State;
    SaveResult Fail(SaveResult failed);
    SaveResult Name();

    std::unique_ptr<State> state_;
};

}  // namespace tessary
