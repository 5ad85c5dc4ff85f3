/*
 * Builds file names as strings without touching the disk: one beside a project file, and one sure
 * to end in a given extension.
 */
#include "ui/qt_kit/offered_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace tessary::ui {

// "/a/b.x" with "copy" and ".txt" gives "/a/b-copy.txt".
std::string OfferedFileBeside(const std::string& projectFile, const std::string& what,
                              std::string_view extension) {
    const std::filesystem::path project(projectFile);
    return (project.parent_path() / (project.stem().string() + "-" + what + std::string(extension)))
        .string();
}

std::string WithExtension(std::string path, std::string_view extension) {
    std::string found = std::filesystem::path(path).extension().string();
    std::transform(found.begin(), found.end(), found.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Only the path's ending was lowered, so `extension` must be lower case with its dot: for
    // ".txt", "a.TXT" stays and "a.v2" becomes "a.v2.txt".
    if (found != extension) {
        path += extension;
    }
    return path;
}

}  // namespace tessary::ui
