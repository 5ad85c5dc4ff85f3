#pragma once

#include <QFont>
#include <QPainter>
#include <string>
#include <vector>

#include "ui/printing/print_device.h"
#include "ui/printing/sheet_layout.h"

class QPagedPaintDevice;

namespace tessary::ui {

// The report's face on screen and paper: a fixed-pitch font of 10 points.
[[nodiscard]] QFont ReportFont();

// Paints texts on a device's sheets, one text at a time: each from a new
// sheet, running on to further sheets when it is longer than one. The font
// shrinks below 10 points only as far as a full report page (120 columns,
// 51 lines) needs to fit one sheet; with SheetFit::OneSheet a text that is
// longer or wider still (a long description) gets a smaller font of its own,
// so that it stays on one sheet.
class SheetPainter {
  public:
    SheetPainter(QPagedPaintDevice& device, std::vector<std::string> texts,
                 SheetFit fit = SheetFit::RunOn);

    // False when the device cannot be painted on.
    bool begin();
    [[nodiscard]] int textCount() const { return static_cast<int>(texts_.size()); }
    [[nodiscard]] int textsDone() const { return done_; }
    // False when the device fails.
    bool paintNextText();
    // Ends the painting; false when the device failed.
    bool end();

  private:
    // The font, its lines and what a sheet holds in it.
    struct SheetGrid {
        QFont font;
        double lineSpacing = 0;
        double ascent = 0;
        SheetSize size;
    };
    [[nodiscard]] SheetGrid gridOf(const QFont& font);
    // False when the device fails.
    [[nodiscard]] bool paintSheets(const std::vector<Sheet>& sheets, const SheetGrid& grid);

    QPagedPaintDevice& device_;
    std::vector<std::string> texts_;
    SheetFit fit_;
    QPainter painter_;
    SheetGrid grid_;
    int done_ = 0;
    bool anySheet_ = false;
};

}  // namespace tessary::ui
