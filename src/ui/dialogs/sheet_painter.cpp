/*
 * Lays texts out on the sheets of a paint device and draws them line by line in one fixed-pitch
 * font. The font is chosen first, by measuring it on the device itself; its character width and
 * line height then give the columns and lines of a sheet, by which the texts are split. The same
 * font at its full size serves as the screen font.
 */
#include "ui/dialogs/sheet_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/dialogs/sheet_layout.h"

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

// Measured against the device, since a printer's dots per inch differ from the screen's. In a
// fixed-pitch font the width of one letter stands for them all.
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
    // The tighter of width and height decides, and 1.0 keeps the font from growing. A scale of
    // 0.87 gives 8.7 points, rounded down to the quarter step 8.5.
    const double scale = std::min({1.0, width / (full.advance * kReportColumns),
                                   height / (full.lineSpacing * kFullPageLines)});
    double size = std::floor(kReportPointSize * scale / kPointSizeStep) * kPointSizeStep;
    font.setPointSizeF(std::max(size, kSmallestPointSize));
    // Font metrics need not shrink in exact proportion to the point size, so the result is
    // measured again and lowered by quarter points until a full page fits. At 5 points the search
    // stops, whether it fits or not.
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

bool PaintSheets(QPagedPaintDevice& device, const std::vector<std::string>& texts) {
    QPainter painter;
    // The device must accept the painter before anything is measured or drawn; a printer or file
    // that cannot start ends the job here.
    if (!painter.begin(&device)) {
        return false;
    }
    const double width = device.width();
    const double height = device.height();
    const QFont font = FittedFont(device, width, height);
    const TextGrid grid = GridOf(font, device);
    painter.setFont(font);
    // The casts drop fractions, so only whole columns and lines count: a width of 1000 with an
    // advance of 7.9 gives 126 columns.
    const SheetSize size{static_cast<int>(width / grid.advance),
                         static_cast<int>(height / grid.lineSpacing)};
    bool firstSheet = true;
    for (const Sheet& sheet : LayOutSheets(texts, size)) {
        // Beginning the painter already opened the first sheet, so a new page is asked for only
        // from the second one on; otherwise the job would start with a blank sheet.
        if (!firstSheet && !device.newPage()) {
            painter.end();
            return false;
        }
        firstSheet = false;
        // drawText takes the baseline, not the top of the letters: starting one ascent down keeps
        // the first line on the sheet.
        double baseline = grid.ascent;
        for (const std::string& line : sheet) {
            painter.drawText(QPointF(0, baseline), QString::fromStdString(line));
            baseline += grid.lineSpacing;
        }
    }
    return painter.end();
}

}  // namespace tessary::ui
