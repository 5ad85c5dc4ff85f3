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
    // `calculate` runs Calculate and says whether it stored the row.
    SegmentLeaving(const FeatureContext& context, const ProjectForm& form,
                   std::function<bool()> calculate, QObject* parent);

    [[nodiscard]] bool mayLeave();

  private:
    [[nodiscard]] bool edited() const;

    const FeatureContext context_;
    const ProjectForm& form_;
    std::function<bool()> calculate_;
};

}  // namespace tessary::ui
