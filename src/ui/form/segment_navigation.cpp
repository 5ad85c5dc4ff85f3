#include "ui/form/segment_navigation.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>

#include "engine/design_run.h"
#include "ui/base/questions.h"
#include "ui/document/project_document.h"
#include "ui/form/project_form.h"
#include "ui/support/command_table.h"

namespace tessary::ui {
namespace {

const QString kContinueStationsSetting = QStringLiteral("editing/continueStations");

}  // namespace

SegmentNavigation::SegmentNavigation(const FeatureContext& context, ProjectForm& form)
    : QObject(&form), context_(context), form_(form) {
    const std::pair<Command, void (SegmentNavigation::*)()> handlers[] = {
        {commands::NewRecord, &SegmentNavigation::newRecord},
        {commands::CustomDesign, &SegmentNavigation::customDesign},
        {commands::Previous, &SegmentNavigation::previousRecord},
        {commands::Next, &SegmentNavigation::nextRecord},
        {commands::FlipDisplay, &SegmentNavigation::flipDisplay},
    };
    for (const auto& [command, handler] : handlers) {
        connect(context.commands[command], &QAction::triggered, this, handler);
    }
    continueStations_ = context.commands[commands::ContinueStations];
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
