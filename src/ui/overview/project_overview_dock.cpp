#include "ui/overview/project_overview_dock.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "ui/document/project_document.h"
#include "ui/overview/project_overview_panel.h"
#include "ui/support/command_table.h"
#include "ui/support/work_aside.h"

namespace tessary::ui {
ProjectOverviewDock::ProjectOverviewDock(const ProjectDocument& document, CommandTable& commands,
                                         QMainWindow& window, WorkAside& aside)
    : WindowDock(QStringLiteral("Project Overview"), "ProjectOverviewDock",
                 commands::ProjectOverview, commands, window),
      document_(document),
      aside_(aside),
      comparison_(document.comparison()),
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
    connect(commands[commands::OverviewLayout], &QAction::triggered, this,
            &ProjectOverviewDock::takeOverviewLayout);
    // Calculate, New Record, an import, Load and New Project all change the
    // table through these.
    using Kind = TableChange::Kind;
    connect(&document, &ProjectDocument::tableReplaced, this, [this] { tell({Kind::Replaced}); });
    connect(&document, &ProjectDocument::rowsInserted, this, [this](int first, int last) {
        tell({Kind::Inserted, first, last});
    });
    connect(&document, &ProjectDocument::rowsRemoved, this, [this](int first, int last) {
        tell({Kind::Removed, first, last});
    });
    connect(&document, &ProjectDocument::rowChanged, this, [this](int index) {
        tell({Kind::Changed, index, index});
    });
    connect(&document, &ProjectDocument::quantityAssumptionsChanged, this,
            &ProjectOverviewDock::projectChanged);
    connect(&document, &ProjectDocument::comparisonChanged, this,
            [this] { setComparison(document_.comparison()); });
    connect(&document, &ProjectDocument::headerChanged, this, &ProjectOverviewDock::headerChanged);
    window.addDockWidget(Qt::BottomDockWidgetArea, this);
    // Until the designer asks for it; a kept layout may show it again.
    hide();
}

void ProjectOverviewDock::setUnits(UnitSystem units) {
    panel_->setUnits(units);
}

void ProjectOverviewDock::setComparison(const ComparisonSettings& comparison) {
    comparison_ = comparison;
    panel_->setComparison(comparison);
    projectChanged();
}

void ProjectOverviewDock::tell(const TableChange& change) {
    changes_.push_back(change);
    projectChanged();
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

// Once the command that changed the project is done, the overview is
// computed aside from the window, which shows it when it comes; a change
// meanwhile is computed next.
void ProjectOverviewDock::refreshIfStale() {
    if (!stale_ || computing_) {
        return;
    }
    computing_ = true;
    aside_.runSoon<std::shared_ptr<const ProjectOverview>>(
        [this]() -> std::function<std::shared_ptr<const ProjectOverview>()> {
            stale_ = false;
            return [rows = rows_, changes = std::exchange(changes_, {}),
                    header = document_.header(), table = &document_.table(),
                    assumptions = document_.quantityAssumptions(), comparison = comparison_] {
                for (const TableChange& change : changes) {
                    rows->Tell(change);
                }
                return std::make_shared<const ProjectOverview>(
                    BuildProjectOverview(header, *table, assumptions, comparison, *rows));
            };
        },
        [this](std::shared_ptr<const ProjectOverview> overview) {
            computing_ = false;
            panel_->showOverview(std::move(overview));
            if (!isHidden()) {
                refreshIfStale();
            }
        });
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
