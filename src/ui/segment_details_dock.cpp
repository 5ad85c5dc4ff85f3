#include "ui/segment_details_dock.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "ui/details/segment_details_panel.h"

namespace tessary::ui {
namespace {

// The window's frame and the dock's separator take a few pixels beside the
// form and the panel.
constexpr int kFrameAllowance = 24;

}  // namespace

bool FitsBesideTheForm(int availableWidth, int formWidth, int panelWidth) {
    return formWidth + panelWidth + kFrameAllowance <= availableWidth;
}

SegmentDetailsDock::SegmentDetailsDock(PanelPrompts prompts,
                                       std::function<SegmentView()> segmentOnScreen,
                                       QMainWindow& window)
    : QDockWidget(QStringLiteral("Segment Details"), &window),
      window_(window),
      segmentOnScreen_(std::move(segmentOnScreen)),
      panel_(new SegmentDetailsPanel(std::move(prompts), this)) {
    setObjectName(QStringLiteral("SegmentDetailsDock"));
    setWidget(panel_);
    // Above or below the form it would leave neither room to work.
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    window.addDockWidget(Qt::RightDockWidgetArea, this);
}

void SegmentDetailsDock::takeToggle(QAction* toggle) {
    toggle_ = toggle;
    toggle_->setCheckable(true);
    toggle_->setChecked(!isHidden());
    connect(toggle_, &QAction::triggered, this, [this](bool shown) {
        if (shown) {
            showBesideForm();
        } else {
            hide();
        }
    });
}

void SegmentDetailsDock::segmentChanged() {
    if (!isHidden()) {
        panel_->showSegment(segmentOnScreen_());
    }
}

void SegmentDetailsDock::arrangeForFirstRun() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr ||
        !FitsBesideTheForm(screen->availableGeometry().width(), window_.width(), panelWidth())) {
        hide();
        return;
    }
    show();
    makeRoomBeside(window_.width());
}

bool SegmentDetailsDock::event(QEvent* event) {
    // Sent when the dock itself is shown or hidden, not when the window is.
    if (event->type() == QEvent::ShowToParent) {
        if (toggle_ != nullptr) {
            toggle_->setChecked(true);
        }
        // What it showed before it was hidden is out of date.
        panel_->showSegment(segmentOnScreen_());
        panel_->updateNow();
    } else if (event->type() == QEvent::HideToParent && toggle_ != nullptr) {
        toggle_->setChecked(false);
    }
    return QDockWidget::event(event);
}

void SegmentDetailsDock::showBesideForm() {
    const int formWidth = window_.isVisible() ? window_.centralWidget()->width() : window_.width();
    show();
    if (!isFloating() && !window_.isMaximized() && !window_.isFullScreen()) {
        makeRoomBeside(formWidth);
    }
}

// The form keeps its width: the window grows by the panel's, but never past
// the screen's edge; what the screen cannot give comes from the form.
void SegmentDetailsDock::makeRoomBeside(int formWidth) {
    if (const QScreen* screen = window_.screen()) {
        const QRect available = screen->availableGeometry();
        const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
        const int width =
            std::min(formWidth + separator + panelWidth(), available.width() - kFrameAllowance);
        if (width > window_.width()) {
            window_.resize(width, window_.height());
            const int overflow = window_.frameGeometry().right() - available.right();
            if (overflow > 0) {
                window_.move(std::max(available.left(), window_.x() - overflow), window_.y());
            }
        }
    }
    window_.resizeDocks({this}, {panelWidth()}, Qt::Horizontal);
}

int SegmentDetailsDock::panelWidth() const {
    return sizeHint().width();
}

}  // namespace tessary::ui
