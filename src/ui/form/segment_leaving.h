#pragma once

#include <QObject>
#include <functional>

#include "ui/document/feature_context.h"

namespace tessary::ui {

class ProjectForm;

// Before another segment takes the place of one whose fields hold edits that
// were not calculated: "Segment 4 was changed but not calculated.", with
// Calculate (the design run, then on if it stored the row), Discard (on) and
// Cancel (stay). Edits are fields that differ from the stored row; in a row
// never stored, any field typed beyond the geometry and location that New
// Record keeps and the start that continues the segment before.
class SegmentLeaving final : public QObject {
  public:
    // Runs Calculate and tells whether it stored the row, once the run has ended.
    using Calculate = std::function<void(std::function<void(bool stored)> ended)>;
    SegmentLeaving(const FeatureContext& context, const ProjectForm& form, Calculate calculate,
                   QObject* parent);

    // Tells `decided` whether the segment on screen may be left: at once, or
    // once the Calculate the designer chose has ended.
    void decide(const std::function<void(bool mayLeave)>& decided);

  private:
    [[nodiscard]] bool edited() const;

    const FeatureContext context_;
    const ProjectForm& form_;
    Calculate calculate_;
};

}  // namespace tessary::ui
