/*
 * Turns station texts into feet and feet into station texts. A text is tried as a plain number
 * first and split at its plus sign only if that fails, and both readings pass the same range test.
 * Writing rounds to two decimals before it splits off the hundreds.
 */
#include "model/station.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/number_text.h"

namespace tessary {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t LeadingDigits(std::string_view text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    return count;
}

// "H+F": read as the one decimal number H followed by F's two whole digits,
// so that 341+63.10 is exactly the double nearest 34163.1.
std::optional<double> ParseHundredsPlusFeet(std::string_view text) {
    const std::size_t hundredsDigits = LeadingDigits(text);
    if (hundredsDigits == 0 || hundredsDigits == text.size() || text[hundredsDigits] != '+') {
        return std::nullopt;
    }
    const std::string_view feet = text.substr(hundredsDigits + 1);
    const std::size_t wholeFeetDigits = LeadingDigits(feet);
    // One or two whole digits keep the feet below 100, so "3+125" is refused.
    if (wholeFeetDigits == 0 || wholeFeetDigits > 2) {
        return std::nullopt;
    }
    std::string_view decimals = feet.substr(wholeFeetDigits);
    if (!decimals.empty()) {
        if (decimals.front() != '.' || LeadingDigits(decimals.substr(1)) != decimals.size() - 1) {
            return std::nullopt;
        }
    }
    // Most stations are short enough to be put together on the stack.
    const std::size_t length = hundredsDigits + (wholeFeetDigits == 1 ? 1 : 0) + feet.size();
    std::array<char, 32> shortNumber{};
    std::string longNumber;
    char* number = shortNumber.data();
    // The buffer must hold every digit before the copies below, which check no bounds.
    if (length > shortNumber.size()) {
        longNumber.resize(length);
        number = longNumber.data();
    }
    char* end =
        std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(hundredsDigits), number);
    // A single feet digit needs its leading zero: "12+5.5" becomes "1205.5", where plain joining
    // would give 125.5.
    if (wholeFeetDigits == 1) {
        *end++ = '0';
    }
    end = std::copy(feet.begin(), feet.end(), end);
    return ParseNumber(std::string_view(number, static_cast<std::size_t>(end - number)));
}

// A NaN fails the comparison in OnARoad, so it too gives none.
std::optional<double> FeetOnARoad(std::optional<double> feet) {
    if (!feet || !OnARoad(*feet)) {
        return std::nullopt;
    }
    return feet;
}

}  // namespace

std::optional<double> StationOf(std::string_view text, const std::optional<double>& number) {
    // A number out of range ends here as none; it is not tried again as hundreds plus feet.
    if (number) {
        return FeetOnARoad(number);
    }
    return FeetOnARoad(ParseHundredsPlusFeet(TrimBlanks(text)));
}

std::optional<double> ParseStation(std::string_view text) {
    return StationOf(text, ParseNumber(text));
}

std::string StationText(double feet) {
    // Rounding comes before the split so that a carry reaches the hundreds: 99.996 becomes
    // "100.00" and then "1+00.00", not "0+100.00".
    const std::string fixed = FormatFixed(std::fabs(feet), 2);
    const std::size_t point = fixed.find('.');
    const std::string_view whole = std::string_view(fixed).substr(0, point);
    // A small negative that rounds to zero, such as -0.001, gets no minus sign.
    std::string text = feet < 0 && fixed != "0.00" ? "-" : "";
    // Below 100 ft both the hundreds and a missing tens digit are filled in: 5 gives "0+05.00".
    if (whole.size() <= 2) {
        text += '0';
        text += '+';
        if (whole.size() == 1) {
            text += '0';
        }
        text += whole;
    } else {
        text += whole.substr(0, whole.size() - 2);
        text += '+';
        text += whole.substr(whole.size() - 2);
    }
    text += std::string_view(fixed).substr(point);
    return text;
}

}  // namespace tessary
