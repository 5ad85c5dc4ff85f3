/*
 * Converts text between UTF-8 and the Windows-1252 code page. Both directions pass over runs of
 * ASCII with AsciiRunEnd and handle the other characters one by one: DecodeUtf8 and FromUnicode
 * lead to the code page, ToUnicode and AppendUtf8 lead back. WalkAsCp1252 holds the rule for
 * replacing a character by "?", so that converting and measuring agree on length and loss. The two
 * functions that look for a position run their own loops and stop at the first character they
 * cannot accept.
 */
#include "files/cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace tessary {

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return kHighControlBlock[byte - 0x80];
    }
    return byte;
}

// Three bytes are enough, since the highest character ToUnicode gives is U+2122. The ranges must
// match those of AppendUtf8, or the size reserved in Cp1252ToUtf8 would be off.
constexpr std::size_t Utf8Length(char32_t c) {
    if (c < 0x80) {
        return 1;
    }
    return c < 0x800 ? 2 : 3;
}

std::optional<unsigned char> FromUnicode(char32_t c) {
    // Outside 0x80 to 0x9F a byte equals its code point; the rest is looked up. U+20AC stands
    // first in the table and gives 0x80, U+0081 gives 0x81, and U+0080 is not in the table and has
    // no byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (std::size_t i = 0; i < kHighControlBlock.size(); ++i) {
        if (kHighControlBlock[i] == c) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

struct Decoded {
    char32_t c;
    std::size_t length;
};

// One well-formed UTF-8 sequence at the start of `s`: no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
std::optional<Decoded> DecodeUtf8(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Reads the first byte unchecked, so `s` must not be empty; the callers stop at the end of the
    // text before they call.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    // The lead bytes 0xC0 and 0xC1 could only begin overlong forms, and those from 0xF5 up only
    // values beyond U+10FFFF. A stray continuation byte falls through to the refusal as well.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // A text cut off inside a character ends here, before the loop reads past its end.
    if (s.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (byte(i) & 0x3Fu);
    }
    // The lead byte alone lets some bad forms through: E0 80 80 is overlong, ED A0 80 is the
    // surrogate U+D800 and F4 90 80 80 is U+110000.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{c, length};
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

// End of the run of ASCII bytes that starts at `from`. Eight bytes at a time:
// project files are nearly all ASCII, and this scan is most of their reading
// and writing.
std::size_t AsciiRunEnd(std::string_view s, std::size_t from) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    while (from + sizeof(std::uint64_t) <= s.size()) {
        std::uint64_t word = 0;
        // Copied rather than read through a cast pointer, because `from` need not be aligned. The
        // mask is the same for each byte, so the byte order does not matter.
        std::memcpy(&word, s.data() + from, sizeof word);
        if ((word & kHighBits) != 0) {
            // The word holds a byte that is not ASCII; the loop below finds which one, and also
            // scans a tail shorter than a word.
            break;
        }
        from += sizeof word;
    }
    while (from < s.size() && IsAscii(s[from])) {
        ++from;
    }
    return from;
}

// Walks a UTF-8 text as the code page sees it: runs of ASCII bytes, then one
// code-page character (or "?") for each other character or invalid byte.
// False when a character became "?".
template <typename AsciiRun, typename Character>
bool WalkAsCp1252(std::string_view utf8, AsciiRun&& ascii, Character&& character) {
    bool lossless = true;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t runEnd = AsciiRunEnd(utf8, i);
        ascii(utf8.substr(i, runEnd - i));
        i = runEnd;
        if (i == utf8.size()) {
            break;
        }
        const std::optional<Decoded> decoded = DecodeUtf8(utf8.substr(i));
        const std::optional<unsigned char> byte =
            decoded ? FromUnicode(decoded->c) : std::optional<unsigned char>();
        // A "?" that stands in the text itself passes in an ASCII run and does not count as a
        // loss.
        lossless = lossless && byte.has_value();
        character(static_cast<char>(byte.value_or('?')));
        i += decoded ? decoded->length : 1;
    }
    return lossless;
}

}  // namespace

bool AppendUtf8AsCp1252(std::string& out, std::string_view utf8) {
    return WalkAsCp1252(
        utf8, [&out](std::string_view run) { out.append(run); }, [&out](char c) { out += c; });
}

Cp1252Measure MeasureAsCp1252(std::string_view utf8) {
    std::size_t length = 0;
    const bool lossless = WalkAsCp1252(
        utf8, [&length](std::string_view run) { length += run.size(); },
        [&length](char) { ++length; });
    return {length, lossless};
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    // Each byte written uses up at least one byte of the text, so the text's size is enough.
    out.reserve(utf8.size());
    AppendUtf8AsCp1252(out, utf8);
    return out;
}

std::optional<std::size_t> FirstCharacterOutsideCp1252(std::string_view utf8) {
    std::size_t i = 0;
    while ((i = AsciiRunEnd(utf8, i)) < utf8.size()) {
        const std::optional<Decoded> decoded = DecodeUtf8(utf8.substr(i));
        // Stops at a malformed byte as well as at a character the code page lacks; the result is a
        // byte offset, not a count of characters.
        if (!decoded || !FromUnicode(decoded->c)) {
            return i;
        }
        i += decoded->length;
    }
    return std::nullopt;
}

std::string KeptByCp1252(std::string_view utf8) {
    // The round trip shows what a text would read as after being stored in the code page, each
    // lost character as "?".
    return Cp1252ToUtf8(Utf8ToCp1252(utf8));
}

std::size_t WellFormedUtf8Length(std::string_view text) {
    std::size_t i = 0;
    while ((i = AsciiRunEnd(text, i)) < text.size()) {
        const std::optional<Decoded> decoded = DecodeUtf8(text.substr(i));
        if (!decoded) {
            // What is returned is the length of the well-formed start, so a character cut off at
            // the end is left out whole.
            break;
        }
        i += decoded->length;
    }
    return i;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::size_t i = AsciiRunEnd(cp1252, 0);
    if (i == cp1252.size()) {
        return std::string(cp1252);
    }
    // Sized exactly first, so that a long text is allocated once.
    std::size_t length = i;
    for (std::size_t j = i; j < cp1252.size(); ++j) {
        length += Utf8Length(ToUnicode(static_cast<unsigned char>(cp1252[j])));
    }
    std::string out;
    out.reserve(length);
    out.append(cp1252.substr(0, i));
    while (i < cp1252.size()) {
        const std::size_t runEnd = AsciiRunEnd(cp1252, i);
        out.append(cp1252.substr(i, runEnd - i));
        i = runEnd;
        if (i < cp1252.size()) {
            // No byte fails in this direction: an undefined one such as 0x81 becomes U+0081, which
            // FromUnicode turns back into the same byte.
            AppendUtf8(out, ToUnicode(static_cast<unsigned char>(cp1252[i])));
            ++i;
        }
    }
    return out;
}

}  // namespace tessary
