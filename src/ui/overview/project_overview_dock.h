#pragma once

#include <memory>
#include <vector>

#include "engine/lining_comparison.h"
#include "model/display_units.h"
#include "ui/overview/figures/project_overview.h"
#include "ui/support/window_dock.h"

class QScrollArea;

namespace tessary::ui {

class ProjectDocument;
class ProjectOverviewPanel;
class WorkAside;

// The Project Overview, docked beside the form. While it is shown it follows
// every change of the project's segments, its station limits, its quantity
// assumptions and its angle of repose at once, computed aside from the
// window: only the rows the document says changed are judged and measured
// again. Hidden, it does no work and catches up when shown again. A segment
// the designer picks in it is asked for by number.
class ProjectOverviewDock final : public WindowDock {
    Q_OBJECT

  public:
    ProjectOverviewDock(const ProjectDocument& document, CommandTable& commands,
                        QMainWindow& window, WorkAside& aside);

    // Beside the form, tabbed with the docks there, hidden until the
    // designer asks for it.
    void arrangeForFirstRun() override;
    // The overview alone beside the form at the window's full height, every
    // other dock tabbed behind it, the window as large as the screen.
    void takeOverviewLayout();
    // Every lining judged anew under `comparison`.
    void setComparison(const ComparisonSettings& comparison);
    // The figures in these units.
    void setUnits(UnitSystem units);

  signals:
    // Numbered from 1, as the designer reads it.
    void segmentChosen(int segmentNumber);

  protected:
    bool event(QEvent* event) override;
    // Beside the form it comes to the front; below it the form keeps its
    // height: the window grows by the overview's.
    void makeRoom() override;

  private:
    void tell(const TableChange& change);
    void projectChanged();
    void headerChanged();
    void refreshIfStale();
    [[nodiscard]] int panelWidth() const;

    const ProjectDocument& document_;
    WorkAside& aside_;
    ComparisonSettings comparison_;
    ProjectOverviewPanel* panel_;
    QScrollArea* scroll_;
    // The rows' figures from one overview to the next, read and written by
    // the computation under way alone; the changes told since it last started.
    std::shared_ptr<OverviewRowCache> rows_ = std::make_shared<OverviewRowCache>();
    std::vector<TableChange> changes_;
    bool stale_ = false;
    bool computing_ = false;
};

}  // namespace tessary::ui
