#include "files/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace tessary {
namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

constexpr bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

constexpr bool HasZeroByte(std::uint64_t v) {
    return ((v - kOnes) & ~v & kHighBits) != 0;
}

// Whether any of the eight bytes is below 0x20, a quote or a backslash:
// the texts are long runs that need none, copied eight bytes at a time.
constexpr bool AnyNeedsEscape(std::uint64_t word) {
    // Bytes below 0x20; a byte of 0x80 or more never counts as one.
    const bool control = ((word - kOnes * 0x20) & ~word & kHighBits) != 0;
    return control || HasZeroByte(word ^ (kOnes * '"')) || HasZeroByte(word ^ (kOnes * '\\'));
}

std::uint64_t Word(std::string_view s, std::size_t at) {
    std::uint64_t word = 0;
    std::memcpy(&word, s.data() + at, sizeof word);
    return word;
}

// The end of the run of bytes from `from` that need no escape; `high`
// collects the high bits of the bytes passed.
std::size_t PlainRunEnd(std::string_view s, std::size_t from, std::uint64_t& high) {
    while (from + sizeof(std::uint64_t) <= s.size()) {
        const std::uint64_t word = Word(s, from);
        if (AnyNeedsEscape(word)) {
            break;
        }
        high |= word;
        from += sizeof word;
    }
    while (from < s.size() && !NeedsEscape(static_cast<unsigned char>(s[from]))) {
        high |= static_cast<unsigned char>(s[from]);
        ++from;
    }
    return from;
}

// The escape of one byte; a line end's CR LF as one, the most common pair.
std::size_t AppendEscape(std::string& out, std::string_view s, std::size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    switch (c) {
        case '"':
            out += "\\\"";
            return 1;
        case '\\':
            out += "\\\\";
            return 1;
        case '\r':
            if (at + 1 < s.size() && s[at + 1] == '\n') {
                out += "\\r\\n";
                return 2;
            }
            out += "\\r";
            return 1;
        case '\n':
            out += "\\n";
            return 1;
        case '\t':
            out += "\\t";
            return 1;
        default: {
            constexpr std::string_view kHex = "0123456789abcdef";
            const std::array<char, 6> escape = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            out.append(escape.data(), escape.size());
            return 1;
        }
    }
}

// The value of four hex digits, none when they are not.
std::optional<std::uint32_t> HexValue(std::string_view json, std::size_t at) {
    if (at + 4 > json.size()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = json[i];
        const std::uint32_t digit =
            c >= '0' && c <= '9'   ? static_cast<std::uint32_t>(c - '0')
            : c >= 'a' && c <= 'f' ? static_cast<std::uint32_t>(c - 'a' + 10)
            : c >= 'A' && c <= 'F' ? static_cast<std::uint32_t>(c - 'A' + 10)
                                   : 16;
        if (digit == 16) {
            return std::nullopt;
        }
        value = value << 4 | digit;
    }
    return value;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The "\u" escape at `at`, a surrogate pair as one; the length it took, none
// when it is not one JSON allows.
std::optional<std::size_t> AppendUnicodeEscape(std::string& out, std::string_view json,
                                               std::size_t at) {
    const std::optional<std::uint32_t> first = HexValue(json, at + 2);
    if (!first || (*first >= 0xDC00 && *first < 0xE000)) {
        return std::nullopt;
    }
    if (*first < 0xD800 || *first >= 0xDC00) {
        AppendUtf8(out, *first);
        return 6;
    }
    const std::optional<std::uint32_t> second =
        json.substr(at + 6, 2) == "\\u" ? HexValue(json, at + 8) : std::nullopt;
    if (!second || *second < 0xDC00 || *second >= 0xE000) {
        return std::nullopt;
    }
    AppendUtf8(out, 0x10000 + ((*first - 0xD800) << 10 | (*second - 0xDC00)));
    return 12;
}

}  // namespace

bool AppendJsonUnescaped(std::string& out, std::string_view json) {
    std::size_t i = 0;
    while (true) {
        // The texts are runs between line ends: looked through eight bytes at a time.
        std::size_t escape = i;
        while (escape + sizeof(std::uint64_t) <= json.size() &&
               !HasZeroByte(Word(json, escape) ^ (kOnes * '\\'))) {
            escape += sizeof(std::uint64_t);
        }
        while (escape < json.size() && json[escape] != '\\') {
            ++escape;
        }
        out.append(json.data() + i, escape - i);
        if (escape == json.size()) {
            return true;
        }
        if (json.substr(escape, 4) == "\\r\\n") {
            out.append("\r\n", 2);
            i = escape + 4;
            continue;
        }
        if (escape + 1 == json.size()) {
            return false;
        }
        constexpr std::string_view kEscaped = "\"\\/bfnrt";
        constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
        const char c = json[escape + 1];
        if (const std::size_t simple = kEscaped.find(c); simple != std::string_view::npos) {
            out += kMeant[simple];
            i = escape + 2;
            continue;
        }
        if (c != 'u') {
            return false;
        }
        const std::optional<std::size_t> taken = AppendUnicodeEscape(out, json, escape);
        if (!taken) {
            return false;
        }
        i = escape + *taken;
    }
}

bool AppendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    std::uint64_t high = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t runEnd = PlainRunEnd(utf8, i, high);
        out.append(utf8.data() + i, runEnd - i);
        if (runEnd == utf8.size()) {
            break;
        }
        i = runEnd + AppendEscape(out, utf8, runEnd);
    }
    out += '"';
    return (high & kHighBits) == 0;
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
