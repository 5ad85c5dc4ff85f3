#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

// Project files are Windows-1252 text; the program holds UTF-8.

// A character the code page lacks, and every byte of invalid UTF-8, becomes
// "?". U+0081, U+008D, U+008F, U+0090 and U+009D become the undefined bytes of
// the same value, so that any file text survives a read and a write.
[[nodiscard]] std::string Utf8ToCp1252(std::string_view utf8);
// False when a character became "?".
bool AppendUtf8AsCp1252(std::string& out, std::string_view utf8);

// What a text becomes in the code page: its length in bytes, and whether every
// character is kept (nothing became "?").
struct Cp1252Measure {
    std::size_t length = 0;
    bool lossless = true;

    friend bool operator==(const Cp1252Measure&, const Cp1252Measure&) = default;
};
[[nodiscard]] Cp1252Measure MeasureAsCp1252(std::string_view utf8);

// Where the first character that the code page lacks starts in a UTF-8
// text (a byte of invalid UTF-8 counts as one); none when the code page
// holds every character.
[[nodiscard]] std::optional<std::size_t> FirstCharacterOutsideCp1252(std::string_view utf8);

// The text as the code page keeps it, in UTF-8: each character it lacks, and
// each byte of invalid UTF-8, as "?".
[[nodiscard]] std::string KeptByCp1252(std::string_view utf8);

// Total: every byte has a character; the undefined bytes 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D become the control characters of the same value.
[[nodiscard]] std::string Cp1252ToUtf8(std::string_view cp1252);

// How far `text` is well-formed UTF-8: no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
[[nodiscard]] std::size_t WellFormedUtf8Length(std::string_view text);

}  // namespace tessary
