#pragma once

#include <filesystem>
#include <string_view>

namespace tessary {

// The two files a project is kept in: the Tessary project file (JSON, which
// keeps everything the project knows) and the older project file (a header
// record and 19 items per segment, nothing else).
enum class ProjectFormat { Tessary, Older };

inline constexpr std::string_view kTessaryExtension = ".tessary";

// "Tessary project file", "older project file".
[[nodiscard]] std::string_view FormatName(ProjectFormat format);

// The format a file of this name is written in: a Tessary project file when
// the name ends in ".tessary" (in any letter case), the older file otherwise.
[[nodiscard]] ProjectFormat FormatForName(const std::filesystem::path& name);

// The format bytes are read in, by their content alone: a JSON object
// (a "{" first, after blanks) is read as a Tessary project file, anything
// else as an older one, whose first item is a quoted text.
[[nodiscard]] ProjectFormat FormatOfContent(std::string_view bytes);

}  // namespace tessary
