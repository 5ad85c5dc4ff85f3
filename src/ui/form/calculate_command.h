#pragma once

#include <QObject>
#include <QString>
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

// The host of a design run and of the field checks: the designer sees their
// notifications as message boxes, and the run pauses at each step of its log
// while the document tells it and the form repaints it.
class FormDesignHost final : public DesignHost {
  public:
    explicit FormDesignHost(const FeatureContext& context) : context_(context) {}
    void Progress(const std::string& log) override;
    void Notify(const Notification& notification) override;

  private:
    const FeatureContext& context_;
};

// Calculate: the design run of the segment on screen. The core decides
// everything; this tells the document how the run goes and what it gave,
// and the form shows it.
class CalculateCommand final : public QObject {
  public:
    CalculateCommand(const FeatureContext& context, ProjectForm& form);

    // True when the run stored the segment's row.
    bool calculate();

  private:
    // Each field is checked with the caption its label shows, in the run's
    // order: the first empty one, else the first whose number the run
    // refuses, is reported, and the run is refused at it.
    [[nodiscard]] bool fieldsAccepted(const SegmentFields& fields);
    // `typed`: the fields before the run, which an Undo of its store shows.
    bool takeOutcome(const DesignRunResult& run, const SegmentFields& typed);
    void tellHold(const std::optional<LiningHold>& hold);
    void withdrawHoldWarning();

    const FeatureContext context_;
    ProjectForm& form_;
    DesignResult result_;  // the last run's working result
    QString holdWarning_;  // the status bar's line on the lining just stored
};

}  // namespace tessary::ui
