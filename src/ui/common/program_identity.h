#pragma once

#include <string>
#include <string_view>

#include "version/program_version.h"

namespace tessary::ui {

// The title of the message boxes and of the About box and the splash.
inline constexpr std::string_view kProgramTitle = "Tessary - Beta";

struct ProgramVersion {
    int major = kVersionMajor;
    int minor = kVersionMinor;
    int revision = kVersionRevision;
};

inline constexpr ProgramVersion kProgramVersion{};

// "1.0.2"
inline std::string VersionNumber(const ProgramVersion& version = kProgramVersion) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.revision);
}

// "Orvane Tessary - Version 1.0.2 BETA"
inline std::string WindowCaption(const ProgramVersion& version = kProgramVersion) {
    return "Orvane Tessary - Version " + VersionNumber(version) + " BETA";
}

}  // namespace tessary::ui
