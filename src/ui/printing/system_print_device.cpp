/*
 * Provides the two kinds of print job, one on the default printer and one into a PDF file. Each
 * job owns its paint device and a SheetPainter that draws on it, and counts one text as one page
 * of progress. Started() calls begin() before a job is handed out; the holder then paints page by
 * page and calls finish(). Destroying a job without finish() is how it is cancelled, and finished_
 * tells the destructor which case it has.
 */
#include "ui/printing/system_print_device.h"

#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/printing/sheet_painter.h"
#include "ui/support/safe_save_device.h"

namespace tessary::ui {
namespace {

const QString kDocumentName = QStringLiteral("Tessary ditch design report");

// Letter where the locale uses U.S. measures, A4 elsewhere, including the locales with British
// imperial measures.
QPageSize PdfPaper() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

// A job on the default printer; dropped unfinished, it is aborted.
class PrinterJob final : public SheetJob {
  public:
    // The painter keeps a reference to printer_, so printer_ must stay declared before it. Name
    // and orientation are set before begin(), which starts the job and fits the font to the
    // sheet's width and height.
    PrinterJob(const QPrinterInfo& info, std::vector<std::string> texts, SheetFit fit)
        : printer_(info, QPrinter::HighResolution), painter_(printer_, std::move(texts), fit) {
        printer_.setDocName(kDocumentName);
        printer_.setPageOrientation(QPageLayout::Landscape);
    }
    ~PrinterJob() override {
        if (!finished_) {
            // abort() must come first: ending the painter on a live job would complete it and let
            // the pages painted so far be printed.
            printer_.abort();
            painter_.end();
        }
    }
    PrinterJob(const PrinterJob&) = delete;
    PrinterJob& operator=(const PrinterJob&) = delete;

    bool begin() { return printer_.isValid() && painter_.begin(); }
    [[nodiscard]] int pageCount() const override { return painter_.textCount(); }
    [[nodiscard]] int pagesDone() const override { return painter_.textsDone(); }
    bool paintNextPage() override { return painter_.paintNextText(); }
    bool finish() override {
        // Set before the outcome is known, so that the destructor does not abort a job whose
        // painting has already been ended.
        finished_ = true;
        return painter_.end() && printer_.printerState() != QPrinter::Error;
    }

  private:
    QPrinter printer_;
    SheetPainter painter_;
    bool finished_ = false;
};

// A PDF written through the safe save: the file takes its name only when the
// job finishes; dropped unfinished, the temporary file goes.
class PdfJob final : public SheetJob {
  public:
    // Declared in the order file, writer, painter, as each uses the one before it; destruction
    // runs the other way round. The file is not open yet: begin() opens it before the first write.
    PdfJob(const std::string& path, std::vector<std::string> texts, SheetFit fit)
        : file_(path), writer_(&file_), painter_(writer_, std::move(texts), fit) {
        writer_.setTitle(kDocumentName);
        writer_.setCreator(QStringLiteral("Tessary"));
        // Margins of 10 mm on each side: landscape A4, 297 by 210 mm, leaves 277 by 190 mm for the
        // text.
        writer_.setPageLayout(QPageLayout(PdfPaper(), QPageLayout::Landscape,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    }
    ~PdfJob() override {
        if (!finished_) {
            // Ends the painting while writer and file still exist, and leaves out commit(), so the
            // target name is not taken.
            painter_.end();
        }
    }
    PdfJob(const PdfJob&) = delete;
    PdfJob& operator=(const PdfJob&) = delete;

    bool begin() { return file_.open(QIODevice::WriteOnly) && painter_.begin(); }
    [[nodiscard]] int pageCount() const override { return painter_.textCount(); }
    [[nodiscard]] int pagesDone() const override { return painter_.textsDone(); }
    bool paintNextPage() override { return painter_.paintNextText(); }
    bool finish() override {
        finished_ = true;
        // Ending the painter writes the rest of the PDF, so it precedes commit(); if it fails,
        // commit() is not called.
        return painter_.end() && file_.commit();
    }
    [[nodiscard]] std::string failureReason() const override { return file_.failureReason(); }

  private:
    SafeSaveDevice file_;
    QPdfWriter writer_;
    SheetPainter painter_;
    bool finished_ = false;
};

// A job that cannot begin is destroyed here, so its reason is fetched first and returned with a
// null job, which callers test for.
template <typename Job>
StartedJob Started(std::unique_ptr<Job> job) {
    if (!job->begin()) {
        return {nullptr, job->failureReason()};
    }
    return {std::move(job), {}};
}

}  // namespace

bool SystemPrintDevice::hasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

StartedJob SystemPrintDevice::startPrinterJob(std::vector<std::string> texts, SheetFit fit) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Asked again, because the printer may have been removed since hasDefaultPrinter(); the result
    // then has no job and no reason.
    if (info.isNull()) {
        return {};
    }
    return Started(std::make_unique<PrinterJob>(info, std::move(texts), fit));
}

StartedJob SystemPrintDevice::startPdfJob(std::vector<std::string> texts, const std::string& path,
                                          SheetFit fit) {
    return Started(std::make_unique<PdfJob>(path, std::move(texts), fit));
}

}  // namespace tessary::ui
