#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "batch/exit_code.h"
#include "files/project_format.h"

namespace tessary {

struct ConvertCommand {
    std::filesystem::path in;   // either format
    std::filesystem::path out;  // a new file, or one to replace
    // None: by OUT's name, a Tessary project file for ".tessary".
    std::optional<ProjectFormat> to;
};

// Writes the project of IN to OUT in the other format (or the one asked
// for), its entry date as it was, through the safe save, and tells on `err`
// what the older project file cannot keep of it: OUT is written all the same.
ExitCode RunConvertCommand(const ConvertCommand& command, std::ostream& out, std::ostream& err);

inline constexpr const char* kConvertSummary =
    "Convert a project file between the Tessary project file and the older project file.";

extern const char* const kConvertFooter;

}  // namespace tessary
