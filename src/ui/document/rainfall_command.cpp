/*
 * Exchanges the document's rainfall with the one the command holds; as the same exchange reverses
 * itself, redo and undo share it, and both announce the change.
 */
#include "ui/document/rainfall_command.h"

#include <utility>

#include "ui/document/project_document.h"

namespace tessary::ui {

RainfallCommand::RainfallCommand(ProjectDocument& document, std::optional<ProjectRainfall> rainfall)
    : DocumentCommand(QStringLiteral("Project Rainfall Change")),
      document_(document),
      other_(std::move(rainfall)) {}

void RainfallCommand::redo() {
    swap();
}

void RainfallCommand::undo() {
    swap();
}

void RainfallCommand::swap() {
    std::swap(document_.rainfall_, other_);
    emit document_.rainfallChanged();
}

}  // namespace tessary::ui
