#include "engine/number_text.h"

#include <locale.h>
#include <charconv>
#include <cmath>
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

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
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

// strtod in the "C" locale, so that a window toolkit setting LC_NUMERIC to a
// comma locale cannot change how a field reads.
double ParseInCLocale(const std::string& text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (!IsNumberGrammar(trimmed)) {
        return std::nullopt;
    }
    return ParseInCLocale(std::string(trimmed));
}

std::string FormatFixed(double value, int decimals) {
    // Shortest round-trip form, d.ddde±x: its digits are the decimal the
    // designer sees, so 2.675 rounds to 2.68 as it would on paper.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific);
    (void)ec;
    const std::string_view form(buffer, static_cast<size_t>(end - buffer));
    const size_t ePos = form.find('e');
    std::string digits;
    for (const char c : form.substr(0, ePos)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    std::from_chars(form.data() + ePos + 1 + (form[ePos + 1] == '+' ? 1 : 0),
                    form.data() + form.size(), exponent);

    // Value = 0.d1d2d3... x 10^(exponent + 1). Keep the digits down to the last decimal,
    // behind a leading '0' that takes a carry; at least decimals + 1 digits are kept so
    // that the integer part has a digit.
    const int keep = exponent + 1 + decimals;
    const size_t width = static_cast<size_t>(std::max(keep, decimals + 1));
    std::string kept(width + 1, '0');
    const size_t pad = width - static_cast<size_t>(std::max(keep, 0));
    for (size_t i = 0; keep > 0 && i < static_cast<size_t>(keep) && i < digits.size(); ++i) {
        kept[1 + pad + i] = digits[i];
    }
    if (keep >= 0 && static_cast<size_t>(keep) < digits.size() &&
        digits[static_cast<size_t>(keep)] >= '5') {
        size_t i = kept.size() - 1;
        while (kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        ++kept[i];
    }
    if (kept[0] == '0') {
        kept.erase(0, 1);
    }
    const size_t integerDigits = kept.size() - static_cast<size_t>(decimals);
    std::string out;
    const bool isZero = kept.find_first_not_of('0') == std::string::npos;
    if (std::signbit(value) && !isZero) {
        out += '-';
    }
    out.append(kept, 0, integerDigits);
    if (decimals > 0) {
        out += '.';
        out.append(kept, integerDigits, std::string::npos);
    }
    return out;
}

std::string FormatFixedText(std::string_view text, int decimals) {
    const std::optional<double> value = ParseNumber(text);
    if (!value || !std::isfinite(*value)) {
        return std::string(text);
    }
    return FormatFixed(*value, decimals);
}

}  // namespace tessary
