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

// Writing and flushing an open file; tests replace one to make a save fail.
[[nodiscard]] std::error_code WriteAllBytes(int fd, std::string_view bytes);
[[nodiscard]] std::error_code FlushToDisk(int fd);

struct SaveOperations {
    std::function<std::error_code(int fd, std::string_view bytes)> write = WriteAllBytes;
    std::function<std::error_code(int fd)> flush = FlushToDisk;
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
