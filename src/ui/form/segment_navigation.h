#pragma once

#include <QObject>

#include "ui/document/feature_context.h"

class QAction;

namespace tessary::ui {

class ProjectForm;

// New Record, Previous, Next, Custom Design and Flip Display. Only a design
// run stores a row; these grow the table and bring rows on screen. With
// Options > Continue Stations (kept in the settings) New Record starts the
// new segment at the end station of the one before it.
class SegmentNavigation final : public QObject {
  public:
    SegmentNavigation(const FeatureContext& context, ProjectForm& form);

    void newRecord();
    void previousRecord();
    void nextRecord();
    void customDesign();
    void flipDisplay();

  private:
    // Previous and Next: the segment at `index` when there is one and the
    // edits on screen may go; with none, the focus goes back to the first
    // field.
    void stepTo(int index);
    void continueFromSegmentBefore();

    const FeatureContext context_;
    ProjectForm& form_;
};

}  // namespace tessary::ui
