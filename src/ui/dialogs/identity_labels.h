#pragma once

#include <QString>

#include "ui/base/program_identity.h"

namespace tessary::ui {

// The program's title and version as the About box and the splash show them.

[[nodiscard]] inline QString ProgramTitle() {
    return QString::fromUtf8(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size()));
}

// "Version 1.0.2"
[[nodiscard]] inline QString VersionLabel(const ProgramVersion& version = kProgramVersion) {
    return QStringLiteral("Version ") + QString::fromStdString(VersionNumber(version));
}

}  // namespace tessary::ui
