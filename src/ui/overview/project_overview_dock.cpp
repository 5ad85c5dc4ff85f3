#include "ui/overview/project_overview_dock.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "ui/document/project_document.h"
#include "ui/overview/project_overview_panel.h"
#include "ui/support/command_table.h"

namespace tessary::ui {
namespace {

constexpr CommandRow kToggle{"projectOverviewCmd", "Project &Overview", "Ctrl+Shift+O",
                             CommandAvailability::Idle};
constexpr CommandRow kOverviewLayout{"overviewLayoutCmd", "Overview L&ayout", "",
                                     CommandAvailability::Idle};

}  // namespace

ProjectOverviewDock::ProjectOverviewDock(const ProjectDocument& document, CommandTable& commands,
                                         QMainWindow& window)
    : WindowDock(QStringLiteral("Project Overview"), "ProjectOverviewDock", kToggle, commands,
                 window),
      document_(document),
      panel_(new ProjectOverviewPanel(document.header(), document.table(),
                                      document.quantityAssumptions(), document.comparison(), this)),
      scroll_(new QScrollArea(this)) {
    // Below the form on a low screen the panel may get less than its
    // minimum: it scrolls there rather than push the window past the
    // screen's edge.
    scroll_->setObjectName(QStringLiteral("overviewScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(panel_);
    setWidget(scroll_);
    connect(panel_, &ProjectOverviewPanel::segmentActivated, this,
            &ProjectOverviewDock::segmentChosen);
    connect(commands.add(kOverviewLayout), &QAction::triggered, this,
            &ProjectOverviewDock::takeOverviewLayout);
    // Calculate, New Record, an import, Load and New Project all change the
    // table through these.
    const auto follow = [&](auto change) {
        connect(&document, change, this, &ProjectOverviewDock::projectChanged);
    };
    follow(&ProjectDocument::tableReplaced);
    follow(&ProjectDocument::rowsInserted);
    follow(&ProjectDocument::rowsRemoved);
    follow(&ProjectDocument::rowChanged);
    follow(&ProjectDocument::quantityAssumptionsChanged);
    follow(&ProjectDocument::comparisonChanged);
    connect(&document, &ProjectDocument::headerChanged, this, &ProjectOverviewDock::headerChanged);
    window.addDockWidget(Qt::BottomDockWidgetArea, this);
    // Until the designer asks for it; a kept layout may show it again.
    hide();
}

void ProjectOverviewDock::projectChanged() {
    stale_ = true;
    if (!isHidden()) {
        refreshIfStale();
    }
}

// The header is written back at every key typed in it; of it the overview
// shows only the station limits, which frame the road.
void ProjectOverviewDock::headerChanged() {
    const Project& shown = panel_->overview()->header;
    const Project& header = document_.header();
    if (shown.lsl != header.lsl || shown.usl != header.usl) {
        projectChanged();
    }
}

void ProjectOverviewDock::refreshIfStale() {
    if (stale_) {
        stale_ = false;
        panel_->refresh();
    }
}

bool ProjectOverviewDock::event(QEvent* event) {
    // Sent when the dock itself is shown, not when the window is.
    if (event->type() == QEvent::ShowToParent) {
        refreshIfStale();
    }
    return WindowDock::event(event);
}

// The window grows by the overview's height as far as the screen allows;
// what the screen cannot give comes from the form.
void ProjectOverviewDock::makeRoom() {
    QMainWindow& window = mainWindow();
    if (besideTheForm()) {
        raise();
        makeRoomBeside(formWidthBefore(), panelWidth());
        return;
    }
    if (!dockedBelowAGrowableWindow()) {
        return;
    }
    // The panel's own height, which the scroll area would cut short.
    const int wanted =
        sizeHint().height() - scroll_->sizeHint().height() + panel_->sizeHint().height();
    growWindowTowards(QSize(window.width(), window.height() + std::max(0, wanted - height())));
    window.resizeDocks({this}, {wanted}, Qt::Vertical);
}

void ProjectOverviewDock::arrangeForFirstRun() {
    placeBesideTheForm();
    hide();
}

// As wide as the form leaves, the panel's own width at the least.
void ProjectOverviewDock::takeOverviewLayout() {
    QMainWindow& window = mainWindow();
    window.setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    window.setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    setFloating(false);
    window.addDockWidget(Qt::RightDockWidgetArea, this);
    for (WindowDock* other : window.findChildren<WindowDock*>()) {
        if (other != this && other->isAreaAllowed(Qt::RightDockWidgetArea)) {
            other->setFloating(false);
            window.tabifyDockWidget(this, other);
            other->show();
        }
    }
    show();
    raise();
    const int formWidth = window.centralWidget()->sizeHint().width();
    int width = panelWidth();
    if (const QScreen* screen = window.screen()) {
        growWindowTowards(screen->availableGeometry().size());
        width = std::max(width, window.width() - formWidth);
    }
    makeRoomBeside(formWidth, width);
}

int ProjectOverviewDock::panelWidth() const {
    return panel_->sizeHint().width() + scroll_->verticalScrollBar()->sizeHint().width() +
           (sizeHint().width() - scroll_->sizeHint().width());
}

}  // namespace tessary::ui
