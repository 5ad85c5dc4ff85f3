#pragma once

#include <string>
#include <vector>

class QFont;
class QPagedPaintDevice;

namespace tessary::ui {

// The report's face on screen and paper: a fixed-pitch font of 10 points.
[[nodiscard]] QFont ReportFont();

// Paints texts as one job on the device's sheets, each text from a new sheet.
// The font shrinks below 10 points only as far as a full report page (120
// columns, 51 lines) needs to fit one sheet. False when the device fails.
bool PaintSheets(QPagedPaintDevice& device, const std::vector<std::string>& texts);

}  // namespace tessary::ui
