#pragma once

#include <QString>

#include "engine/messages.h"
#include "ui/program_version.h"

namespace tessary::ui {

// "Version 1.0.2", as the About box and the splash show it.
[[nodiscard]] inline QString VersionLabel(const ProgramVersion& version = kProgramVersion) {
    return QStringLiteral("Version ") + QString::fromStdString(VersionNumber(version));
}

[[nodiscard]] inline QString ProgramTitle() {
    return QString::fromUtf8(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size()));
}

inline constexpr char kProgramIcon[] = ":/dialogs/tessary.svg";

}  // namespace tessary::ui
