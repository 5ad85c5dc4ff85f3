#pragma once

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <string>
#include <string_view>

#include "model/display_units.h"

class QPainter;

namespace tessary::ui {

// The inks of every printed sheet.
inline const QColor kSheetInk(0x1a, 0x1a, 0x1a);
inline const QColor kSheetQuietInk(0x55, 0x55, 0x55);
inline const QColor kSheetRule(0x88, 0x88, 0x88);
inline const QColor kSheetBand(0xee, 0xee, 0xee);

// A printed page's area with its sizes in points at the device's resolution,
// its fonts, and writing in boxes.
class SheetPage {
  public:
    SheetPage(QPainter& painter, const QRectF& area);

    [[nodiscard]] double points(double points) const { return points * point_; }
    [[nodiscard]] static QFont font(double points, bool bold = false);
    [[nodiscard]] double lineHeight(const QFont& font) const;
    [[nodiscard]] const QRectF& area() const { return area_; }
    QPainter& painter() { return painter_; }

    // A line of text in a box, elided when too long.
    void write(const QRectF& box, const QString& text, const QFont& font,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
               const QColor& colour = kSheetInk);
    // A rule across the area, or from `left` to `right`.
    void rule(double y, double width = 0.5, const QColor& colour = kSheetRule);
    void rule(double y, double width, const QColor& colour, double left, double right);
    void frame(const QRectF& box, double width = 0.4);

  private:
    QPainter& painter_;
    QRectF area_;
    double point_;
};

// The paper of the place: Letter where feet and inches are the custom, else A4.
[[nodiscard]] QPageSize LocalPaper();
// Every sheet's page: upright, with the same margins.
[[nodiscard]] QPageLayout SheetLayout(const QPageSize& paper);

[[nodiscard]] inline QString SheetText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The project's station limits as a sheet names them: "Sta. 10+00 to 42+50"
// as typed, "?" for one not typed; in SI a limit that reads as a station is
// shown as km+m.
[[nodiscard]] QString StationLimits(const std::string& from, const std::string& to,
                                    UnitSystem units);

}  // namespace tessary::ui
