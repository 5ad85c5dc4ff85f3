/*
 * Turns figures held in U.S. customary units into display text for the chosen system. Each figure
 * is scaled first and rounded once, to a decimal count that follows from the unit's SI factor;
 * U.S. output skips the scaling. Stations take their own path, since their digits are split around
 * a plus sign.
 */
#include "model/display_units.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"
#include "model/station.h"

namespace tessary {
namespace {

// Shared by both lookups, so a word written for a system reads back as that system; matching is
// case-sensitive.
constexpr std::string_view kUsWord = "us";
constexpr std::string_view kSiWord = "si";

constexpr int kMetreDecimals = 3;        // a station's millimetres
constexpr std::size_t kMetreDigits = 3;  // "0+045.720"

}  // namespace

std::string_view UnitSystemWord(UnitSystem system) {
    return system == UnitSystem::Si ? kSiWord : kUsWord;
}

std::optional<UnitSystem> UnitSystemNamed(std::string_view word) {
    if (word == kUsWord) {
        return UnitSystem::UsCustomary;
    }
    if (word == kSiWord) {
        return UnitSystem::Si;
    }
    return std::nullopt;
}

// For 0.3048 m to the foot, -log10 is about 0.52 and rounds up to 1 extra decimal. The 1e-9 keeps
// a factor of exactly 0.1 from gaining a second one through floating-point error.
int DecimalsIn(int usDecimals, const units::Unit& unit, UnitSystem system) {
    if (system == UnitSystem::UsCustomary) {
        return usDecimals;
    }
    // A unit a tenth the size needs one more decimal for the same precision.
    const int more = static_cast<int>(std::ceil(-std::log10(unit.siPerUnit) - 1e-9));
    return std::max(0, usDecimals + more);
}

std::string FixedIn(double usValue, int usDecimals, const units::Unit& unit, UnitSystem system) {
    return FormatFixed(ValueIn(usValue, unit, system), DecimalsIn(usDecimals, unit, system));
}

std::string TextIn(std::string_view usText, const std::optional<double>& value,
                   const units::Unit& unit, UnitSystem system) {
    if (system == UnitSystem::UsCustomary || !value || !std::isfinite(*value)) {
        return std::string(usText);
    }
    // Trailing blanks would otherwise count as decimals.
    const std::string_view text = TrimBlanks(usText);
    const std::size_t point = text.find('.');
    const std::size_t end = text.find_first_of("eE");
    // An exponent's digits are left out: "1.5e3" has one decimal.
    const std::size_t digits = point == std::string_view::npos ? 0
                               : end == std::string_view::npos ? text.size() - point - 1
                                                               : end - point - 1;
    return FixedIn(*value, static_cast<int>(digits), unit, system);
}

std::string StationIn(double feet, UnitSystem system) {
    if (system == UnitSystem::UsCustomary) {
        return StationText(feet);
    }
    const double metres = ValueIn(feet, units::kStationFeet, system);
    // Rounded once, so that 999.9996 m is "1+000.000", never "0+1000.000".
    const std::string fixed = FormatFixed(std::fabs(metres), kMetreDecimals);
    const std::size_t point = fixed.find('.');
    const std::string whole = fixed.substr(0, point);
    const std::string_view decimals = std::string_view(fixed).substr(point);
    const std::size_t split = whole.size() > kMetreDigits ? whole.size() - kMetreDigits : 0;
    // The sign is added here because the digits come from the absolute value; one that rounds to
    // zero gets none.
    std::string text = metres < 0 && fixed != FormatFixed(0, kMetreDecimals) ? "-" : "";
    text += split == 0 ? std::string("0") : whole.substr(0, split);
    text += '+';
    // Pads to three digits: 45.720 has split 0 and gains one zero, giving "0+045.720".
    text.append(kMetreDigits - (whole.size() - split), '0');
    text += whole.substr(split);
    text += decimals;
    return text;
}

}  // namespace tessary
