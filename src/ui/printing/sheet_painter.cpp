#include "ui/printing/sheet_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tessary::ui {
namespace {

constexpr double kReportPointSize = 10;
constexpr double kSmallestPointSize = 5;
// A page that must keep to one sheet may go smaller than a full page needs.
constexpr double kSmallestFittedPointSize = 2;
constexpr double kPointSizeStep = 0.25;
// The widest report line, and the lines of a full page with a one-line
// description: 7 header lines, 18 rows with their empty lines, 2 footnotes,
// 5 empty lines and the page line.
constexpr SheetSize kFullPage{120, 51};

struct TextGrid {
    double advance = 0;
    double lineSpacing = 0;
    double ascent = 0;
};

TextGrid GridOf(const QFont& font, QPaintDevice& device) {
    const QFontMetricsF metrics(font, &device);
    return {metrics.horizontalAdvance(QLatin1Char('M')), metrics.lineSpacing(), metrics.ascent()};
}

bool Fits(const TextGrid& grid, SheetSize text, double width, double height) {
    return grid.advance * text.columns <= width && grid.lineSpacing * text.lines <= height;
}

// The largest size from 10 points down, in steps, at which `text` fits the
// sheet, but none below `smallest`.
QFont FittedFont(QPaintDevice& device, double width, double height, SheetSize text,
                 double smallest) {
    QFont font = ReportFont();
    const TextGrid full = GridOf(font, device);
    const double scale = std::min({1.0, width / (full.advance * std::max(1, text.columns)),
                                   height / (full.lineSpacing * std::max(1, text.lines))});
    double size = std::floor(kReportPointSize * scale / kPointSizeStep) * kPointSizeStep;
    font.setPointSizeF(std::max(size, smallest));
    while (size > smallest && !Fits(GridOf(font, device), text, width, height)) {
        size -= kPointSizeStep;
        font.setPointSizeF(std::max(size, smallest));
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

SheetPainter::SheetPainter(QPagedPaintDevice& device, std::vector<std::string> texts, SheetFit fit)
    : device_(device), texts_(std::move(texts)), fit_(fit) {}

SheetPainter::SheetGrid SheetPainter::gridOf(const QFont& font) {
    const TextGrid grid = GridOf(font, device_);
    return {font, grid.lineSpacing, grid.ascent,
            SheetSize{static_cast<int>(device_.width() / grid.advance),
                      static_cast<int>(device_.height() / grid.lineSpacing)}};
}

bool SheetPainter::begin() {
    if (!painter_.begin(&device_)) {
        return false;
    }
    grid_ = gridOf(
        FittedFont(device_, device_.width(), device_.height(), kFullPage, kSmallestPointSize));
    painter_.setFont(grid_.font);
    return true;
}

bool SheetPainter::paintNextText() {
    if (done_ >= textCount()) {
        return false;
    }
    const std::string& text = texts_[static_cast<size_t>(done_)];
    SheetGrid grid = grid_;
    std::vector<Sheet> sheets = LayOutSheets({text}, grid.size);
    if (fit_ == SheetFit::OneSheet && sheets.size() > 1) {
        grid = gridOf(FittedFont(device_, device_.width(), device_.height(), TextExtent(text),
                                 kSmallestFittedPointSize));
        sheets = LayOutSheets({text}, grid.size);
    }
    if (!paintSheets(sheets, grid)) {
        return false;
    }
    ++done_;
    return true;
}

bool SheetPainter::paintSheets(const std::vector<Sheet>& sheets, const SheetGrid& grid) {
    painter_.setFont(grid.font);
    for (const Sheet& sheet : sheets) {
        if (anySheet_ && !device_.newPage()) {
            return false;
        }
        anySheet_ = true;
        double baseline = grid.ascent;
        for (const std::string& line : sheet) {
            painter_.drawText(QPointF(0, baseline), QString::fromStdString(line));
            baseline += grid.lineSpacing;
        }
    }
    return true;
}

bool SheetPainter::end() {
    return !painter_.isActive() || painter_.end();
}

}  // namespace tessary::ui
