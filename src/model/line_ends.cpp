/*
 * Converts line ends between CR LF and LF; WithLf cuts its text with SplitLines, so a lone CR or
 * LF passes through it unchanged.
 */
#include "model/line_ends.h"

namespace tessary {

std::string WithCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            result += kLineEnd;
            // Takes the LF along with its CR, so that "a\r\nb" keeps one line end and does not
            // gain a second.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string WithLf(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool first = true;
    for (const std::string_view line : SplitLines(text)) {
        if (!first) {
            result += '\n';
        }
        result += line;
        first = false;
    }
    return result;
}

// The lines are views into the text and are valid only while its characters live. An empty text
// gives one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(kLineEnd, start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + kLineEnd.size();
    }
}

}  // namespace tessary
