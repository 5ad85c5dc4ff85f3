#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

// The text without the blanks (spaces, tabs) at either end, as every field
// is read.
std::string_view TrimBlanks(std::string_view text);

// Whether a field's text is `entry` of a list, letter case and the blanks
// around it aside, as a designer types a code.
bool TypedAs(std::string_view text, std::string_view entry);

// The value of a field's text when it is a number: blanks around it, an
// optional sign, digits with at most one decimal point, an optional exponent.
// The decimal separator is always a period, whatever the locale. A number too
// large for a double comes back infinite; callers decide what that means.
std::optional<double> ParseNumber(std::string_view text);

// The shortest text that reads back as the same double: "0.1", "1e+308".
std::string ShortestNumberText(double value);

// The same written into a caller's buffer, for a writer of many numbers.
using ShortestNumberBuffer = std::array<char, 32>;
std::string_view ShortestNumberText(ShortestNumberBuffer& buffer, double value);

// Fixed formats of the design run ("###0.000", "###0.00", "###0.0",
// "###0.0000", "0.0"): at least one digit before the point, exactly
// `decimals` after it, no grouping; rounded half away from zero on the
// value's shortest round-trip decimal form; no minus sign on a zero.
std::string FormatFixed(double value, int decimals);

// A fixed format's text with the value it reads as, known without reading
// it: what a stored result keeps.
struct FixedNumber {
    std::string text;
    double value = 0;  // ParseNumber(text), to the last bit
};
FixedNumber FormatFixedNumber(double value, int decimals);

// The same format applied to a field's text: a text that is not a finite
// number comes back unchanged.
std::string FormatFixedText(std::string_view text, int decimals);

// Decimals of the formats the design run uses.
inline constexpr int kRoughnessDecimals = 3;  // "###0.000": n, D50
inline constexpr int kVelocityDecimals = 2;   // "###0.00": v, da, q
inline constexpr int kDepthDecimals = 1;      // "###0.0" and "0.0": Dn, Dp, ei
inline constexpr int kSlopeDecimals = 4;      // "###0.0000": s

}  // namespace tessary
