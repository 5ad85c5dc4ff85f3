#include "ui/form/calculate_command.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

#include "engine/design_run.h"
#include "ui/base/clock.h"
#include "ui/base/questions.h"
#include "ui/document/project_document.h"
#include "ui/document/window_settings.h"
#include "ui/form/project_form.h"
#include "ui/form/result_captions.h"
#include "ui/support/command_table.h"

namespace tessary::ui {

bool MarksProjectChanged(DesignOutcome outcome) {
    return outcome == DesignOutcome::Stored || outcome == DesignOutcome::DesignerRejected;
}

void FormDesignHost::Progress(const std::string& log) {
    context_.document.logDesignRun(log);
    context_.clock.Wait(kPauseSeconds);
}

void FormDesignHost::Notify(const Notification& notification) {
    tessary::ui::Notify(context_.prompts, notification);
}

CalculateCommand::CalculateCommand(const FeatureContext& context, ProjectForm& form)
    : QObject(&form), context_(context), form_(form) {
    connect(context.commands[commands::Calculate], &QAction::triggered, this,
            &CalculateCommand::calculate);
    // The warning is about the segment it was stored for.
    connect(&context.document, &ProjectDocument::currentSegmentChanged, this,
            &CalculateCommand::withdrawHoldWarning);
    connect(&context.document, &ProjectDocument::projectReplaced, this,
            &CalculateCommand::withdrawHoldWarning);
}

// The run changes the document, which the form follows: the log shows and
// grows, and the outcome comes into the fields and the result labels.
bool CalculateCommand::calculate() {
    ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        return false;
    }
    document.beginDesignRun();
    document.setHeaderLocked(true);
    const SegmentFields fields = form_.fieldsShown();
    if (!fieldsAccepted(fields)) {
        return false;
    }
    document.setState(WindowState::Computing);

    FormDesignHost host(context_);
    const DesignRequest request{fields, document.programState().designerMode, form_.log(),
                                document.currentSN(), result_};
    return takeOutcome(RunDesign(request, host), fields);
}

bool CalculateCommand::takeOutcome(const DesignRunResult& run, const SegmentFields& typed) {
    ProjectDocument& document = context_.document;
    result_ = run.result;
    document.setFieldOk(run.fieldOk);
    const bool stored = run.outcome == DesignOutcome::Stored && run.row;
    if (stored) {
        document.storeSegment(document.currentSN(), *run.row, typed);
    }
    document.setState(WindowState::Open);
    if (MarksProjectChanged(run.outcome)) {
        document.markUnsaved();
    }
    // A lining that passed its check ends designer mode; a rejected one stays
    // for the next Calculate.
    if (run.fieldOk) {
        document.setDesignerMode(false);
    }
    document.endDesignRun(run);
    if (stored) {
        tellHold(DesignersLiningHold(*run.row, document.comparison(), context_.settings.units()));
    }
    return stored;
}

// The details panel, which says so too, may be hidden: the status bar
// tells it where the designer looks.
void CalculateCommand::tellHold(const std::optional<LiningHold>& hold) {
    withdrawHoldWarning();
    if (hold) {
        holdWarning_ = QStringLiteral("Segment %1: %2")
                           .arg(context_.document.currentSN() + 1)
                           .arg(QString::fromStdString(hold->warning));
        context_.window.statusBar()->showMessage(holdWarning_);
    }
}

void CalculateCommand::withdrawHoldWarning() {
    QStatusBar* bar = context_.window.statusBar();
    if (!holdWarning_.isEmpty() && bar->currentMessage() == holdWarning_) {
        bar->clearMessage();
    }
    holdWarning_.clear();
}

bool CalculateCommand::fieldsAccepted(const SegmentFields& fields) {
    FormDesignHost host(context_);
    const std::optional<InputField> refused = FirstRefusedField(fields, host);
    context_.document.setFieldOk(!refused);
    if (refused) {
        context_.document.refuseDesignRun(*refused);
    }
    return !refused;
}

}  // namespace tessary::ui
