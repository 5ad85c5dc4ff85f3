/*
 * Replaces the project's settings as one undoable change, holding whole copies from before and
 * after. Both directions go through the document's applySettings, which announces what changed.
 */
#include "ui/document/settings_command.h"

#include "ui/document/project_document.h"

namespace tessary::ui {
namespace {

// Equal quantities mean the angle changed, so identical settings would get that name too.
QString ChangeName(const ProjectSettings& before, const ProjectSettings& after) {
    if (before.quantities == after.quantities) {
        return QStringLiteral("Angle of Repose Change");
    }
    return before.stoneReposeDegrees == after.stoneReposeDegrees
               ? QStringLiteral("Quantity Assumptions Change")
               : QStringLiteral("Project Settings Change");
}

}  // namespace

// The document's settings are read here, so the command must be built before they change.
SettingsCommand::SettingsCommand(ProjectDocument& document, const ProjectSettings& settings)
    : DocumentCommand(ChangeName(document.settings(), settings)),
      document_(document),
      before_(document.settings()),
      after_(settings) {}

void SettingsCommand::redo() {
    document_.applySettings(after_);
}

void SettingsCommand::undo() {
    document_.applySettings(before_);
}

}  // namespace tessary::ui
