#pragma once

#include <functional>
#include <string>

#include "model/segment_table.h"
#include "ui/details/design_sheet.h"
#include "ui/details/pdf_pages.h"
#include "ui/details/segment_view.h"

namespace tessary::ui {

// The segments of one export, one sheet each, read one at a time so that a
// large project is never copied whole.
struct SheetSource {
    int count = 0;
    std::function<SegmentView(int index)> segmentAt;  // index from 0 to count - 1
};

// Every calculated segment of the table, as stored. The table must outlive
// the source and stay unchanged while it is read.
[[nodiscard]] SheetSource CalculatedSegments(const SegmentTable& table);
// The segment on screen.
[[nodiscard]] SheetSource OneSegment(SegmentView view);

// Writes the sheets as one PDF, a sheet a step of `run`, through the safe
// save: the file appears only once every sheet is written; a cancelled or
// failed export leaves no file behind and an existing file as it was.
[[nodiscard]] ExportOutcome ExportDesignSheets(const std::string& path, const SheetHeader& header,
                                               const SheetSource& sheets,
                                               const StepRunner& run = RunAllSteps);
// The same, its steps run by stepped work, telling `written` the outcome
// once the work has ended.
void ExportDesignSheets(const std::string& path, const SheetHeader& header, SheetSource sheets,
                        const SteppedWork& run, std::function<void(ExportOutcome)> written);

}  // namespace tessary::ui
