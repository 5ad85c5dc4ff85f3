#include "files/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tessary {
namespace {

constexpr bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

// Whether any of the eight bytes is below 0x20, a quote or a backslash:
// the texts are long runs that need none, copied eight bytes at a time.
constexpr bool AnyNeedsEscape(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const auto hasZeroByte = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighBits) != 0; };
    // Bytes below 0x20; a byte of 0x80 or more never counts as one.
    const bool control = ((word - kOnes * 0x20) & ~word & kHighBits) != 0;
    return control || hasZeroByte(word ^ (kOnes * '"')) || hasZeroByte(word ^ (kOnes * '\\'));
}

std::size_t PlainRunEnd(std::string_view s, std::size_t from) {
    while (from + sizeof(std::uint64_t) <= s.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, s.data() + from, sizeof word);
        if (AnyNeedsEscape(word)) {
            break;
        }
        from += sizeof word;
    }
    while (from < s.size() && !NeedsEscape(static_cast<unsigned char>(s[from]))) {
        ++from;
    }
    return from;
}

void AppendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\t':
            out += "\\t";
            return;
        default: {
            constexpr std::string_view kHex = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t runEnd = PlainRunEnd(utf8, i);
        out.append(utf8.substr(i, runEnd - i));
        if (runEnd == utf8.size()) {
            break;
        }
        AppendEscaped(out, static_cast<unsigned char>(utf8[runEnd]));
        i = runEnd + 1;
    }
    out += '"';
}

std::string JsonNumberText(double value) {
    if (value == 0) {
        return "0";
    }
    std::array<char, 32> text{};
    // Whole numbers a double holds exactly are written as such; any other
    // value in the shortest form, with an exponent once the digits would
    // pass what a whole number of 64 bits holds, which a reader may refuse.
    constexpr double kExactWhole = 9007199254740992.0;  // 2^53
    const bool whole = std::fabs(value) < kExactWhole && value == std::floor(value);
    const std::to_chars_result written =
        whole ? std::to_chars(text.data(), text.data() + text.size(),
                              static_cast<std::int64_t>(value))
        : std::fabs(value) < kExactWhole
            ? std::to_chars(text.data(), text.data() + text.size(), value)
            : std::to_chars(text.data(), text.data() + text.size(), value,
                            std::chars_format::scientific);
    return std::string(text.data(), written.ptr);
}

}  // namespace tessary
