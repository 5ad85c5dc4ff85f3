#include "ui/details/segment_details_dock.h"

#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <utility>

#include "ui/details/segment_details_panel.h"
#include "ui/document/project_document.h"
#include "ui/support/command_table.h"

namespace tessary::ui {
namespace {

// The window's frame and the dock's separator take a few pixels beside the
// form and the panel.
constexpr int kFrameAllowance = 24;

}  // namespace

bool FitsBesideTheForm(int availableWidth, int formWidth, int panelWidth) {
    return formWidth + panelWidth + kFrameAllowance <= availableWidth;
}

SegmentView SegmentOnScreen(const ProjectDocument& document) {
    const ProgramState& program = document.programState();
    std::optional<std::string> designerLining;
    if (program.designerMode) {
        designerLining = document.fieldsOnScreen().lining.Text();
    }
    return SegmentOnScreen(document.table().Row(program.currentSN), program.currentSN + 1,
                           document.fieldsOnScreen(), std::move(designerLining));
}

SegmentDetailsDock::SegmentDetailsDock(ProjectDocument& document, Prompts& prompts,
                                       CommandTable& commands, QMainWindow& window)
    : WindowDock(QStringLiteral("Segment Details"), "SegmentDetailsDock", commands::SegmentDetails,
                 commands, window),
      document_(document),
      panel_(new SegmentDetailsPanel(prompts, this)) {
    panel_->setComparisonSettings(document.comparison());
    connect(&document, &ProjectDocument::comparisonChanged, this,
            [this] { panel_->setComparisonSettings(document_.comparison()); });
    setWidget(panel_);
    // Above or below the form it would leave neither room to work.
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    window.addDockWidget(Qt::RightDockWidgetArea, this);
    connect(panel_, &SegmentDetailsPanel::fieldChosen, this, &SegmentDetailsDock::fieldChosen);
    // Every change of the segment on screen: an edit, another segment shown
    // (rows put in or taken out before it included), a stored run, designer
    // mode on or off.
    const auto follow = [&](auto change) {
        connect(&document, change, this, &SegmentDetailsDock::segmentChanged);
    };
    follow(&ProjectDocument::fieldsOnScreenChanged);
    follow(&ProjectDocument::currentSegmentChanged);
    follow(&ProjectDocument::rowChanged);
    follow(&ProjectDocument::tableReplaced);
    follow(&ProjectDocument::designerModeChanged);
    follow(&ProjectDocument::segmentShown);
    const auto showReturnPeriod = [this] {
        panel_->showReturnPeriod(document_.header().drp.Text());
        panel_->setProjectHydrology({document_.rainfall(), document_.header().drp});
    };
    connect(&document, &ProjectDocument::headerChanged, this, showReturnPeriod);
    connect(&document, &ProjectDocument::rainfallChanged, this, showReturnPeriod);
    showReturnPeriod();
}

void SegmentDetailsDock::segmentChanged() {
    if (!isHidden()) {
        panel_->showSegment(SegmentOnScreen(document_));
    }
}

void SegmentDetailsDock::arrangeForFirstRun() {
    QMainWindow& window = mainWindow();
    const QScreen* screen = window.screen();
    if (screen == nullptr ||
        !FitsBesideTheForm(screen->availableGeometry().width(), window.width(), panelWidth())) {
        hide();
        return;
    }
    show();
    makeRoomBeside(window.width(), panelWidth());
}

bool SegmentDetailsDock::event(QEvent* event) {
    // Sent when the dock itself is shown, not when the window is: what it
    // showed before it was hidden is out of date.
    if (event->type() == QEvent::ShowToParent) {
        panel_->showSegment(SegmentOnScreen(document_));
        panel_->updateNow();
    }
    return WindowDock::event(event);
}

void SegmentDetailsDock::makeRoom() {
    const QMainWindow& window = mainWindow();
    if (!isFloating() && !window.isMaximized() && !window.isFullScreen()) {
        makeRoomBeside(formWidthBefore(), panelWidth());
    }
}

int SegmentDetailsDock::panelWidth() const {
    return sizeHint().width();
}

}  // namespace tessary::ui
