#pragma once

#include <optional>

#include "model/project_settings.h"
#include "ui/document/table_commands.h"

namespace tessary::ui {

// A change of what the project assumes beyond its rows: "Quantity
// Assumptions Change", "Angle of Repose Change". The quantities, the
// overview and the side-slope checks follow it, done or undone.
class SettingsCommand final : public DocumentCommand {
  public:
    SettingsCommand(ProjectDocument& document, const ProjectSettings& settings);
    void redo() override;
    void undo() override;
    [[nodiscard]] std::optional<int> segmentToShow(bool /*undone*/) const override {
        return std::nullopt;
    }

  private:
    ProjectDocument& document_;
    ProjectSettings before_;
    ProjectSettings after_;
};

}  // namespace tessary::ui
