/*
 * Builds the overview's widgets once and fills them from one shared, constant ProjectOverview. New
 * figures come in through showOverview, whether refresh computed them from the project or the
 * caller did so elsewhere; it keeps the overview, then updates the picture, the totals and the
 * lists. A change of units writes the texts again from the overview already held, without
 * computing it anew. Picks in the picture and in the lists leave by the same signal,
 * segmentActivated.
 */
#include "ui/overview/project_overview_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/overview/along_road_view.h"
#include "ui/overview/figures/overview_text.h"
#include "ui/overview/segment_note_model.h"

namespace tessary::ui {
namespace {

// Pay item and unit, a column for each side group, then the total. The headings below and the
// cells filled in showTotals follow this same order.
constexpr int kTotalsColumns = 2 + static_cast<int>(kSideGroupCount) + 1;

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTableWidget* MakeTotalsTable(QWidget* parent) {
    auto* table = new QTableWidget(0, kTotalsColumns, parent);
    table->setObjectName(QStringLiteral("quantityTotals"));
    QStringList headings = {QStringLiteral("Pay item"), QStringLiteral("Unit")};
    for (const std::string_view side : kSideGroupNames) {
        headings << Text(side);
    }
    headings << QStringLiteral("Total");
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // Makes the table's size hint follow its contents; showTotals takes the minimum size from that
    // hint.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return table;
}

QTableView* MakeNoteList(SegmentNoteModel* model, const QString& name, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    // The view does not own its model; the panel is the parent of both models. It is set before
    // the column modes because the header has no column 0 until a model provides one.
    view->setModel(model);
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
    // Rows of one height: a list of thousands scrolls without measuring each.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return view;
}

}  // namespace

// The header, table and assumptions are kept as references, so refresh reads them as they are by
// then. The comparison settings are a copy, which changes only through setComparison.
ProjectOverviewPanel::ProjectOverviewPanel(const Project& header, const SegmentTable& table,
                                           const QuantityAssumptions& assumptions,
                                           const ComparisonSettings& comparison, QWidget* parent)
    : QWidget(parent),
      header_(header),
      table_(table),
      assumptions_(assumptions),
      comparison_(comparison),
      road_(new AlongRoadView(this)),
      totals_(MakeTotalsTable(this)),
      assumptionsLine_(new QLabel(this)),
      lists_(new QTabWidget(this)),
      checks_(new SegmentNoteModel(QStringLiteral("Finding"), this)),
      withoutQuantities_(new SegmentNoteModel(QStringLiteral("Why there are none"), this)) {
    setObjectName(QStringLiteral("ProjectOverview"));
    setWindowTitle(QStringLiteral("Project Overview"));
    assumptionsLine_->setObjectName(QStringLiteral("quantityAssumptionsLine"));
    assumptionsLine_->setWordWrap(true);
    assumptionsLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lists_->setObjectName(QStringLiteral("overviewLists"));
    QTableView* checks = MakeNoteList(checks_, QStringLiteral("stationChecks"), lists_);
    QTableView* without =
        MakeNoteList(withoutQuantities_, QStringLiteral("segmentsWithoutQuantities"), lists_);
    // The tabs get their texts, with the counts, in showLists, which finds them by position:
    // checks at 0, segments without quantities at 1. Keep the two in step.
    lists_->addTab(checks, QString());
    lists_->addTab(without, QString());
    for (auto [view, model] :
         {std::pair{checks, checks_}, std::pair{without, withoutQuantities_}}) {
        // A double-click, or Enter on the line.
        connect(view, &QAbstractItemView::activated, this,
                [this, model = model](const QModelIndex& index) {
                    // No sorting or filtering model lies between, so the view's row is also the
                    // model's row.
                    emit segmentActivated(model->segmentAt(index.row()));
                });
    }
    connect(road_, &AlongRoadView::segmentClicked, this, &ProjectOverviewPanel::segmentActivated);

    // The totals beside the lists, under the picture.
    auto* totals = new QWidget(this);
    // The local `totals` is only the container; the table itself is the member `totals_`.
    auto* totalsLayout = new QVBoxLayout(totals);
    totalsLayout->setContentsMargins(0, 0, 0, 0);
    totalsLayout->addWidget(totals_, 1);
    totalsLayout->addWidget(assumptionsLine_);
    auto* lower = new QWidget(this);
    auto* lowerLayout = new QHBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(totals);
    // Only the lists stretch, so spare width goes to them and not to the totals.
    lowerLayout->addWidget(lists_, 1);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("overviewSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(road_);
    splitter->addWidget(lower);
    // Weights rather than pixels: the splitter shares out its real height about 3 to 2, as far as
    // the minimum sizes allow.
    splitter->setSizes({3, 2});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    // Comes last because it fills every widget made above. From here on overview_ is set, which
    // setUnits relies on.
    refresh();
}

// Computes in the caller, which waits for it, and without the row cache that the dock passes when
// it builds an overview aside.
void ProjectOverviewPanel::refresh() {
    showOverview(std::make_shared<const ProjectOverview>(
        BuildProjectOverview(header_, table_, assumptions_, comparison_)));
}

// The overview must not be null, as showTotals dereferences it. It is stored first because the
// steps after it read the member, not the argument.
void ProjectOverviewPanel::showOverview(std::shared_ptr<const ProjectOverview> overview) {
    overview_ = std::move(overview);
    road_->setOverview(overview_);
    showTotals();
    showLists();
}

// The same units again cost nothing. Both the totals and the lists are written anew, since the
// station check notes depend on the units as well.
void ProjectOverviewPanel::setUnits(UnitSystem units) {
    if (units != units_) {
        units_ = units;
        road_->setUnits(units);
        showTotals();
        showLists();
    }
}

// The columns fit their texts once the table is filled, not at every cell.
void ProjectOverviewPanel::showTotals() {
    const std::vector<TotalsLine> lines = TotalsLines(*overview_, units_);
    totals_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    totals_->setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
        const TotalsLine& line = lines[static_cast<std::size_t>(row)];
        const auto put = [&](int column, const std::string& text, bool number) {
            auto* item = new QTableWidgetItem(QString::fromStdString(text));
            item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so filling it
            // again leaks nothing.
            totals_->setItem(row, column, item);
        };
        put(0, line.item, false);
        put(1, line.unit, false);
        for (std::size_t c = 0; c < line.cells.size(); ++c) {
            // The first two columns are taken by the item and the unit, so cells[0] goes to column
            // 2, under the first side group.
            put(2 + static_cast<int>(c), line.cells[c], true);
        }
    }
    QStringList assumptions;
    // Read from the overview and not from assumptions_, so that the line tells what the figures
    // shown were computed with, even if the project has changed since.
    for (const std::string& line : AssumptionLines(overview_->assumptions)) {
        assumptions << QString::fromStdString(line);
    }
    assumptionsLine_->setText(QStringLiteral("Assumed: ") + assumptions.join(QStringLiteral("; ")));
    // Every pay item and side in view: the panel scrolls rather than cut the table.
    totals_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    totals_->resizeColumnsToContents();
    // Must follow the resizing, or the minimum would be taken from the columns' earlier widths.
    totals_->setMinimumSize(totals_->sizeHint());
}

void ProjectOverviewPanel::showLists() {
    checks_->setNotes(StationCheckNotes(overview_, units_));
    withoutQuantities_->setNotes(WithoutQuantitiesNotes(overview_));
    // The count is the model's row count, so the notes have to be set first; twelve findings give
    // "Station checks (12)".
    lists_->setTabText(0, QStringLiteral("Station checks (%1)").arg(checks_->rowCount()));
    lists_->setTabText(
        1, QStringLiteral("Without quantities (%1)").arg(withoutQuantities_->rowCount()));
}

}  // namespace tessary::ui
