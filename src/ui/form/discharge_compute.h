#pragma once

#include <QObject>

namespace tessary::ui {

class ProjectDocument;
class Prompts;
struct SegmentControls;

// Compute beside the discharge: fills Q with C · Cf · i · A from the fields'
// C, Tc and D.A. and the project's rainfall under its return period, as
// typing would, so that the box's undo takes it back; what is missing is
// told instead.
class DischargeCompute final : public QObject {
  public:
    DischargeCompute(Prompts& prompts, const SegmentControls& segment, ProjectDocument& document,
                     QObject* parent);

    void compute();

  private:
    Prompts& prompts_;
    const SegmentControls& segment_;
    ProjectDocument& document_;
};

}  // namespace tessary::ui
