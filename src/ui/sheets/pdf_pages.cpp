/*
 * Paints a run of pages into a PDF, on a device the caller has open or in a file named by path.
 * The caller's runner drives the page steps and reports how they ended. WritePdfPages returns a
 * bare reason for a failure; ExportPdfPages puts the path before it, and commits the file only
 * after a finished run.
 */
#include "ui/sheets/pdf_pages.h"

#include <QPainter>
#include <QPdfWriter>

#include "ui/qt_kit/safe_save_device.h"

namespace tessary::ui {
namespace {

// Fine enough for print, coarse enough to keep the page descriptions short.
constexpr int kResolution = 300;

ExportOutcome Failed(const QString& reason) {
    return {WorkEnd::Failed, reason.toStdString()};
}

}  // namespace

ExportOutcome WritePdfPages(QIODevice& device, const PdfSetup& setup, int pages,
                            const PagePainter& paint, const StepRunner& run) {
    QPdfWriter writer(&device);
    writer.setTitle(setup.title);
    writer.setCreator(setup.creator);
    writer.setResolution(kResolution);
    writer.setPageLayout(setup.layout);
    QPainter painter;
    if (!painter.begin(&writer)) {
        return Failed(QStringLiteral("the PDF could not be started"));
    }
    // Read after the layout and the resolution are set, as both decide the size in dots: a
    // printable width of 7.5 inches gives 2250.
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    const WorkEnd end = run(pages, [&](int i) {
        // Beginning the painter has already opened the first page, so three pages need only two
        // newPage calls.
        if (i > 0 && !writer.newPage()) {
            return false;
        }
        paint(painter, page, i);
        return true;
    });
    if (end != WorkEnd::Finished) {
        painter.end();
        return end == WorkEnd::Cancelled
                   ? ExportOutcome{WorkEnd::Cancelled, {}}
                   : Failed(QStringLiteral("a new page could not be started"));
    }
    if (!painter.end()) {
        return Failed(QStringLiteral("the PDF could not be finished"));
    }
    return {WorkEnd::Finished, {}};
}

ExportOutcome ExportPdfPages(const std::string& path, const PdfSetup& setup, int pages,
                             const PagePainter& paint, const StepRunner& run) {
    const auto failed = [&path](const std::string& reason) {
        return ExportOutcome{WorkEnd::Failed, "Cannot write " + path + ": " + reason};
    };
    SafeSaveDevice file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return failed(file.errorString().toStdString());
    }
    ExportOutcome outcome = WritePdfPages(file, setup, pages, paint, run);
    if (outcome.end == WorkEnd::Failed) {
        return failed(outcome.error);
    }
    // A cancelled run skips the commit and passes through without an error text.
    if (outcome.end == WorkEnd::Finished && !file.commit()) {
        return failed(file.failureReason());
    }
    return outcome;
}

}  // namespace tessary::ui
