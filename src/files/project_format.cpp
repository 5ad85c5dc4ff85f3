/*
 * Chooses a project file's format in two separate ways: by name when a file is to be written, by
 * content when bytes are read. Neither opens a file.
 */
#include "files/project_format.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tessary {

std::string_view FormatName(ProjectFormat format) {
    return format == ProjectFormat::Tessary ? "Tessary project file" : "older project file";
}

ProjectFormat FormatForName(const std::filesystem::path& name) {
    std::string extension = name.extension().string();
    // The unsigned char parameter keeps std::tolower defined for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == kTessaryExtension ? ProjectFormat::Tessary : ProjectFormat::Older;
}

ProjectFormat FormatOfContent(std::string_view bytes) {
    // An editor may have put a byte order mark before the document.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // substr clamps, so input shorter than three bytes just compares unequal.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    // Empty or blank input counts as Older.
    return first != std::string_view::npos && bytes[first] == '{' ? ProjectFormat::Tessary
                                                                  : ProjectFormat::Older;
}

}  // namespace tessary
