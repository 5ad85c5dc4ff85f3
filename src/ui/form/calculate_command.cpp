#include "ui/form/calculate_command.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>

#include "engine/design_run.h"
#include "ui/base/clock.h"
#include "ui/base/questions.h"
#include "ui/document/project_document.h"
#include "ui/form/project_form.h"
#include "ui/form/result_captions.h"
#include "ui/support/command_table.h"

namespace tessary::ui {
namespace {

// With Standard Editing Keys Ctrl+C copies.
constexpr CommandRow kCalculate{
    "compCmd", "&Compute",  "Ctrl+C",         CommandAvailability::OpenAndIdle,
    "OKCmd",   "calculate", "Calculate Data", "F9"};

}  // namespace

bool MarksProjectChanged(DesignOutcome outcome) {
    return outcome == DesignOutcome::Stored || outcome == DesignOutcome::DesignerRejected;
}

void FormDesignHost::Progress(const std::string& log) {
    form_.setLog(log);
    context_.clock.Wait(kPauseSeconds);
}

void FormDesignHost::Notify(const Notification& notification) {
    tessary::ui::Notify(context_.prompts, notification);
}

CalculateCommand::CalculateCommand(const FeatureContext& context, ProjectForm& form)
    : QObject(&form), context_(context), form_(form) {
    connect(context.commands.add(kCalculate), &QAction::triggered, this,
            &CalculateCommand::calculate);
    // The warning is about the segment it was stored for.
    connect(&context.document, &ProjectDocument::currentSegmentChanged, this,
            &CalculateCommand::withdrawHoldWarning);
    connect(&context.document, &ProjectDocument::projectReplaced, this,
            &CalculateCommand::withdrawHoldWarning);
}

bool CalculateCommand::calculate() {
    ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        return false;
    }
    const SegmentControls& segment = form_.segment();
    segment.logView->show();
    document.setHeaderLocked(true);
    segment.frame->setTitle(QStringLiteral("Channel Design Criteria and Result Recommendation"));
    const SegmentFields fields = form_.fieldsShown();
    if (!fieldsAccepted(fields)) {
        keepDesignerLook();
        return false;
    }
    // Disabling the frames takes the focus away; the designer gets it back
    // after the run.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    document.setState(WindowState::Computing);

    FormDesignHost host(context_, form_);
    const DesignRequest request{fields, document.programState().designerMode, form_.log(),
                                document.currentSN(), result_};
    const bool stored = takeOutcome(RunDesign(request, host), fields);
    focusSegmentAfterRun(focused);
    return stored;
}

bool CalculateCommand::takeOutcome(const DesignRunResult& run, const SegmentFields& typed) {
    ProjectDocument& document = context_.document;
    const SegmentControls& segment = form_.segment();
    result_ = run.result;
    document.setFieldOk(run.fieldOk);
    form_.setLog(run.log);
    const bool stored = run.outcome == DesignOutcome::Stored && run.row;
    if (stored) {
        form_.showFields(run.fields);
        form_.setResultCaptions(ResultCaptionsOf(*run.row));
        document.storeSegment(document.currentSN(), *run.row, typed);
        segment.logView->hide();
        tellHold(form_.showLiningHold(*run.row));
    }
    form_.unlockSegmentFields();
    document.setState(WindowState::Open);
    if (MarksProjectChanged(run.outcome)) {
        document.markUnsaved();
    }
    // A lining that passed its check ends designer mode; a rejected one stays
    // for the next Calculate, and so does the look that says so.
    if (run.fieldOk) {
        document.setDesignerMode(false);
    }
    form_.hideLiningBox();
    keepDesignerLook();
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

// While designer mode is on, the designer sees the lining the next Calculate
// checks.
void CalculateCommand::keepDesignerLook() {
    if (context_.document.programState().designerMode) {
        form_.showDesignerLook();
    }
}

// Typing goes on in the segment after every run: in the field that had the
// focus when it is still there to take it, else in the lining box while it
// shows, else in the first field.
void CalculateCommand::focusSegmentAfterRun(QWidget* focusedBefore) {
    const SegmentControls& segment = form_.segment();
    const auto usable = [](const QWidget* widget) {
        return widget != nullptr && widget->isEnabled() && widget->isVisible();
    };
    for (const InputFieldEntry& entry : kInputFields) {
        QWidget* field = segment.field(entry.field);
        if (usable(focusedBefore) && usable(field) &&
            (focusedBefore == field || field->isAncestorOf(focusedBefore))) {
            focusedBefore->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QWidget* lining = segment.field(InputField::lining);
    (usable(lining) ? lining : segment.field(InputField::ilsl))->setFocus(Qt::OtherFocusReason);
}

bool CalculateCommand::fieldsAccepted(const SegmentFields& fields) {
    FormDesignHost host(context_, form_);
    const std::optional<InputField> refused = FirstRefusedField(fields, host);
    context_.document.setFieldOk(!refused);
    if (refused) {
        form_.segment().field(*refused)->setFocus();
    }
    return !refused;
}

}  // namespace tessary::ui
