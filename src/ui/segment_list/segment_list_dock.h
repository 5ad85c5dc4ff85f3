#pragma once

#include <vector>

#include "engine/lining_comparison.h"
#include "ui/support/window_dock.h"

class QTableView;

namespace tessary::ui {

class ProjectDocument;
class SegmentListModel;

// The project's segments as a list, docked below the form, the segment on
// screen marked. A double-click or Enter on a row asks for that segment; its
// context menu offers `rowActions` on the row, which it asks for first, and
// the Delete key asks for the row and its deletion.
class SegmentListDock final : public WindowDock {
    Q_OBJECT

  public:
    SegmentListDock(const ProjectDocument& document, CommandTable& commands, QMainWindow& window,
                    const ComparisonSettings& settings = {}, std::vector<QAction*> rowActions = {});

    [[nodiscard]] QTableView* view() const { return view_; }
    // The row of the segment on screen selected: also after a row chosen
    // that the designer did not leave the segment on screen for.
    void selectRowOnScreen();

  signals:
    void segmentChosen(int index);
    void deleteRequested();

  protected:
    bool event(QEvent* event) override;
    // The form keeps its height: the window grows by the list's.
    void makeRoom() override;

  private:
    void showRowMenu(const QPoint& at);
    [[nodiscard]] int listHeight() const;
    [[nodiscard]] int listWidth() const;

    SegmentListModel* model_;
    QTableView* view_;
    std::vector<QAction*> rowActions_;
};

}  // namespace tessary::ui
