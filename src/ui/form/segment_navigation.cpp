#include "ui/form/segment_navigation.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>

#include "ui/base/questions.h"
#include "ui/document/project_document.h"
#include "ui/form/project_form.h"
#include "ui/form/result_captions.h"
#include "ui/support/command_table.h"

namespace tessary::ui {
namespace {

// With Standard Editing Keys Ctrl+S saves.
constexpr CommandRow kNewRecord{
    "newSeg",     "New &Segment", "Ctrl+S",     CommandAvailability::OpenAndIdle,
    "NewChannel", "new-record",   "New Record", "Ctrl+Shift+N"};
constexpr CommandRow kCustomDesign{"typeCmd",
                                   "Chan&ge Type",
                                   "Ctrl+G",
                                   CommandAvailability::OpenAndIdle,
                                   "MakeChanges",
                                   "custom-design",
                                   "Custom Design Channel"};
constexpr CommandRow kPrevious{
    "prevCmd",  "P&revious",       "Ctrl+R",         CommandAvailability::OpenAndIdle,
    "BackBttn", "previous-record", "Previous Record"};
constexpr CommandRow kNext{
    "nextCmd",     "Nex&t",       "Ctrl+T",     CommandAvailability::OpenAndIdle,
    "ForwardBttn", "next-record", "Next Record"};
constexpr CommandRow kContinueStations{"continueStationsCmd", "C&ontinue Stations", "",
                                       CommandAvailability::Always};

const QString kContinueStationsSetting = QStringLiteral("editing/continueStations");

constexpr CommandRow kFlipDisplay{
    "dispCmd",   "&Display",     "Ctrl+D",      CommandAvailability::OpenAndIdle,
    "SoftBttn1", "flip-display", "Flip Display"};

}  // namespace

SegmentNavigation::SegmentNavigation(const FeatureContext& context, ProjectForm& form)
    : QObject(&form), context_(context), form_(form) {
    const std::pair<const CommandRow&, void (SegmentNavigation::*)()> commands[] = {
        {kNewRecord, &SegmentNavigation::newRecord},
        {kCustomDesign, &SegmentNavigation::customDesign},
        {kPrevious, &SegmentNavigation::previousRecord},
        {kNext, &SegmentNavigation::nextRecord},
        {kFlipDisplay, &SegmentNavigation::flipDisplay},
    };
    for (const auto& [row, handler] : commands) {
        connect(context.commands.add(row), &QAction::triggered, this, handler);
    }
    continueStations_ = context.commands.add(kContinueStations);
    continueStations_->setCheckable(true);
    continueStations_->setChecked(context.settings.value(kContinueStationsSetting, false).toBool());
    connect(continueStations_, &QAction::toggled, this,
            [this](bool on) { context_.settings.setValue(kContinueStationsSetting, on); });
}

void SegmentNavigation::newRecord() {
    ProjectDocument& document = context_.document;
    if (document.newRecord() == SegmentTable::NewRecordOutcome::RefusedTableFull) {
        Tell(context_.prompts, SegmentTable::kTableFullMessage, MessageIcon::Information);
        return;
    }
    document.setDesignerMode(false);
    form_.hideLiningBox();
    form_.clearStationFields();
    form_.clearSegmentFields();
    form_.setResultCaptions(BareResultCaptions());
    form_.segment().field(InputField::ilsl)->setFocus();
    if (continueStations_->isChecked()) {
        continueFromSegmentBefore();
    }
}

// A ditch runs on: the new segment starts where the one before it ends, the
// station selected so that typing replaces it.
void SegmentNavigation::continueFromSegmentBefore() {
    const ProjectDocument& document = context_.document;
    if (document.currentSN() == 0) {
        return;
    }
    const std::string& end = document.table().Row(document.currentSN() - 1).iusl.text();
    if (end.empty()) {
        return;
    }
    auto* start = static_cast<QLineEdit*>(form_.segment().field(InputField::ilsl));
    start->setText(QString::fromStdString(end));
    start->selectAll();
}

void SegmentNavigation::previousRecord() {
    stepTo(context_.document.currentSN() - 1);
}

void SegmentNavigation::nextRecord() {
    stepTo(context_.document.currentSN() + 1);
}

void SegmentNavigation::stepTo(int index) {
    if (index < 0 || index >= context_.document.table().segmentCount()) {
        form_.segment().field(InputField::ilsl)->setFocus();
        return;
    }
    // Shown, the segment takes the focus to its first field; kept by the
    // designer, the focus stays where the editing was.
    context_.document.moveToSegment(index);
}

void SegmentNavigation::customDesign() {
    form_.showDesignerLook();
    form_.segment().field(InputField::ilsl)->setFocus();
    context_.document.setHeaderLocked(true);
    context_.document.setDesignerMode(true);
}

void SegmentNavigation::flipDisplay() {
    QPlainTextEdit* log = form_.segment().logView;
    log->setVisible(log->isHidden());
}

}  // namespace tessary::ui
