#include "ui/details/design_sheet_export.h"

#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <utility>
#include <vector>

#include "ui/support/safe_save_device.h"

namespace tessary::ui {
namespace {

// Fine enough for print, coarse enough to keep the page descriptions short.
constexpr int kResolution = 300;

QPageSize Paper() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

ExportOutcome Failed(const std::string& path, const QString& reason) {
    return {WorkEnd::Failed, "Cannot write " + path + ": " + reason.toStdString()};
}

}  // namespace

SheetSource CalculatedSegments(const SegmentTable& table) {
    auto rows = std::make_shared<std::vector<int>>();
    for (int i = 0; i < table.segmentCount(); ++i) {
        if (!table.Row(i).Type.empty()) {
            rows->push_back(i);
        }
    }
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
    if (sheets.count <= 0) {
        return {WorkEnd::Failed, "There is no calculated segment to put on a design sheet."};
    }
    SafeSaveDevice file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Failed(path, file.errorString());
    }
    QPdfWriter writer(&file);
    writer.setTitle(QStringLiteral("Ditch lining design sheets ") +
                    QString::fromStdString(header.project.pn));
    writer.setCreator(QString::fromStdString(header.program));
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(Paper(), QPageLayout::Portrait, QMarginsF(14, 12, 14, 12),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return Failed(path, QStringLiteral("the PDF could not be started"));
    }
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    const WorkEnd end = run(sheets.count, [&](int i) {
        if (i > 0 && !writer.newPage()) {
            return false;
        }
        PaintDesignSheet(painter, page, header,
                         ExamineSegment(sheets.segmentAt(i), header.comparison),
                         {i + 1, sheets.count});
        return true;
    });
    if (end != WorkEnd::Finished) {
        painter.end();
        return end == WorkEnd::Cancelled
                   ? ExportOutcome{WorkEnd::Cancelled, {}}
                   : Failed(path, QStringLiteral("a new page could not be started"));
    }
    if (!painter.end()) {
        return Failed(path, QStringLiteral("the PDF could not be finished"));
    }
    if (!file.commit()) {
        return Failed(path, QString::fromStdString(file.failureReason()));
    }
    return {WorkEnd::Finished, {}};
}

}  // namespace tessary::ui
