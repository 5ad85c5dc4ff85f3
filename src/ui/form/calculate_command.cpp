#include "ui/form/calculate_command.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

#include "engine/design_run.h"
#include "ui/common/clock.h"
#include "ui/common/questions.h"
#include "ui/document/project_document.h"
#include "ui/document/window_settings.h"
#include "ui/form/form.h"
#include "ui/form/result_captions.h"
#include "ui/qt_kit/command_table.h"

namespace tessary::ui {

bool MarksProjectChanged(DesignOutcome outcome) {
    return outcome == DesignOutcome::Stored || outcome == DesignOutcome::DesignerRejected;
}

namespace {

// What a design run tells its host, in order: the log at each step the
// designer follows, and the notifications between them. The run asks
// nothing back, so it runs at once and is shown step by step after it.
struct DesignRunStep {
    std::optional<std::string> log;  // the log up to a step; none for a notification
    Notification notification;
};

class RecordingDesignHost final : public DesignHost {
  public:
    void Progress(const std::string& log) override { steps.push_back({log, {}}); }
    void Notify(const Notification& notification) override {
        steps.push_back({std::nullopt, notification});
    }

    std::vector<DesignRunStep> steps;
};

}  // namespace

// A run done, its steps being shown.
struct CalculateCommand::ShownRun {
    DesignRunResult run;
    SegmentFields typed;
    std::vector<DesignRunStep> steps;
    std::size_t next = 0;
    std::function<void(bool stored)> ended;
    std::unique_ptr<ClockTimer> pause;
    bool showing = false;  // inside showSteps
    bool resumed = false;  // the pause ended before the clock returned
};

CalculateCommand::CalculateCommand(const FeatureContext& context, ProjectForm& form)
    : QObject(&form), context_(context), form_(form) {
    connect(context.commands[commands::Calculate], &QAction::triggered, this,
            [this] { calculate(); });
    // The warning is about the segment it was stored for.
    connect(&context.document, &ProjectDocument::currentSegmentChanged, this,
            &CalculateCommand::withdrawHoldWarning);
    connect(&context.document, &ProjectDocument::projectReplaced, this,
            &CalculateCommand::withdrawHoldWarning);
}

CalculateCommand::~CalculateCommand() = default;

// The run changes the document, which the form follows: the log shows and
// grows, and the outcome comes into the fields and the result labels.
void CalculateCommand::calculate(std::function<void(bool stored)> ended) {
    const auto notStored = [&ended] {
        if (ended) {
            ended(false);
        }
    };
    ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        notStored();
        return;
    }
    document.beginDesignRun();
    document.setHeaderLocked(true);
    const SegmentFields fields = form_.fieldsShown();
    if (!fieldsAccepted(fields)) {
        notStored();
        return;
    }
    document.setState(WindowState::Computing);

    RecordingDesignHost host;
    const DesignRequest request{fields, document.programState().designerMode, form_.log(),
                                document.currentSN(), result_};
    DesignRunResult run = RunDesign(request, host);
    shown_ = std::make_unique<ShownRun>(
        ShownRun{std::move(run), fields, std::move(host.steps), 0, std::move(ended), {}});
    showSteps();
}

// A clock with no event loop calls back before it returns: the steps then
// go on here rather than ever deeper.
void CalculateCommand::showSteps() {
    ShownRun& shown = *shown_;
    if (shown.showing) {
        shown.resumed = true;
        return;
    }
    shown.showing = true;
    bool paused = false;
    do {
        shown.resumed = false;
        paused = showUntilPause();
    } while (paused && shown.resumed);
    shown.showing = false;
    if (paused) {
        return;
    }
    const std::unique_ptr<ShownRun> done = std::move(shown_);
    const bool stored = takeOutcome(done->run, done->typed);
    if (done->ended) {
        done->ended(stored);
    }
}

bool CalculateCommand::showUntilPause() {
    ShownRun& shown = *shown_;
    while (shown.next < shown.steps.size()) {
        const DesignRunStep& step = shown.steps[shown.next++];
        if (!step.log) {
            Notify(context_.prompts, step.notification);
            continue;
        }
        context_.document.logDesignRun(*step.log);
        shown.pause = context_.clock.After(kPauseSeconds, [this] { showSteps(); });
        return true;
    }
    return false;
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
    NotifyingHost host(context_.prompts);
    const std::optional<InputField> refused = FirstRefusedField(fields, host);
    context_.document.setFieldOk(!refused);
    if (refused) {
        context_.document.refuseDesignRun(*refused);
    }
    return !refused;
}

}  // namespace tessary::ui
