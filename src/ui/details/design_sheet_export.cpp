/*
 * Turns a set of segments into a PDF with one design sheet per page. A SheetSource supplies a
 * count and a function that yields one segment view on demand; for each page the export fetches
 * that view, runs ExamineSegment on it and paints the result. ExportPdfPages looks after the file
 * and the stepping. The overload that returns an outcome wraps the one that reports through a
 * callback.
 */
#include "ui/details/design_sheet_export.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/details/sheet_page.h"

namespace tessary::ui {

SheetSource CalculatedSegments(const SegmentTable& table) {
    auto rows = std::make_shared<std::vector<int>>();
    for (int i = 0; i < table.SegmentCount(); ++i) {
        if (!table.Row(i).Type.empty()) {
            rows->push_back(i);
        }
    }
    // The row numbers are settled now, the row contents only when a sheet is painted. With rows 0
    // and 2 calculated, index 1 reads row 2 and numbers it 3.
    return {static_cast<int>(rows->size()), [&table, rows](int index) {
                const int row = (*rows)[static_cast<size_t>(index)];
                return StoredSegmentView(table.Row(row), row + 1);
            }};
}

SheetSource OneSegment(SegmentView view) {
    return {1, [view = std::move(view)](int) { return view; }};
}

ExportOutcome ExportDesignSheets(const std::string& path, const SheetHeader& header,
                                 const SheetSource& sheets, const StepRunner& run) {
    std::optional<ExportOutcome> outcome;
    ExportDesignSheets(path, header, sheets, AtOnce(run),
                       [&outcome](ExportOutcome written) { outcome = std::move(written); });
    // Relies on AtOnce having called the callback before the export returned.
    return *outcome;
}

void ExportDesignSheets(const std::string& path, const SheetHeader& header, SheetSource sheets,
                        const SteppedWork& run, std::function<void(ExportOutcome)> written) {
    if (sheets.count <= 0) {
        written({WorkEnd::Failed, "There is no calculated segment to put on a design sheet."});
        return;
    }
    const PdfSetup setup{QStringLiteral("Ditch lining design sheets ") +
                             QString::fromStdString(header.project.pn.Text()),
                         QString::fromStdString(header.program), SheetLayout(LocalPaper())};
    const int count = sheets.count;
    // The painter keeps its own header and sheets, since `run` may call it after this function has
    // returned.
    ExportPdfPages(
        path, setup, count,
        [header, sheets = std::move(sheets)](QPainter& painter, const QRectF& page, int i) {
            PaintDesignSheet(painter, page, header,
                             ExamineSegment(sheets.segmentAt(i), header.comparison,
                                            header.hydrology, header.units),
                             {i + 1, sheets.count});
        },
        run, std::move(written));
}

}  // namespace tessary::ui
