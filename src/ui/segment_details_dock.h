#pragma once

#include <QDockWidget>
#include <functional>

#include "ui/details/panel_prompts.h"
#include "ui/details/segment_view.h"

class QAction;
class QMainWindow;

namespace tessary::ui {

class SegmentDetailsPanel;

// Whether a screen `availableWidth` pixels wide holds the form and the panel
// side by side, with room for the window's frame.
[[nodiscard]] bool FitsBesideTheForm(int availableWidth, int formWidth, int panelWidth);

// The segment details panel, docked on the right of the form. While it is
// shown it follows the segment on screen; hidden, it does no work at all.
class SegmentDetailsDock final : public QDockWidget {
    Q_OBJECT

  public:
    // `segmentOnScreen` tells the segment as the window shows it at the moment.
    SegmentDetailsDock(PanelPrompts prompts, std::function<SegmentView()> segmentOnScreen,
                       QMainWindow& window);

    [[nodiscard]] SegmentDetailsPanel* panel() const { return panel_; }

    // The View menu's entry: checked exactly while the dock is shown. Turned
    // on, it makes room for the panel beside the form as far as the screen
    // allows.
    void takeToggle(QAction* toggle);
    // The segment on screen has changed: the panel catches up once the
    // typing pauses, unless the dock is hidden.
    void segmentChanged();
    // With no layout kept from an earlier run: shown beside the form when the
    // screen holds both, so that a large screen is used; hidden otherwise.
    void arrangeForFirstRun();

  protected:
    bool event(QEvent* event) override;

  private:
    void showBesideForm();
    void makeRoomBeside(int formWidth);
    [[nodiscard]] int panelWidth() const;

    QMainWindow& window_;
    std::function<SegmentView()> segmentOnScreen_;
    SegmentDetailsPanel* panel_;
    QAction* toggle_ = nullptr;
};

}  // namespace tessary::ui
