/*
 * Sends report texts to the default printer or into a PDF file, both in landscape, and leaves the
 * drawing to PaintSheets. Each way reports success only when the painting and the device's own
 * last check both succeed.
 */
#include "ui/dialogs/system_print_device.h"

#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include "ui/dialogs/sheet_painter.h"

namespace tessary::ui {
namespace {

const QString kDocumentName = QStringLiteral("Tessary ditch design report");

// Only the US measurement system selects Letter; other locales, including those with UK imperial
// units, get A4.
QPageSize PdfPaper() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

}  // namespace

bool SystemPrintDevice::HasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool SystemPrintDevice::PrintOnDefaultPrinter(const std::vector<std::string>& texts) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // The default printer is looked up anew for each job, so it may be absent here even if an
    // earlier HasDefaultPrinter call found one.
    if (info.isNull()) {
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) {
        return false;
    }
    printer.setDocName(kDocumentName);
    printer.setPageOrientation(QPageLayout::Landscape);
    return PaintSheets(printer, texts) && printer.printerState() != QPrinter::Error;
}

bool SystemPrintDevice::SaveAsPdf(const std::vector<std::string>& texts, const std::string& path) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    {
        // The inner block ends the writer's life before commit, so that it has finished with the
        // file when the temporary copy takes the target's name.
        QPdfWriter writer(&file);
        writer.setTitle(kDocumentName);
        writer.setCreator(QStringLiteral("Tessary"));
        writer.setPageLayout(QPageLayout(PdfPaper(), QPageLayout::Landscape,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        if (!PaintSheets(writer, texts)) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

}  // namespace tessary::ui
