#pragma once

#include <string>
#include <vector>

namespace tessary::ui {

// Tabs reach the next multiple of this column, in the preview as on paper.
inline constexpr int kTabColumns = 8;

// How much fixed-pitch text one printed page holds, or a text takes.
struct TextSize {
    int columns = 1;
    int lines = 1;
};

// The lines of one printed page, tabs expanded, none wider than the page.
using TextPage = std::vector<std::string>;

// Lays out texts (UTF-8, CR LF or LF between lines) for one print job: each
// text starts on a new page and runs on to further pages when it is longer
// than one; a line wider than the page wraps, at a space where it can.
[[nodiscard]] std::vector<TextPage> LayOutTextPages(const std::vector<std::string>& texts,
                                                    TextSize size);

// What a text takes unwrapped: its widest line, tabs expanded, and its lines.
[[nodiscard]] TextSize TextExtent(const std::string& text);

}  // namespace tessary::ui
