/*
 * Reads a field's text as a number, trying the quick reader of plain decimals first and handing
 * the text to ParseNumber when that gives none.
 */
#include "quantities/plain_decimal.h"

#include <array>
#include <cstdint>

#include "engine/number_text.h"

namespace tessary {
namespace {

constexpr int kExactDigits = 15;  // 10^15 < 2^53: every such whole number is a double

constexpr std::array<double, kExactDigits + 1> kPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

std::optional<double> ReadPlainDecimal(std::string_view text) {
    std::uint64_t whole = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            // Leading zeros count too: "0.0067" uses five digits. The limit also keeps decimals
            // within the table of powers.
            if (++digits > kExactDigits) {
                return std::nullopt;
            }
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            decimals += point ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    // Refuses an empty text and a lone point.
    if (digits == 0) {
        return std::nullopt;
    }
    // "2.1" arrives here as whole 21 with one decimal, giving 21 / 10.
    return static_cast<double>(whole) / kPowersOfTen[static_cast<std::size_t>(decimals)];
}

std::optional<double> ReadNumber(std::string_view text) {
    if (const std::optional<double> plain = ReadPlainDecimal(TrimBlanks(text))) {
        return plain;
    }
    return ParseNumber(text);
}

}  // namespace tessary
