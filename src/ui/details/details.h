#pragma once

#include <QObject>

#include "ui/document/feature_context.h"

class QAction;

namespace tessary::ui {

class SegmentDetailsDock;

// The segment details dock beside the form, and File > Export Design Sheets
// as PDF: the sheet of the segment on screen or of every calculated one. The
// panel and the sheets only read; Calculate alone stores a segment.
class DetailsAndSheets final : public QObject {
  public:
    explicit DetailsAndSheets(const FeatureContext& context);

    void exportDesignSheets();

    [[nodiscard]] SegmentDetailsDock* dock() const { return dock_; }

  private:
    // Like every File entry it waits while a design run holds the window.
    void updateExport();

    const FeatureContext context_;
    SegmentDetailsDock* dock_;
    QAction* export_;
};

}  // namespace tessary::ui
