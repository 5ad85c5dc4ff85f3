#pragma once

#include <QWidget>
#include <memory>

#include "model/display_units.h"
#include "model/project.h"
#include "model/segment_table.h"
#include "quantities/quantity_assumptions.h"
#include "ui/overview/figures/project_overview.h"

class QLabel;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace tessary::ui {

class AlongRoadView;
class SegmentNoteModel;

// The Project Overview: the linings along the road, the totals of every pay
// item by side, the station checks and the segments without quantities. It
// shows the overview it is given, or reads the project it was given when
// refresh() is called; a click on a segment, or a double-click on a line
// that names one, asks to show it.
class ProjectOverviewPanel final : public QWidget {
    Q_OBJECT

  public:
    // The header, table, assumptions and comparison settings must outlive the panel.
    ProjectOverviewPanel(const Project& header, const SegmentTable& table,
                         const QuantityAssumptions& assumptions,
                         const ComparisonSettings& comparison, QWidget* parent = nullptr);

    // Computes everything anew from the project as it is now.
    void refresh();
    // An overview computed elsewhere, of the same project.
    void showOverview(std::shared_ptr<const ProjectOverview> overview);
    // What the next refresh judges the linings under.
    void setComparison(const ComparisonSettings& comparison) { comparison_ = comparison; }
    // The totals and what a segment tells in these units, shown at once.
    void setUnits(UnitSystem units);

    // As last computed; the summary PDF is made from it.
    [[nodiscard]] std::shared_ptr<const ProjectOverview> overview() const { return overview_; }

    [[nodiscard]] AlongRoadView* alongRoad() const { return road_; }

  signals:
    void segmentActivated(int segmentNumber);

  private:
    void showTotals();
    void showLists();

    const Project& header_;
    const SegmentTable& table_;
    const QuantityAssumptions& assumptions_;
    ComparisonSettings comparison_;
    UnitSystem units_ = UnitSystem::UsCustomary;
    std::shared_ptr<const ProjectOverview> overview_;
    AlongRoadView* road_;
    QTableWidget* totals_;
    QLabel* assumptionsLine_;
    QTabWidget* lists_;
    SegmentNoteModel* checks_;
    SegmentNoteModel* withoutQuantities_;
};

}  // namespace tessary::ui
