#pragma once

#include <QRectF>

#include "ui/details/segment_details.h"
#include "ui/sheets/sheet_header.h"

class QPainter;

namespace tessary::ui {

struct SheetNumber {
    int sheet = 1;
    int sheets = 1;
};

// One segment's calculation sheet on one page: the project, the inputs
// with their units, the design result, the comparison of every lining, the
// cross-section, the input checks and room for the designer's and the
// checker's signatures.
void PaintDesignSheet(QPainter& painter, const QRectF& page, const SheetHeader& header,
                      const SegmentDetails& details, SheetNumber number);

}  // namespace tessary::ui
