#include "ui/segment_list/segment_list_dock.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <utility>

#include "ui/document/project_document.h"
#include "ui/segment_list/segment_list_model.h"
#include "ui/support/command_table.h"

namespace tessary::ui {
namespace {

// Room around a cell's text, beside the font's own.
constexpr int kCellPadding = 12;
// The rows the list shows when it opens, and at the least.
constexpr int kRowsShown = 10;
constexpr int kFewestRows = 3;

constexpr CommandRow kToggle{"segmentListCmd", "Segment &List", "Ctrl+Shift+L",
                             CommandAvailability::Idle};

// Enter on a row chooses it, as a double-click does; Delete chooses it and
// asks for its deletion.
class SegmentListView final : public QTableView {
  public:
    SegmentListView(QWidget* parent, std::function<void(int)> choose,
                    std::function<void()> deleteChosen)
        : QTableView(parent), choose_(std::move(choose)), deleteChosen_(std::move(deleteChosen)) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool remove = event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier;
        if ((enter || remove) && currentIndex().isValid()) {
            choose_(currentIndex().row());
            if (remove) {
                deleteChosen_();
            }
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

  private:
    std::function<void(int)> choose_;
    std::function<void()> deleteChosen_;
};

// Every row as high as the next and every column as wide as its usual cell:
// the view then never measures a row, whatever the project's size.
void SizeCells(QTableView& view, const SegmentListModel& model) {
    QHeaderView& rows = *view.verticalHeader();
    rows.hide();
    rows.setSectionResizeMode(QHeaderView::Fixed);
    rows.setDefaultSectionSize(view.fontMetrics().height() + 6);
    const QFontMetrics bold = [&view] {
        QFont font = view.font();
        font.setBold(true);
        return QFontMetrics(font);
    }();
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString heading = model.headerData(column, Qt::Horizontal).toString();
        const int width = std::max(bold.horizontalAdvance(SegmentListModel::typicalText(column)),
                                   bold.horizontalAdvance(heading));
        view.setColumnWidth(column, width + kCellPadding);
    }
}

}  // namespace

SegmentListDock::SegmentListDock(const ProjectDocument& document, CommandTable& commands,
                                 QMainWindow& window, const ComparisonSettings& settings,
                                 std::vector<QAction*> rowActions)
    : WindowDock(QStringLiteral("Segment List"), "SegmentListDock", kToggle, commands, window),
      model_(new SegmentListModel(document, this, settings)),
      view_(new SegmentListView(
          this, [this](int row) { emit segmentChosen(row); }, [this] { emit deleteRequested(); })),
      rowActions_(std::move(rowActions)) {
    view_->setObjectName(QStringLiteral("segmentList"));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setTabKeyNavigation(false);
    view_->setWordWrap(false);
    view_->setAlternatingRowColors(true);
    view_->horizontalHeader()->setHighlightSections(false);
    SizeCells(*view_, *model_);
    view_->setMinimumHeight(view_->horizontalHeader()->sizeHint().height() +
                            kFewestRows * view_->verticalHeader()->defaultSectionSize());
    connect(view_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit segmentChosen(index.row()); });
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, &SegmentListDock::showRowMenu);
    // After the model, which takes the change first.
    connect(&document, &ProjectDocument::tableReplaced, this, &SegmentListDock::selectRowOnScreen);
    connect(&document, &ProjectDocument::currentSegmentChanged, this,
            &SegmentListDock::selectRowOnScreen);
    connect(&document, &ProjectDocument::segmentShown, this, &SegmentListDock::selectRowOnScreen);
    setWidget(view_);
    window.addDockWidget(Qt::BottomDockWidgetArea, this);
    // Until the designer asks for it; a kept layout may show it again.
    hide();
}

bool SegmentListDock::event(QEvent* event) {
    // Sent when the dock itself is shown, not when the window is.
    if (event->type() == QEvent::ShowToParent) {
        selectRowOnScreen();
    }
    return WindowDock::event(event);
}

// The window grows by the list's height, and as wide as the list's columns,
// but never past the screen's edges; what the screen cannot give comes from
// the list.
void SegmentListDock::makeRoom() {
    QMainWindow& window = mainWindow();
    if (!dockedBelowAGrowableWindow()) {
        return;
    }
    growWindowTowards(QSize(std::max(window.width(), width() + listWidth() - view_->width()),
                            window.height() + std::max(0, listHeight() - height())));
    window.resizeDocks({this}, {listHeight()}, Qt::Vertical);
}

int SegmentListDock::listWidth() const {
    int columns = 0;
    for (int column = 0; column < model_->columnCount(); ++column) {
        columns += view_->columnWidth(column);
    }
    return columns + view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth();
}

int SegmentListDock::listHeight() const {
    return view_->horizontalHeader()->sizeHint().height() +
           kRowsShown * view_->verticalHeader()->defaultSectionSize() + 2 * view_->frameWidth() +
           (sizeHint().height() - view_->sizeHint().height());
}

// The row under the pointer is shown first: the commands act on the segment on screen.
void SegmentListDock::showRowMenu(const QPoint& at) {
    const QModelIndex row = view_->indexAt(at);
    if (!row.isValid() || rowActions_.empty()) {
        return;
    }
    emit segmentChosen(row.row());
    // The designer stayed on a segment with edits: the commands are not for it.
    if (model_->rowOnScreen() != row.row()) {
        return;
    }
    QMenu menu(view_);
    menu.setObjectName(QStringLiteral("segmentListMenu"));
    for (QAction* action : rowActions_) {
        menu.addAction(action);
    }
    menu.exec(view_->viewport()->mapToGlobal(at));
}

void SegmentListDock::selectRowOnScreen() {
    const QModelIndex row = model_->index(model_->rowOnScreen(), 0);
    view_->selectionModel()->setCurrentIndex(
        row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!isHidden()) {
        view_->scrollTo(row);
    }
}

}  // namespace tessary::ui
