/*
 * Sizes, fonts and drawing calls for a printed page, on which callers lay out a sheet in boxes.
 * Sizes given in points become device units by one factor fixed at construction, so the painter
 * must already be active on its device by then. Pens, fonts and brushes set here stay on the
 * painter after the call. The free functions choose the paper and margins and word the station
 * limits.
 */
#include "ui/details/sheet_page.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>

#include "model/station.h"

namespace tessary::ui {

// At 144 dpi a point is 144 / 72 = 2 device units, so a rule of 0.5 points is 1 unit thick.
SheetPage::SheetPage(QPainter& painter, const QRectF& area)
    : painter_(painter), area_(area), point_(painter.device()->logicalDpiY() / 72.0) {}

QFont SheetPage::font(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

double SheetPage::lineHeight(const QFont& font) const {
    return QFontMetricsF(font, painter_.device()).height();
}

void SheetPage::write(const QRectF& box, const QString& text, const QFont& font,
                      Qt::Alignment align, const QColor& colour) {
    painter_.setFont(font);
    painter_.setPen(colour);
    // Measured for the painter's device, not the screen, so that the text is cut at the width it
    // takes on paper.
    const QFontMetricsF metrics(font, painter_.device());
    painter_.drawText(box, static_cast<int>(align),
                      metrics.elidedText(text, Qt::ElideRight, box.width()));
}

void SheetPage::rule(double y, double width, const QColor& colour) {
    rule(y, width, colour, area_.left(), area_.right());
}

void SheetPage::rule(double y, double width, const QColor& colour, double left, double right) {
    painter_.setPen(QPen(colour, points(width)));
    painter_.drawLine(QPointF(left, y), QPointF(right, y));
}

void SheetPage::frame(const QRectF& box, double width) {
    painter_.setPen(QPen(kSheetRule, points(width)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box);
}

QPageSize LocalPaper() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

QPageLayout SheetLayout(const QPageSize& paper) {
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(14, 12, 14, 12),
                       QPageLayout::Millimeter);
}

QString StationLimits(const std::string& from, const std::string& to, UnitSystem units) {
    const auto limit = [units](const std::string& station) {
        if (station.empty()) {
            return QStringLiteral("?");
        }
        // Only SI parses the text; in other units, or when it does not parse, the text is shown as
        // typed.
        const std::optional<double> feet =
            units == UnitSystem::Si ? ParseStation(station) : std::nullopt;
        return SheetText(feet ? StationIn(*feet, units) : station);
    };
    return QStringLiteral("Sta. ") + limit(from) + QStringLiteral(" to ") + limit(to);
}

}  // namespace tessary::ui
