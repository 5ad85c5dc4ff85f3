#include "ui/segment_list/segment_list_dock.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/lining_catalogue.h"
#include "ui/document/project_document.h"
#include "ui/segment_list/segment_list_filter.h"
#include "ui/segment_list/segment_list_model.h"
#include "ui/support/command_table.h"

namespace tessary::ui {
namespace {

// Room around a cell's text, beside the font's own.
constexpr int kCellPadding = 12;
// The rows the list shows when it opens, and at the least.
constexpr int kRowsShown = 10;
constexpr int kFewestRows = 3;

// An entry of a filter's box: its caption and what it shows.
template <typename Shown>
struct FilterChoice {
    std::string_view caption;
    Shown shown;
};

constexpr std::array<FilterChoice<std::optional<SideGroup>>, 5> kSideChoices = {{
    {"All", std::nullopt},
    {"LT", SideGroup::LT},
    {"RT", SideGroup::RT},
    {"MED", SideGroup::MED},
    {"Other", SideGroup::Other},
}};

constexpr LiningShown OfLining(Lining lining) {
    return {LiningShown::Kind::Lining, lining};
}

// Every lining of the catalogue by the Type the trials store, between All
// and the two marks a Type may carry.
std::vector<FilterChoice<LiningShown>> LiningChoices() {
    std::vector<FilterChoice<LiningShown>> choices = {{"All", {}}};
    for (const LiningDescriptor& lining : Linings()) {
        choices.push_back({lining.storedType, OfLining(lining.lining)});
    }
    choices.push_back({"Designer's choice (**)", {LiningShown::Kind::DesignersChoice}});
    choices.push_back({"Grass assumed (*Grass)", {LiningShown::Kind::GrassAssumed}});
    return choices;
}

const std::vector<FilterChoice<LiningShown>> kLiningChoices = LiningChoices();

template <typename Choices>
QComboBox* FilterBox(QWidget* parent, const char* name, const Choices& choices,
                     const QString& toolTip) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(toolTip);
    for (const auto& choice : choices) {
        box->addItem(QString::fromUtf8(choice.caption));
    }
    return box;
}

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
                                 QMainWindow& window, std::vector<QAction*> rowActions)
    : WindowDock(QStringLiteral("Segment List"), "SegmentListDock", commands::SegmentList, commands,
                 window),
      model_(new SegmentListModel(document, this)),
      filter_(new SegmentListFilter(document.table(), this)),
      view_(new SegmentListView(
          this, [this](int row) { emit segmentChosen(segmentAt(row)); },
          [this] { emit deleteRequested(); })),
      shownCount_(new QLabel(this)),
      rowActions_(std::move(rowActions)) {
    filter_->setSourceModel(model_);
    view_->setObjectName(QStringLiteral("segmentList"));
    view_->setModel(filter_);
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
    // A click on a heading sorts by its column, again the other way, a third
    // time back in the order of the segments.
    view_->horizontalHeader()->setSortIndicatorClearable(true);
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view_->setSortingEnabled(true);
    connect(view_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit segmentChosen(segmentAt(index.row())); });
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, &SegmentListDock::showRowMenu);
    // After the model, which takes the change first.
    connect(&document, &ProjectDocument::tableReplaced, this, &SegmentListDock::selectRowOnScreen);
    connect(&document, &ProjectDocument::currentSegmentChanged, this,
            &SegmentListDock::selectRowOnScreen);
    connect(&document, &ProjectDocument::segmentShown, this, &SegmentListDock::selectRowOnScreen);
    connect(filter_, &QAbstractItemModel::rowsInserted, this, &SegmentListDock::countShown);
    connect(filter_, &QAbstractItemModel::rowsRemoved, this, &SegmentListDock::countShown);
    connect(filter_, &QAbstractItemModel::modelReset, this, &SegmentListDock::countShown);
    connect(filter_, &QAbstractItemModel::layoutChanged, this, &SegmentListDock::countShown);
    setWidget(buildContents());
    countShown();
    window.addDockWidget(Qt::BottomDockWidgetArea, this);
    // Until the designer asks for it; a kept layout may show it again.
    hide();
}

void SegmentListDock::setUnits(UnitSystem units) {
    if (units != model_->units()) {
        model_->setUnits(units);
        SizeCells(*view_, *model_);
    }
}

// The filters in a bar above the list.
QWidget* SegmentListDock::buildContents() {
    auto* contents = new QWidget(this);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 0);
    QComboBox* side = FilterBox(contents, "sideFilter", kSideChoices,
                                QStringLiteral("Show the segments of one channel location"));
    QComboBox* lining = FilterBox(contents, "liningFilter", kLiningChoices,
                                  QStringLiteral("Show the segments of one lining"));
    auto* sideLabel = new QLabel(QStringLiteral("&Side:"), contents);
    sideLabel->setBuddy(side);
    auto* liningLabel = new QLabel(QStringLiteral("Li&ning:"), contents);
    liningLabel->setBuddy(lining);
    shownCount_->setObjectName(QStringLiteral("segmentsShown"));
    shownCount_->setParent(contents);
    bar->addWidget(sideLabel);
    bar->addWidget(side);
    bar->addSpacing(12);
    bar->addWidget(liningLabel);
    bar->addWidget(lining);
    bar->addSpacing(12);
    bar->addWidget(shownCount_, 1);
    connect(side, &QComboBox::currentIndexChanged, this, [this](int choice) {
        filter_->setSide(kSideChoices.at(static_cast<std::size_t>(choice)).shown);
        selectRowOnScreen();
    });
    connect(lining, &QComboBox::currentIndexChanged, this, [this](int choice) {
        filter_->setLining(kLiningChoices.at(static_cast<std::size_t>(choice)).shown);
        selectRowOnScreen();
    });
    auto* column = new QVBoxLayout(contents);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addLayout(bar);
    column->addWidget(view_, 1);
    return contents;
}

// "12 of 30 segments" while a filter leaves some out.
void SegmentListDock::countShown() {
    shownCount_->setText(
        filter_->filters()
            ? QStringLiteral("%1 of %2 segments").arg(filter_->rowCount()).arg(model_->rowCount())
            : QString());
}

int SegmentListDock::segmentAt(int listRow) const {
    return filter_->mapToSource(filter_->index(listRow, 0)).row();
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
    if (besideTheForm()) {
        raise();
        makeRoomBeside(formWidthBefore(), listWidth());
        return;
    }
    if (!dockedBelowAGrowableWindow()) {
        return;
    }
    growWindowTowards(QSize(std::max(window.width(), width() + listWidth() - view_->width()),
                            window.height() + std::max(0, listHeight() - height())));
    window.resizeDocks({this}, {listHeight()}, Qt::Vertical);
}

void SegmentListDock::arrangeForFirstRun() {
    if (!roomBelowFor(listHeight())) {
        placeBesideTheForm();
    }
    hide();
}

int SegmentListDock::listWidth() const {
    int columns = 0;
    for (int column = 0; column < model_->columnCount(); ++column) {
        columns += view_->columnWidth(column);
    }
    return columns + view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth();
}

// Ten rows above the scroll bar that a list narrower than its columns shows.
int SegmentListDock::listHeight() const {
    return view_->horizontalHeader()->sizeHint().height() +
           kRowsShown * view_->verticalHeader()->defaultSectionSize() + 2 * view_->frameWidth() +
           view_->horizontalScrollBar()->sizeHint().height() +
           (sizeHint().height() - view_->sizeHint().height());
}

// The row under the pointer is shown first: the commands act on the segment on screen.
void SegmentListDock::showRowMenu(const QPoint& at) {
    const QModelIndex row = view_->indexAt(at);
    if (!row.isValid() || rowActions_.empty()) {
        return;
    }
    const int segment = segmentAt(row.row());
    emit segmentChosen(segment);
    // The designer stayed on a segment with edits: the commands are not for it.
    if (model_->rowOnScreen() != segment) {
        return;
    }
    QMenu menu(view_);
    menu.setObjectName(QStringLiteral("segmentListMenu"));
    for (QAction* action : rowActions_) {
        menu.addAction(action);
    }
    menu.exec(view_->viewport()->mapToGlobal(at));
}

// A segment the filters leave out is not marked.
void SegmentListDock::selectRowOnScreen() {
    const QModelIndex row = filter_->mapFromSource(model_->index(model_->rowOnScreen(), 0));
    if (!row.isValid()) {
        view_->selectionModel()->clearSelection();
        return;
    }
    view_->selectionModel()->setCurrentIndex(
        row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!isHidden()) {
        view_->scrollTo(row);
    }
}

}  // namespace tessary::ui
