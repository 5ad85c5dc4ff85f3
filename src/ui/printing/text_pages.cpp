/*
 * Breaks texts into printed pages of fixed-pitch lines. Each text is split at its line ends, its
 * tabs become spaces, lines that are too wide are wrapped, and the pieces fill pages in order.
 * Widths count UTF-8 characters, not bytes. TextExtent uses the same splitting and tab rules but
 * does not wrap, so its result can be compared with a page's size.
 */
#include "ui/printing/text_pages.h"

#include <algorithm>
#include <string_view>

namespace tessary::ui {
namespace {

// UTF-8 continuation bytes have the top bits 10. In the pair C3 A9, C3 starts a character and A9
// does not.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

// Splits a text into its lines; a line end after the last line ends it and
// starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // "a\n\nb\n" gives "a", "" and "b"; an empty text gives no lines. The views point into the
    // caller's text, which must outlive them.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

struct CharacterLine {
    std::string text;
    std::vector<size_t> starts;  // byte offset of each character
};

CharacterLine ExpandTabs(std::string_view line) {
    CharacterLine out;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '\t') {
            // Runs at least once, so a tab at column 8 moves on to 16; after "ab" it adds six
            // spaces.
            do {
                out.starts.push_back(out.text.size());
                out.text.push_back(' ');
            } while (out.starts.size() % kTabColumns != 0);
            continue;
        }
        if (StartsCharacter(line[at])) {
            out.starts.push_back(out.text.size());
        }
        out.text.push_back(line[at]);
    }
    return out;
}

void AppendWrapped(std::string_view raw, int columns, std::vector<std::string>& out) {
    const CharacterLine line = ExpandTabs(raw);
    const auto width = static_cast<size_t>(columns);
    size_t first = 0;  // character index where the rest of the line starts
    const size_t count = line.starts.size();
    auto byteAt = [&](size_t character) {
        return character < count ? line.starts[character] : line.text.size();
    };
    // With width 10, "hello world again" becomes "hello", "world" and "again". cut stays below
    // count, so first cannot pass count and the unsigned subtraction cannot wrap.
    while (count - first > width) {
        size_t cut = first + width;  // first character of the next piece
        size_t resume = cut;
        // Starts at cut itself, so a word that ends exactly at the width stays whole. Stopping
        // above first keeps each piece non-empty; without a space the line is cut at the full
        // width. The space at the break is dropped.
        for (size_t space = cut; space > first; --space) {
            if (line.text[byteAt(space)] == ' ') {
                cut = space;
                resume = space + 1;
                break;
            }
        }
        out.emplace_back(line.text.substr(byteAt(first), byteAt(cut) - byteAt(first)));
        first = resume;
    }
    out.emplace_back(line.text.substr(byteAt(first)));
}

}  // namespace

TextSize TextExtent(const std::string& text) {
    TextSize extent{0, 0};
    for (const std::string_view line : SplitLines(text)) {
        extent.columns = std::max(extent.columns, static_cast<int>(ExpandTabs(line).starts.size()));
        ++extent.lines;
    }
    return extent;
}

std::vector<TextPage> LayOutTextPages(const std::vector<std::string>& texts, TextSize size) {
    // At least one column, as a width of 0 would never move first forward and the wrapping would
    // not end.
    const int columns = std::max(1, size.columns);
    const auto linesPerPage = static_cast<size_t>(std::max(1, size.lines));
    std::vector<TextPage> pages;
    for (const std::string& text : texts) {
        std::vector<std::string> lines;
        for (const std::string_view line : SplitLines(text)) {
            AppendWrapped(line, columns, lines);
        }
        // Opened before any line is placed, so an empty text still takes a page.
        pages.emplace_back();
        for (std::string& line : lines) {
            // A page is added only when another line needs it: with 51 lines to a page, 51 lines
            // leave no blank page behind and 52 take two.
            if (pages.back().size() == linesPerPage) {
                pages.emplace_back();
            }
            pages.back().push_back(std::move(line));
        }
    }
    return pages;
}

}  // namespace tessary::ui
