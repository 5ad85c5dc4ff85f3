#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

#include "files/project_file.h"

namespace tessary {

enum class SaveStep { CreateTemporary, Write, Flush, Replace };

struct SaveFailure {
    SaveStep step;
    std::error_code error;
};

struct SaveResult {
    std::optional<SaveFailure> failure;

    [[nodiscard]] bool ok() const { return !failure.has_value(); }
};

// The steps of a save on the file system; tests replace one to make a save
// fail there.
struct CreatedFile {
    int fd = -1;
    std::error_code error;
};
// A new file that did not exist before.
[[nodiscard]] CreatedFile CreateNewFile(const std::filesystem::path& path);
[[nodiscard]] std::error_code WriteAllBytes(int fd, std::string_view bytes);
[[nodiscard]] std::error_code FlushToDisk(int fd);
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& from,
                                          const std::filesystem::path& to);

struct SaveOperations {
    std::function<CreatedFile(const std::filesystem::path&)> create = CreateNewFile;
    std::function<std::error_code(int fd, std::string_view bytes)> write = WriteAllBytes;
    std::function<std::error_code(int fd)> flush = FlushToDisk;
    std::function<std::error_code(const std::filesystem::path&, const std::filesystem::path&)>
        replace = ReplaceFile;
};

// Writes a temporary file in the target's folder and renames it over the
// target only once everything is written and on disk. On failure the
// temporary file is removed and an existing target is left as it was. A
// target that is a symbolic link is saved through the link.
[[nodiscard]] SaveResult SaveFileAtomically(const std::filesystem::path& target,
                                            std::string_view bytes,
                                            const SaveOperations& operations = {});

// nullopt when the file cannot be read, is not a regular file, is larger than
// kMaxProjectFileBytes, or is not a readable project file.
[[nodiscard]] std::optional<LoadedProject> LoadProjectFile(const std::filesystem::path& path);

}  // namespace tessary
