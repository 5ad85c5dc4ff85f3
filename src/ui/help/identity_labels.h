#pragma once

#include <QString>

#include "ui/common/program_identity.h"

namespace tessary::ui {

// The program's title, version and picture as the About box, the splash and
// the user guide show them.

[[nodiscard]] inline QString ProgramTitle() {
    return QString::fromUtf8(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size()));
}

// "Version 1.0.2"
[[nodiscard]] inline QString VersionLabel(const ProgramVersion& version = kProgramVersion) {
    return QStringLiteral("Version ") + QString::fromStdString(VersionNumber(version));
}

inline constexpr char kProgramIcon[] = ":/help/tessary.svg";

}  // namespace tessary::ui
