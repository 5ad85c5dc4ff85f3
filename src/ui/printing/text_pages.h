#pragma once

#include <string>
#include <vector>

namespace tessary::ui {

// Tabs reach the next multiple of this column, in the preview as on paper.
inline constexpr int kTabColumns = 8;

// How much fixed-pitch text one printed sheet holds.
struct SheetSize {
    int columns = 1;
    int lines = 1;
};

// The lines of one printed sheet, tabs expanded, none wider than the sheet.
using Sheet = std::vector<std::string>;

// Lays out texts (UTF-8, CR LF or LF between lines) for one print job: each
// text starts on a new sheet and runs on to further sheets when it is longer
// than one; a line wider than the sheet wraps, at a space where it can.
[[nodiscard]] std::vector<Sheet> LayOutSheets(const std::vector<std::string>& texts,
                                              SheetSize size);

// What a text takes unwrapped: its widest line, tabs expanded, and its lines.
[[nodiscard]] SheetSize TextExtent(const std::string& text);

}  // namespace tessary::ui
