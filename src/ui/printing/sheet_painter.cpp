#include "ui/printing/sheet_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/printing/sheet_layout.h"

namespace tessary::ui {
namespace {

constexpr double kReportPointSize = 10;
constexpr double kSmallestPointSize = 5;
constexpr double kPointSizeStep = 0.25;
// The widest report line, and the lines of a full page with a one-line
// description: 7 header lines, 18 rows with their empty lines, 2 footnotes,
// 5 empty lines and the page line.
constexpr int kReportColumns = 120;
constexpr int kFullPageLines = 51;

struct TextGrid {
    double advance = 0;
    double lineSpacing = 0;
    double ascent = 0;
};

TextGrid GridOf(const QFont& font, QPaintDevice& device) {
    const QFontMetricsF metrics(font, &device);
    return {metrics.horizontalAdvance(QLatin1Char('M')), metrics.lineSpacing(), metrics.ascent()};
}

bool FullPageFits(const TextGrid& grid, double width, double height) {
    return grid.advance * kReportColumns <= width && grid.lineSpacing * kFullPageLines <= height;
}

QFont FittedFont(QPaintDevice& device, double width, double height) {
    QFont font = ReportFont();
    const TextGrid full = GridOf(font, device);
    const double scale = std::min({1.0, width / (full.advance * kReportColumns),
                                   height / (full.lineSpacing * kFullPageLines)});
    double size = std::floor(kReportPointSize * scale / kPointSizeStep) * kPointSizeStep;
    font.setPointSizeF(std::max(size, kSmallestPointSize));
    while (size > kSmallestPointSize && !FullPageFits(GridOf(font, device), width, height)) {
        size -= kPointSizeStep;
        font.setPointSizeF(size);
    }
    return font;
}

}  // namespace

QFont ReportFont() {
    QFont font;
    // The first one the system has; fontconfig names the last a fixed-pitch face.
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(kReportPointSize);
    return font;
}

SheetPainter::SheetPainter(QPagedPaintDevice& device, std::vector<std::string> texts)
    : device_(device), texts_(std::move(texts)) {}

bool SheetPainter::Begin() {
    if (!painter_.begin(&device_)) {
        return false;
    }
    const double width = device_.width();
    const double height = device_.height();
    const QFont font = FittedFont(device_, width, height);
    const TextGrid grid = GridOf(font, device_);
    painter_.setFont(font);
    lineSpacing_ = grid.lineSpacing;
    ascent_ = grid.ascent;
    columns_ = static_cast<int>(width / grid.advance);
    lines_ = static_cast<int>(height / grid.lineSpacing);
    return true;
}

bool SheetPainter::PaintNextText() {
    if (done_ >= textCount()) {
        return false;
    }
    for (const Sheet& sheet :
         LayOutSheets({texts_[static_cast<size_t>(done_)]}, {columns_, lines_})) {
        if (anySheet_ && !device_.newPage()) {
            return false;
        }
        anySheet_ = true;
        double baseline = ascent_;
        for (const std::string& line : sheet) {
            painter_.drawText(QPointF(0, baseline), QString::fromStdString(line));
            baseline += lineSpacing_;
        }
    }
    ++done_;
    return true;
}

bool SheetPainter::End() {
    return !painter_.isActive() || painter_.end();
}

}  // namespace tessary::ui
