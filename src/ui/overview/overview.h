#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/document/feature_context.h"

namespace tessary::ui {

class ProjectOverviewDock;
struct ProjectOverview;

// The Project Overview dock, Options > Quantity Assumptions and Angle of
// Repose, and File > Export Quantities as CSV and Export Quantities Summary
// as PDF. The assumptions and the angle are the project's own, held by the
// document, so that the overview, the segment list and the exports all
// follow them; the window's settings keep only those a new project starts with.
class QuantitiesAndOverview final : public QObject {
  public:
    explicit QuantitiesAndOverview(const FeatureContext& context);
    ~QuantitiesAndOverview() override;

    void editAssumptions();
    void editReposeAngle();
    void exportQuantities();
    void exportSummary();

  private:
    void showChosen(int segmentNumber);
    // The summary of the overview built aside, page by page.
    void writeSummary(const std::string& path, std::shared_ptr<const ProjectOverview> overview);
    // The file an export writes, once the designer has named it and allowed
    // an earlier one to be replaced.
    [[nodiscard]] std::optional<std::string> chooseExportFile(const char* title,
                                                              const std::string& what,
                                                              std::string_view extension,
                                                              std::string_view filter);

    const FeatureContext context_;
    // Why a default kept in the settings was unreadable, until one is kept again.
    std::optional<std::string> settingsRefusal_;
    ProjectOverviewDock* dock_;
};

}  // namespace tessary::ui
