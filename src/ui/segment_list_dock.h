#pragma once

#include <QDockWidget>

#include "model/segment_table.h"

class QAction;
class QMainWindow;
class QTableView;

namespace tessary::ui {

class SegmentListModel;

// The project's segments as a list, docked below the form. The row shown in
// the form is marked; a double-click or Enter on a row asks the window to
// show that segment. The list only reads the table: the window tells it what
// changed.
class SegmentListDock final : public QDockWidget {
    Q_OBJECT

  public:
    SegmentListDock(const SegmentTable& table, QMainWindow& window);

    [[nodiscard]] QTableView* view() const { return view_; }

    // The View menu's entry: checked exactly while the list is shown.
    void takeToggle(QAction* toggle);

    // New Project, Load, an import.
    void tableReplaced();
    // A row stored, added or emptied.
    void rowChanged(int index);
    // The segment in the form: marked and, while the list is shown, scrolled to.
    void showRowOnScreen(int index);

  signals:
    void segmentChosen(int index);

  protected:
    bool event(QEvent* event) override;

  private:
    void selectRowOnScreen();
    void showBelowForm();
    [[nodiscard]] int listHeight() const;
    [[nodiscard]] int listWidth() const;

    QMainWindow& window_;
    SegmentListModel* model_;
    QTableView* view_;
    QAction* toggle_ = nullptr;
};

}  // namespace tessary::ui
