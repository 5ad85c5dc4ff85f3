/*
 * Builds the segment panel and keeps its widgets in step with the view handed to it. showSegment
 * only stores the view and starts a timer; when that fires, or updateNow is called directly, the
 * view is examined into details_ and showDetails passes the result on to the widgets. New units,
 * comparison settings or hydrology do not wait: they examine again the view already shown and
 * leave a pending one to its timer. The return period's note takes a shorter way, as it changes
 * only the check list.
 */
#include "ui/details/segment_details_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "engine/input_checks.h"
#include "ui/details/comparison_columns.h"
#include "ui/details/comparison_table_model.h"
#include "ui/details/cross_section.h"
#include "ui/details/cross_section_view.h"
#include "ui/details/input_check_list.h"
#include "ui/support/warning_ink.h"

namespace tessary::ui {
namespace {

QLabel* Caption(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A heading above its content, as one pane of the splitter.
QWidget* Pane(const QString& heading, QWidget* content, QWidget* parent) {
    auto* pane = new QWidget(parent);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(2);
    QLabel* label = Heading(heading, pane);
    // The "&" in a pane's heading becomes a keyboard shortcut only through the buddy: Alt with
    // that letter moves the focus to `content`.
    label->setBuddy(content);
    layout->addWidget(label);
    layout->addWidget(content, 1);
    return pane;
}

// The widest text of a column: a designer's mark, the longest verdict, and
// figures of two digits before the point.
QString WidestCell(ComparisonColumn column) {
    switch (column) {
        case ComparisonColumn::Lining:
            return QStringLiteral("RRTP3 (designer)");
        case ComparisonColumn::Verdict:
            return QStringLiteral("unstable");
        // This stands for every other column, so a column with longer texts needs a case of its
        // own or the panel's width hint falls short.
        default:
            return QStringLiteral("00.000");
    }
}

// "Lining: GRASS, the designer's choice \u2014 DOES NOT HOLD"; a designer's riprap
// names its class's stone beside the one the comparison says the flow needs.
std::string ChoiceLine(const SegmentDetails& details) {
    // The stone's size comes before the mark, so a riprap that does not hold reads with the size
    // in brackets and the warning at the end.
    std::string line = "Lining: " + ChoiceSentence(details.choice);
    if (const std::optional<std::string> size = ClassSizeNote(details)) {
        line += " (" + *size + ")";
    }
    if (const std::optional<std::string> mark = HoldMark(details)) {
        line += " \u2014 " + *mark;
    }
    return line;
}

// Text in cg, side or lining does not count as typing: a segment with only these filled still
// gives true.
bool NothingTyped(const SegmentFields& fields) {
    return std::all_of(kInputFields.begin(), kInputFields.end(), [&](const InputFieldEntry& entry) {
        return entry.field == InputField::cg || entry.field == InputField::side ||
               entry.field == InputField::lining || fields.Text(entry.field).empty();
    });
}

}  // namespace

SegmentDetailsPanel::SegmentDetailsPanel(Prompts& prompts, QWidget* parent)
    : QWidget(parent),
      title_(Caption(QStringLiteral("segmentTitle"), this)),
      choice_(Caption(QStringLiteral("liningChoice"), this)),
      preview_(Caption(QStringLiteral("previewNote"), this)),
      hydrology_(Caption(QStringLiteral("segmentHydrology"), this)),
      picture_(new CrossSectionView(prompts, this)),
      model_(new ComparisonTableModel(this)),
      table_(new QTableView(this)),
      checks_(new InputCheckList(this)) {
    setObjectName(QStringLiteral("segmentDetailsPanel"));

    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    title_->setFont(titleFont);
    // The note sets its ink along with its background, so it stays dark on yellow under a dark
    // palette too.
    preview_->setStyleSheet(
        QStringLiteral("QLabel { background: #fff4c2; color: #3d3000; border: 1px solid #d9b300;"
                       " border-radius: 3px; padding: 3px 6px; }"));

    table_->setObjectName(QStringLiteral("liningComparison"));
    table_->setAccessibleName(QStringLiteral("Lining comparison"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    // The table's size hint follows its contents, which is why sizeHint below has to make up for a
    // blank table.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(picture_);
    splitter->addWidget(Pane(QStringLiteral("&Lining comparison"), table_, splitter));
    splitter->addWidget(Pane(QStringLiteral("&Input checks"), checks_, splitter));
    // The table's pane has factor 0, so spare height goes to the picture and the checks, with the
    // picture favoured.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 0);
    splitter->setStretchFactor(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(title_);
    layout->addWidget(choice_);
    layout->addWidget(preview_);
    layout->addWidget(hydrology_);
    layout->addWidget(splitter, 1);

    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &SegmentDetailsPanel::updateNow);
    connect(checks_, &InputCheckList::fieldChosen, this, &SegmentDetailsPanel::fieldChosen);

    // An empty segment is examined and shown at once. This fills the widgets and makes pending_
    // equal to the view shown, so updateNow has nothing to do until another view arrives.
    pending_.fields = SegmentFields{};
    details_ = ExamineSegment(pending_, settings_, projectHydrology_, units_);
    showDetails();
}

// A newer view replaces one still waiting, and start() begins the interval afresh. Changes at 0,
// 100 and 200 ms therefore give one update, at about 350 ms, with the last view only.
void SegmentDetailsPanel::showSegment(SegmentView view) {
    pending_ = std::move(view);
    settle_.start();
}

void SegmentDetailsPanel::updateNow() {
    // A direct call may come while the timer runs; stopping it spares a second pass for the same
    // view.
    settle_.stop();
    // Comparing views alone is enough, because the setters of units, settings and hydrology
    // examine the segment themselves.
    if (pending_ == details_.view) {
        return;
    }
    // pending_ is copied, not moved, since the comparison above needs it whole the next time.
    details_ = ExamineSegment(pending_, settings_, projectHydrology_, units_);
    showDetails();
}

// A table that sizes itself to its contents is narrow while it is blank; the
// panel asks for the room its figures will take.
QSize SegmentDetailsPanel::sizeHint() const {
    QFont bold = table_->font();  // the chosen lining's row is bold
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Room on both sides of a cell's text: the style's focus margin and one pixel more. A margin
    // of 2 gives 2 * (2 + 1) = 6 pixels.
    const int padding =
        2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1);
    int tableWidth = 2 * table_->frameWidth();
    for (size_t section = 0; section < kComparisonColumns.size(); ++section) {
        // Each column counts with its header or its widest text, whichever is wider.
        tableWidth +=
            std::max(table_->horizontalHeader()->sectionSizeHint(static_cast<int>(section)),
                     metrics.horizontalAdvance(WidestCell(kComparisonColumns[section])) + padding);
    }
    const QMargins margins = layout()->contentsMargins();
    QSize hint = QWidget::sizeHint();
    // The layout's own hint stays the lower limit, so the other widgets are not squeezed by a
    // narrow table.
    hint.setWidth(std::max(hint.width(), tableWidth + margins.left() + margins.right()));
    return hint;
}

bool SegmentDetailsPanel::isPreviewShown() const {
    // isHidden asks about the label's own state. isVisible would also be false whenever the panel
    // itself is not on screen.
    return !preview_->isHidden();
}

void SegmentDetailsPanel::showDetails() {
    title_->setText(QString::fromStdString(SegmentTitle(details_.view, units_)));
    choice_->setText(QString::fromStdString(ChoiceLine(details_)));
    const std::optional<std::string> mark = HoldMark(details_);
    QPalette palette = choice_->palette();
    // Without a mark the panel's own text colour is put back; otherwise the warning ink would stay
    // on for the next segment.
    palette.setColor(QPalette::WindowText,
                     mark ? kWarningInk : this->palette().color(QPalette::WindowText));
    choice_->setPalette(palette);
    // A fresh segment with nothing typed is no preview of anything, though
    // the window carries its geometry and location over from the last one.
    const bool typed = details_.view.stored || !NothingTyped(details_.view.fields);
    preview_->setText(details_.view.stored
                          ? QStringLiteral("Preview: the fields differ from the stored result. "
                                           "Only Calculate stores it.")
                          : QStringLiteral("Preview: this segment has not been calculated. "
                                           "Only Calculate stores it."));
    preview_->setVisible(details_.choice.preview && typed);
    const std::vector<std::string> hydrology = HydrologyLines(details_);
    QStringList lines;
    for (const std::string& line : hydrology) {
        lines.append(QString::fromStdString(line));
    }
    hydrology_->setText(QStringLiteral("Hydrology: ") + lines.join(QStringLiteral("\n")));
    // An empty hydrology would leave the bare word "Hydrology:" standing, so the label is hidden
    // then.
    hydrology_->setVisible(!hydrology.empty());
    picture_->setPicture(DescribeCrossSection(details_));
    // With one of the hydraulic fields blank the model gets no comparison, though details_ still
    // holds the one computed.
    model_->setComparison(HasHydraulicInputs(details_.view.fields)
                              ? std::optional<LiningComparison>(details_.comparison)
                              : std::nullopt,
                          details_.choice, units_);
    showChecks();
}

void SegmentDetailsPanel::showChecks() {
    checks_->setChecks(details_.checks,
                       returnPeriod_ ? ReturnPeriodNote(*returnPeriod_) : std::nullopt);
}

void SegmentDetailsPanel::showReturnPeriod(std::string returnPeriod) {
    // returnPeriod_ starts empty, and an empty optional differs from any string, so the first call
    // goes through even with a blank period.
    if (returnPeriod != returnPeriod_) {
        returnPeriod_ = std::move(returnPeriod);
        showChecks();
    }
}

void SegmentDetailsPanel::setUnits(UnitSystem units) {
    if (units != units_) {
        units_ = units;
        // ExamineSegment takes its view by value, so it works on a copy while details_ is being
        // replaced.
        details_ = ExamineSegment(details_.view, settings_, projectHydrology_, units_);
        showDetails();
    }
}

// There is no test for unchanged settings here: each call examines the segment and refreshes the
// widgets.
void SegmentDetailsPanel::setComparisonSettings(const ComparisonSettings& settings) {
    settings_ = settings;
    details_ = ExamineSegment(details_.view, settings_, projectHydrology_, units_);
    showDetails();
}

void SegmentDetailsPanel::setProjectHydrology(ProjectHydrology hydrology) {
    // The dock calls this on every header change, so an unchanged rainfall and return period must
    // end here to spare the work.
    if (hydrology == projectHydrology_) {
        return;
    }
    projectHydrology_ = std::move(hydrology);
    details_ = ExamineSegment(details_.view, settings_, projectHydrology_, units_);
    showDetails();
}

}  // namespace tessary::ui
