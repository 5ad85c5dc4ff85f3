#pragma once

#include "engine/lining_comparison.h"
#include "ui/details/segment_view.h"
#include "ui/qt_kit/window_dock.h"

namespace tessary::ui {

class ProjectDocument;
class Prompts;
class SegmentDetailsPanel;

// Whether a screen `availableWidth` pixels wide holds the form and the panel
// side by side, with room for the window's frame.
[[nodiscard]] bool FitsBesideTheForm(int availableWidth, int formWidth, int panelWidth);

// The segment on screen as the document holds it: the fields as typed,
// judged against the stored row.
[[nodiscard]] SegmentView SegmentOnScreen(const ProjectDocument& document);

// The segment details panel, docked on the right of the form. While it is
// shown it follows the segment on screen and the project's angle of repose;
// hidden, it does no work at all. A check the designer activates asks for its
// field (fieldChosen).
class SegmentDetailsDock final : public WindowDock {
    Q_OBJECT

  public:
    SegmentDetailsDock(ProjectDocument& document, Prompts& prompts, CommandTable& commands,
                       QMainWindow& window);

    [[nodiscard]] SegmentDetailsPanel* panel() const { return panel_; }

    // Shown beside the form when the screen holds both, so that a large
    // screen is used; hidden otherwise.
    void arrangeForFirstRun() override;

  signals:
    void fieldChosen(tessary::InputField field);

  protected:
    bool event(QEvent* event) override;
    // The form keeps its width: the window grows by the panel's.
    void makeRoom() override;

  private:
    // The panel catches up once the typing pauses, unless the dock is hidden.
    void segmentChanged();
    [[nodiscard]] int panelWidth() const;

    const ProjectDocument& document_;
    SegmentDetailsPanel* panel_;
};

}  // namespace tessary::ui
