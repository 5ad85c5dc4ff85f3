#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>
#include <string>

#include "ui/support/sliced_work.h"

class QIODevice;
class QPainter;

namespace tessary::ui {

// What a PDF says of itself and how its pages lie.
struct PdfSetup {
    QString title;
    QString creator;
    QPageLayout layout;
};

// Paints page `index` (from 0) into `page`, its printable rectangle.
using PagePainter = std::function<void(QPainter& painter, const QRectF& page, int index)>;

struct ExportOutcome {
    WorkEnd end = WorkEnd::Failed;
    std::string error;  // why it failed

    friend bool operator==(const ExportOutcome&, const ExportOutcome&) = default;
};

// Paints `pages` pages into a PDF on `device`, a page a step of `run`. The
// error says what failed, without the file's name.
[[nodiscard]] ExportOutcome WritePdfPages(QIODevice& device, const PdfSetup& setup, int pages,
                                          const PagePainter& paint,
                                          const StepRunner& run = RunAllSteps);

// The same PDF written to `path` through the safe save: a target that cannot
// be written is refused before any page is painted, and the file appears
// only once every page is written; a cancelled or failed export leaves no
// file behind and an existing file as it was.
[[nodiscard]] ExportOutcome ExportPdfPages(const std::string& path, const PdfSetup& setup,
                                           int pages, const PagePainter& paint,
                                           const StepRunner& run = RunAllSteps);

// The same, its steps run by stepped work, telling `written` the outcome
// once the work has ended. `paint` is kept until then.
void ExportPdfPages(const std::string& path, const PdfSetup& setup, int pages, PagePainter paint,
                    const SteppedWork& run, std::function<void(ExportOutcome)> written);

}  // namespace tessary::ui
