/*
 * Connects the segment commands to handlers that move through the document's table and prepare the
 * form for what comes next. New Record and Custom Design set up the form themselves, while
 * Previous and Next ask the document to move. The current position is read from the document at
 * each call, not kept here.
 */
#include "ui/form/segment_navigation.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/base/questions.h"
#include "ui/document/project_document.h"
#include "ui/document/window_settings.h"
#include "ui/form/project_form.h"
#include "ui/support/command_table.h"

namespace tessary::ui {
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
    // The entry says what the settings say, and changes them.
    QAction* continueStations = context.commands[commands::ContinueStations];
    WindowSettings* settings = &context.settings;
    continueStations->setCheckable(true);
    // The check mark is set before the connections are made, so taking over the setting does not
    // write it back.
    continueStations->setChecked(settings->continueStations());
    connect(continueStations, &QAction::toggled, settings, &WindowSettings::setContinueStations);
    // The two connections do not chase each other, since a QAction emits toggled only when its
    // state changes.
    connect(settings, &WindowSettings::continueStationsChanged, continueStations,
            &QAction::setChecked);
}

void SegmentNavigation::newRecord() {
    ProjectDocument& document = context_.document;
    // A refusal returns before anything is cleared, so what the designer typed stays in the
    // fields.
    if (document.newRecord() == SegmentTable::NewRecordOutcome::RefusedTableFull) {
        Tell(context_.prompts, SegmentTable::kTableFullMessage, MessageIcon::Information);
        return;
    }
    document.setDesignerMode(false);
    form_.hideLiningBox();
    form_.clearStationFields();
    form_.clearSegmentFields();
    form_.showResults(Segment{});
    form_.segment().field(InputField::ilsl)->setFocus();
    // Comes after the clearing, so that the station filled in is not wiped again.
    if (context_.settings.continueStations()) {
        continueFromSegmentBefore();
    }
}

// A ditch runs on: the new segment starts where the one before it ends, the
// station selected so that typing replaces it.
void SegmentNavigation::continueFromSegmentBefore() {
    const ProjectDocument& document = context_.document;
    // The new row is already the current one: at position 3 the end comes from row 2, and at 0
    // there is no row before.
    if (document.currentSN() == 0) {
        return;
    }
    const std::string& end = document.table().Row(document.currentSN() - 1).iusl.Text();
    if (end.empty()) {
        return;
    }
    // The cast is not checked at run time, so this field has to stay a QLineEdit.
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
    // With three segments the positions are 0 to 2, so Next from 2 asks for 3 and only moves the
    // focus.
    if (index < 0 || index >= context_.document.table().SegmentCount()) {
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
    // isHidden tells the log's own state; isVisible would also be false while a parent is not
    // shown.
    log->setVisible(log->isHidden());
}

}  // namespace tessary::ui
