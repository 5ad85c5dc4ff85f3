/*
 * Paints pages into a PDF, on a device the caller owns or in a file at a path. The core is the
 * WritePdfPages that takes a callback: it starts the painter, gives `run` one page per step and
 * reports the outcome at the end. ExportPdfPages puts a SafeSaveDevice beneath it and commits once
 * the PDF is closed. The overloads that return an outcome run the same code through AtOnce and
 * OutcomeOf.
 */
#include "ui/details/pdf_pages.h"

#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <optional>
#include <utility>

#include "ui/support/safe_save_device.h"

namespace tessary::ui {
namespace {

// Fine enough for print, coarse enough to keep the page descriptions short.
constexpr int kResolution = 300;

ExportOutcome Failed(const QString& reason) {
    return {WorkEnd::Failed, reason.toStdString()};
}

// A PDF being painted on a device that outlives it: the caller's, or one
// it keeps, which goes last.
struct PdfPainting {
    PdfPainting(std::shared_ptr<QIODevice> kept, QIODevice& device, const PdfSetup& setup,
                PagePainter painter)
        : keptDevice(std::move(kept)), writer(&device), paint(std::move(painter)) {
        // Resolution and layout must be in place before the painter begins, as they fix the size
        // of the first page.
        writer.setTitle(setup.title);
        writer.setCreator(setup.creator);
        writer.setResolution(kResolution);
        writer.setPageLayout(setup.layout);
    }

    // Members are destroyed in reverse order: the painter before its writer, the writer before the
    // device. Reordering them could leave one using another that is already gone.
    std::shared_ptr<QIODevice> keptDevice;
    QPdfWriter writer;
    QPainter painter;
    QRectF page;
    PagePainter paint;
};

// The PDF is let go, its writer with it, before `written` is told.
void WritePdfPages(std::shared_ptr<QIODevice> kept, QIODevice& device, const PdfSetup& setup,
                   int pages, PagePainter paint, const SteppedWork& run,
                   std::function<void(ExportOutcome)> written) {
    auto pdf = std::make_shared<PdfPainting>(std::move(kept), device, setup, std::move(paint));
    if (!pdf->painter.begin(&pdf->writer)) {
        pdf.reset();
        written(Failed(QStringLiteral("the PDF could not be started")));
        return;
    }
    // The area inside the margins, in the writer's units: at 300 to the inch, a width of 7.5
    // inches gives 2250. One rectangle serves every page because the layout does not change after
    // this.
    pdf->page = QRectF(QPointF(0, 0), QSizeF(pdf->writer.width(), pdf->writer.height()));
    run(
        pages,
        [pdf](int i) {
            // Starting the painter already opened the first page, so three pages need only two
            // calls. Returning false reports that the step failed.
            if (i > 0 && !pdf->writer.newPage()) {
                return false;
            }
            pdf->paint(pdf->painter, pdf->page, i);
            return true;
        },
        // The step, let go by now, held the PDF too.
        [pdf, written = std::move(written)](WorkEnd end) mutable {
            ExportOutcome outcome{WorkEnd::Finished, {}};
            // The result of end() is ignored here because the outcome is already a cancel or a
            // failure. After finished work it counts, and can still turn success into failure.
            if (end != WorkEnd::Finished) {
                pdf->painter.end();
                outcome = end == WorkEnd::Cancelled
                              ? ExportOutcome{WorkEnd::Cancelled, {}}
                              : Failed(QStringLiteral("a new page could not be started"));
            } else if (!pdf->painter.end()) {
                outcome = Failed(QStringLiteral("the PDF could not be finished"));
            }
            // Must come before the callback, which may commit the file: the writer has to be done
            // with the device by then.
            pdf.reset();
            written(outcome);
        });
}

// Works only if `write` calls its callback before returning, since the outcome is dereferenced
// unchecked. Both callers therefore use AtOnce.
ExportOutcome OutcomeOf(const std::function<void(std::function<void(ExportOutcome)>)>& write) {
    std::optional<ExportOutcome> outcome;
    write([&outcome](ExportOutcome written) { outcome = std::move(written); });
    return *outcome;
}

}  // namespace

ExportOutcome WritePdfPages(QIODevice& device, const PdfSetup& setup, int pages,
                            const PagePainter& paint, const StepRunner& run) {
    return OutcomeOf([&](std::function<void(ExportOutcome)> written) {
        // With no kept device, the caller's own must stay alive throughout, which holds because
        // the work ends within this call.
        WritePdfPages(nullptr, device, setup, pages, paint, AtOnce(run), std::move(written));
    });
}

ExportOutcome ExportPdfPages(const std::string& path, const PdfSetup& setup, int pages,
                             const PagePainter& paint, const StepRunner& run) {
    return OutcomeOf([&](std::function<void(ExportOutcome)> written) {
        ExportPdfPages(path, setup, pages, paint, AtOnce(run), std::move(written));
    });
}

void ExportPdfPages(const std::string& path, const PdfSetup& setup, int pages, PagePainter paint,
                    const SteppedWork& run, std::function<void(ExportOutcome)> written) {
    // Holds the path by value because the completion callback keeps a copy that may run after this
    // function has returned.
    const auto failed = [path](const std::string& reason) {
        return ExportOutcome{WorkEnd::Failed, "Cannot write " + path + ": " + reason};
    };
    auto file = std::make_shared<SafeSaveDevice>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        written(failed(file->errorString().toStdString()));
        return;
    }
    SafeSaveDevice& device = *file;
    // The painting and the callback share ownership of the file, so it outlives the PDF and is
    // still there to commit.
    WritePdfPages(file, device, setup, pages, std::move(paint), run,
                  [file, failed, written = std::move(written)](ExportOutcome outcome) {
                      // Only finished work is committed; a cancelled outcome passes through
                      // unchanged. A failure gets the path put in front, as in "Cannot write
                      // a.pdf: the PDF could not be finished".
                      if (outcome.end == WorkEnd::Failed) {
                          outcome = failed(outcome.error);
                      } else if (outcome.end == WorkEnd::Finished && !file->commit()) {
                          outcome = failed(file->failureReason());
                      }
                      written(outcome);
                  });
}

}  // namespace tessary::ui
