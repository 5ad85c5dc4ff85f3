#include "model/number_text.h"

#include <locale.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tessary {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks the grammar: sign? (digits [. digits?] | . digits) ([eE] sign? digits)?
bool IsNumberGrammar(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            ++i;
        }
        size_t exponentDigits = 0;
        while (i < t.size() && IsDigit(t[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return i == t.size();
}

constexpr int kExactDigits = 15;  // 10^15 < 2^53: every such whole number is a double

constexpr std::array<double, kExactDigits + 1> kExactPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Digits with at most one decimal point among them, 15 digits at most ("12",
// "0.0067", "341.5"), as most texts a project holds are. Exact: the digits as
// a whole number and the power of ten are both doubles without rounding, so
// their quotient is the correctly rounded value of the decimal.
std::optional<double> ReadPlainDecimal(std::string_view text) {
    std::uint64_t whole = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (IsDigit(c)) {
            if (++digits > kExactDigits) {
                return std::nullopt;
            }
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            decimals += point ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return static_cast<double>(whole) / kExactPowersOfTen[static_cast<std::size_t>(decimals)];
}

// strtod in the "C" locale, so that a window toolkit setting LC_NUMERIC to a
// comma locale cannot change how a field reads.
double ParseInCLocale(const std::string& text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool TypedAs(std::string_view text, std::string_view entry) {
    const std::string_view typed = TrimBlanks(text);
    return std::equal(typed.begin(), typed.end(), entry.begin(), entry.end(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) ==
               std::toupper(static_cast<unsigned char>(b));
    });
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (const std::optional<double> plain = ReadPlainDecimal(trimmed)) {
        return plain;
    }
    if (!IsNumberGrammar(trimmed)) {
        return std::nullopt;
    }
    // from_chars is locale-free and quick, but takes no '+' and leaves values
    // beyond a double's range to strtod, which gives them as infinity or zero.
    const std::string_view unsigned_ = trimmed.front() == '+' ? trimmed.substr(1) : trimmed;
    double value = 0;
    const auto [end, ec] =
        std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), value);
    if (ec == std::errc() && end == unsigned_.data() + unsigned_.size()) {
        return value;
    }
    return ParseInCLocale(std::string(trimmed));
}

namespace {

std::string FormatFromShortestForm(double value, int decimals) {
    // Shortest round-trip form, d.ddde±x: its digits are the decimal the
    // designer sees, so 2.675 rounds to 2.68 as it would on paper.
    char form[64];
    const auto [formEnd, ec] =
        std::to_chars(form, form + sizeof form, std::fabs(value), std::chars_format::scientific);
    (void)ec;
    char digits[24];
    int digitCount = 0;
    const char* p = form;
    for (; p != formEnd && *p != 'e'; ++p) {
        if (*p != '.')
            digits[digitCount++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), formEnd, exponent);

    // Value = 0.d1d2d3... x 10^(exponent + 1). Keep the digits down to the last
    // decimal, behind a leading '0' that takes a carry; at least decimals + 1
    // digits so that the integer part has one.
    const int keep = exponent + 1 + decimals;
    const int width = std::max(keep, decimals + 1);
    char kept[400];
    std::fill(kept, kept + width + 1, '0');
    const int pad = width - std::max(keep, 0);
    for (int i = 0; i < keep && i < digitCount; ++i) {
        kept[1 + pad + i] = digits[i];
    }
    if (keep >= 0 && keep < digitCount && digits[keep] >= '5') {
        int i = width;
        while (kept[i] == '9') {
            kept[i--] = '0';
        }
        ++kept[i];
    }
    const char* first = kept[0] == '0' ? kept + 1 : kept;
    const char* last = kept + width + 1;
    const char* point = last - decimals;

    std::string out;
    out.reserve(static_cast<size_t>(last - first) + 2);
    if (std::signbit(value) && std::find_if(first, last, [](char c) { return c != '0'; }) != last) {
        out += '-';
    }
    out.append(first, point);
    if (decimals > 0) {
        out += '.';
        out.append(point, last);
    }
    return out;
}

}  // namespace

FixedNumber FormatFixedNumber(double value, int decimals) {
    // Quick path: scale, and round the product by its fraction. The product
    // is correctly rounded, so it lies on the same side of a half as the
    // exact scaled value, and so does the shortest form; only near a half
    // (where the shortest form may be the half itself) is that form needed.
    static constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const auto shortest = [&] {
        std::string text = FormatFromShortestForm(value, decimals);
        const double read = *ParseNumber(text);
        return FixedNumber{std::move(text), read};
    };
    const double magnitude = std::fabs(value);
    if (decimals < 0 || decimals > 6 || !(magnitude < 1e15)) {
        return shortest();
    }
    const double scaled = magnitude * kPowersOfTen[decimals];
    if (!(scaled < 1e15)) {
        return shortest();
    }
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= 1e-14 * std::fmax(1.0, scaled)) {
        return shortest();
    }
    const auto kept = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    const bool negative = std::signbit(value) && kept != 0;
    // The digits and their power of ten are both exact doubles, so their
    // quotient is the correctly rounded value of the text, as reading it gives.
    const double read = static_cast<double>(kept) / kPowersOfTen[decimals];

    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, kept);
    (void)ec;
    const int count = static_cast<int>(end - digits);
    // Laid out whole before it becomes a string: a sign, at most 16 digits
    // and a point, or "0." and at most 6 decimals.
    char text[32];
    char* out = text;
    if (negative) {
        *out++ = '-';
    }
    if (count <= decimals) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, decimals - count, '0');
        out = std::copy(digits, end, out);
    } else {
        out = std::copy(digits, end - decimals, out);
        if (decimals > 0) {
            *out++ = '.';
            out = std::copy(end - decimals, end, out);
        }
    }
    return FixedNumber{std::string(text, out), negative ? -read : read};
}

std::string FormatFixed(double value, int decimals) {
    return FormatFixedNumber(value, decimals).text;
}

std::string FormatFixedText(std::string_view text, int decimals) {
    const std::optional<double> value = ParseNumber(text);
    if (!value || !std::isfinite(*value)) {
        return std::string(text);
    }
    return FormatFixed(*value, decimals);
}

std::string ShortestNumberText(double value) {
    ShortestNumberBuffer buffer;
    return std::string(ShortestNumberText(buffer, value));
}

std::string_view ShortestNumberText(ShortestNumberBuffer& buffer, double value) {
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())};
}

}  // namespace tessary
