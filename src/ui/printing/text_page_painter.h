#pragma once

#include <QFont>
#include <QPainter>
#include <string>
#include <vector>

#include "ui/printing/print_device.h"
#include "ui/printing/text_pages.h"

class QPagedPaintDevice;

namespace tessary::ui {

// The report's face on screen and paper: a fixed-pitch font of 10 points.
[[nodiscard]] QFont ReportFont();

// Paints texts on a device's pages, one text at a time: each from a new
// page, running on to further pages when it is longer than one. The font
// shrinks below 10 points only as far as a full report page (120 columns,
// 51 lines) needs to fit one printed page; with PageFit::OnePage a text that is
// longer or wider still (a long description) gets a smaller font of its own,
// so that it stays on one page.
class TextPagePainter {
  public:
    TextPagePainter(QPagedPaintDevice& device, std::vector<std::string> texts,
                    PageFit fit = PageFit::RunOn);

    // False when the device cannot be painted on.
    bool begin();
    [[nodiscard]] int textCount() const { return static_cast<int>(texts_.size()); }
    [[nodiscard]] int textsDone() const { return done_; }
    // False when the device fails.
    bool paintNextText();
    // Ends the painting; false when the device failed.
    bool end();

  private:
    // The font, its lines and what a page holds in it.
    struct PageGrid {
        QFont font;
        double lineSpacing = 0;
        double ascent = 0;
        TextSize size;
    };
    [[nodiscard]] PageGrid gridOf(const QFont& font);
    // False when the device fails.
    [[nodiscard]] bool paintPages(const std::vector<TextPage>& pages, const PageGrid& grid);

    QPagedPaintDevice& device_;
    std::vector<std::string> texts_;
    PageFit fit_;
    QPainter painter_;
    PageGrid grid_;
    int done_ = 0;
    bool anyPage_ = false;
};

}  // namespace tessary::ui
