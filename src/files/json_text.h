#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tessary {

// Appends `utf8` as a JSON string: in double quotes, with the quote, the
// backslash and the control characters escaped ("\r\n" for a line end) and
// every other byte as it is. The text must be well-formed UTF-8. True when
// every byte was ASCII.
bool AppendJsonString(std::string& out, std::string_view utf8);

// Appends the text of a JSON string's contents (between its quotes) with its
// escapes undone, a "\u" escape as UTF-8. False, with `out` as far as it
// came, at an escape that JSON does not allow: an unknown one, a "\u"
// without four hex digits, a surrogate that is not one of a pair.
bool AppendJsonUnescaped(std::string& out, std::string_view json);

// Whether every byte is ASCII; inline, as the reader asks it of every text.
[[nodiscard]] inline bool IsAscii(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= bytes.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        high |= word;
    }
    for (; i < bytes.size(); ++i) {
        high |= static_cast<unsigned char>(bytes[i]);
    }
    return (high & kHighBits) == 0;
}

// The shortest JSON number that reads back as the same value: "0.8595",
// "42", "1e+300"; zero without a sign. The value must be finite.
[[nodiscard]] std::string JsonNumberText(double value);

}  // namespace tessary
