#pragma once

#include <QObject>
#include <vector>

#include "ui/document/feature_context.h"

class QAction;

namespace tessary::ui {

// Options > Delete Segment, Insert Segment Before and Duplicate Segment, on
// the segment on screen: each asks nothing and can be undone. The segments
// after it are numbered by their new places; the segment it leaves on screen
// is shown as navigation shows it.
class SegmentEdits final : public QObject {
  public:
    explicit SegmentEdits(const FeatureContext& context);

    // The three commands, in the order of the menus.
    [[nodiscard]] const std::vector<QAction*>& actions() const { return actions_; }

    void deleteSegment();
    void insertSegmentBefore();
    void duplicateSegment();

  private:
    [[nodiscard]] bool mayEdit() const;
    void tellTableFull();

    const FeatureContext context_;
    std::vector<QAction*> actions_;
};

}  // namespace tessary::ui
