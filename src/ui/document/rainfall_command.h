#pragma once

#include <optional>

#include "files/project_rainfall.h"
#include "ui/document/table_commands.h"

namespace tessary::ui {

// The project's rainfall set, changed or taken away: "Project Rainfall
// Change". The form stays on its segment either way.
class RainfallCommand final : public DocumentCommand {
  public:
    RainfallCommand(ProjectDocument& document, std::optional<ProjectRainfall> rainfall);
    void redo() override;
    void undo() override;
    [[nodiscard]] std::optional<int> segmentToShow(bool /*undone*/) const override {
        return std::nullopt;
    }

  private:
    void swap();

    ProjectDocument& document_;
    // The one the document does not hold now.
    std::optional<ProjectRainfall> other_;
};

}  // namespace tessary::ui
