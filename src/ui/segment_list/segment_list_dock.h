#pragma once

#include <vector>

#include "engine/lining_comparison.h"
#include "model/display_units.h"
#include "ui/support/window_dock.h"

class QLabel;
class QTableView;

namespace tessary::ui {

class ProjectDocument;
class SegmentListFilter;
class SegmentListModel;

// The project's segments as a list, docked below the form, the segment on
// screen marked. A click on a heading sorts the list by its column; a bar
// above it shows the segments of one side or one lining only. A
// double-click or Enter on a row asks for that segment; its context menu
// offers `rowActions` on the row, which it asks for first, and the Delete
// key asks for the row and its deletion.
class SegmentListDock final : public WindowDock {
    Q_OBJECT

  public:
    SegmentListDock(const ProjectDocument& document, CommandTable& commands, QMainWindow& window,
                    std::vector<QAction*> rowActions = {});

    [[nodiscard]] QTableView* view() const { return view_; }
    // The row of the segment on screen selected: also after a row chosen
    // that the designer did not leave the segment on screen for.
    void selectRowOnScreen();
    // The figures and headings in these units, the columns as wide as they need.
    void setUnits(UnitSystem units);

    // Below the form where the screen has the height for ten rows more,
    // beside it otherwise; hidden until the designer asks for it.
    void arrangeForFirstRun() override;

  signals:
    void segmentChosen(int index);
    void deleteRequested();

  protected:
    bool event(QEvent* event) override;
    // Below the form, the form keeps its height: the window grows by the
    // list's; beside it, the list comes to the front.
    void makeRoom() override;

  private:
    [[nodiscard]] QWidget* buildContents();
    void countShown();
    // The segment's index in the table of a row as the list shows it.
    [[nodiscard]] int segmentAt(int listRow) const;
    void showRowMenu(const QPoint& at);
    [[nodiscard]] int listHeight() const;
    [[nodiscard]] int listWidth() const;

    SegmentListModel* model_;
    SegmentListFilter* filter_;
    QTableView* view_;
    QLabel* shownCount_;
    std::vector<QAction*> rowActions_;
};

}  // namespace tessary::ui
