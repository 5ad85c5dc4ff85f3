/*
 * Keeps the version in one place, from which the number text and the window caption are built.
 */
#pragma once

#include <string>

namespace tessary::ui {

struct ProgramVersion {
    int major = 1;
    int minor = 0;
    int revision = 2;
};

// Takes the defaults of the struct, so changing them there changes both texts wherever no version
// is passed.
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
