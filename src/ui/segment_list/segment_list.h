#pragma once

#include <QObject>
#include <optional>

#include "ui/document/feature_context.h"

namespace tessary::ui {

class SegmentEdits;
class SegmentListDock;

// The segment list dock and View > Go to Segment: both bring a segment on
// screen as Previous and Next do, after the form's question on edits that
// were not calculated. The list's context menu and its Delete key delete,
// insert and duplicate the segment chosen.
class SegmentList final : public QObject {
  public:
    explicit SegmentList(const FeatureContext& context);

    [[nodiscard]] SegmentListDock* dock() const { return dock_; }

    void goToSegment();

  private:
    void showChosen(int index);

    const FeatureContext context_;
    SegmentEdits* edits_;
    SegmentListDock* dock_;
    // Whether the row last chosen came on screen; none while a design run
    // it waits for goes on.
    std::optional<bool> chosenShown_ = false;
    bool deleteOnceShown_ = false;  // Delete was pressed on the row it waits for
};

}  // namespace tessary::ui
