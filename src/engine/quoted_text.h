#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessary {

// A text as a message quotes it, in double quotes: cut short after 40 bytes
// with "...", never inside a UTF-8 character, so that a long cell or field
// does not fill the message.
inline std::string QuotedText(std::string_view text) {
    constexpr std::size_t kQuotedBytes = 40;
    if (text.size() <= kQuotedBytes) {
        return "\"" + std::string(text) + "\"";
    }
    std::size_t cut = kQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "\"" + std::string(text.substr(0, cut)) + "...\"";
}

}  // namespace tessary
