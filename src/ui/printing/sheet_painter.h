#pragma once

#include <QFont>
#include <QPainter>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace tessary::ui {

// The report's face on screen and paper: a fixed-pitch font of 10 points.
[[nodiscard]] QFont ReportFont();

// Paints texts on a device's sheets, one text at a time: each from a new
// sheet, running on to further sheets when it is longer than one. The font
// shrinks below 10 points only as far as a full report page (120 columns,
// 51 lines) needs to fit one sheet.
class SheetPainter {
  public:
    SheetPainter(QPagedPaintDevice& device, std::vector<std::string> texts);

    // False when the device cannot be painted on.
    bool Begin();
    [[nodiscard]] int textCount() const { return static_cast<int>(texts_.size()); }
    [[nodiscard]] int textsDone() const { return done_; }
    // False when the device fails.
    bool PaintNextText();
    // Ends the painting; false when the device failed.
    bool End();

  private:
    QPagedPaintDevice& device_;
    std::vector<std::string> texts_;
    QPainter painter_;
    double lineSpacing_ = 0;
    double ascent_ = 0;
    int columns_ = 1;
    int lines_ = 1;
    int done_ = 0;
    bool anySheet_ = false;
};

}  // namespace tessary::ui
