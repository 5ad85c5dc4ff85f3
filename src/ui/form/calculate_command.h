#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "engine/design_host.h"
#include "engine/design_run.h"
#include "engine/segment_fields.h"
#include "model/design_result.h"
#include "ui/document/feature_context.h"
#include "ui/form/lining_hold.h"

namespace tessary::ui {

class ProjectForm;

// How long a design run waits at each step of its log, so that the
// designer sees the log grow line by line.
inline constexpr double kPauseSeconds = 0.1;

// Whether a run's outcome marks the project changed: any run that passed the
// field check, except one that found no lining at all.
[[nodiscard]] bool MarksProjectChanged(DesignOutcome outcome);

// Calculate: the design run of the segment on screen. The core decides
// everything; this tells the document how the run goes and what it gave,
// and the form shows it. The run's steps are told from the window's event
// loop, a pause after each step of the log while the form repaints it, and
// each notification as a message box, so that a run ends in a call back.
class CalculateCommand final : public QObject {
  public:
    CalculateCommand(const FeatureContext& context, ProjectForm& form);
    ~CalculateCommand() override;
    CalculateCommand(const CalculateCommand&) = delete;
    CalculateCommand& operator=(const CalculateCommand&) = delete;

    // Runs Calculate; `ended` is told whether the run stored the segment's
    // row, at once when nothing was designed, else once the run's steps are
    // shown. A window that goes meanwhile drops the run and its call.
    void calculate(std::function<void(bool stored)> ended = {});

  private:
    struct ShownRun;

    // Each field is checked with the caption its label shows, in the run's
    // order: the first empty one, else the first whose number the run
    // refuses, is reported, and the run is refused at it.
    [[nodiscard]] bool fieldsAccepted(const SegmentFields& fields);
    // Shows the steps up to the next pause; the clock calls back after it.
    void showSteps();
    // Tells the next steps and starts the pause after the first log among
    // them; false once every step is told.
    [[nodiscard]] bool showUntilPause();
    // `typed`: the fields before the run, which an Undo of its store shows.
    bool takeOutcome(const DesignRunResult& run, const SegmentFields& typed);
    void tellHold(const std::optional<LiningHold>& hold);
    void withdrawHoldWarning();

    const FeatureContext context_;
    ProjectForm& form_;
    DesignResult result_;              // the last run's working result
    QString holdWarning_;              // the status bar's line on the lining just stored
    std::unique_ptr<ShownRun> shown_;  // the run whose steps are being shown
};

}  // namespace tessary::ui
