#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/units.h"

namespace tessary {

// The units figures are shown in. Entry, the report and the project files
// stay in U.S. customary units whatever the designer chooses to see.
enum class UnitSystem { UsCustomary, Si };

// The word a setting or an option names a system by ("us", "si"), and back:
// none for any other word.
[[nodiscard]] std::string_view UnitSystemWord(UnitSystem system);
[[nodiscard]] std::optional<UnitSystem> UnitSystemNamed(std::string_view word);

// A figure of `unit` (given in the U.S. unit) in the chosen system.
[[nodiscard]] constexpr double ValueIn(double usValue, const units::Unit& unit, UnitSystem system) {
    return system == UnitSystem::Si ? usValue * unit.siPerUnit : usValue;
}
template <const units::Unit& U>
[[nodiscard]] constexpr double ValueIn(Quantity<U> figure, UnitSystem system) {
    return ValueIn(figure.value(), U, system);
}

// The symbol of `unit` in the chosen system: "ft" or "m".
[[nodiscard]] constexpr std::string_view SymbolIn(const units::Unit& unit, UnitSystem system) {
    return system == UnitSystem::Si ? unit.siSymbol : unit.symbol;
}

// Decimals that keep in the chosen system what `usDecimals` hold in the U.S.
// unit: one more for metres (a hundredth of a foot is three millimetres), one
// fewer for pascals, none below zero.
[[nodiscard]] int DecimalsIn(int usDecimals, const units::Unit& unit, UnitSystem system);

// A figure in the chosen system in the design run's fixed format, with the
// decimals DecimalsIn gives: "3.45" ft/s is "1.052" m/s.
[[nodiscard]] std::string FixedIn(double usValue, int usDecimals, const units::Unit& unit,
                                  UnitSystem system);

// A figure typed or stored as a text in the U.S. unit, in the chosen system:
// the text itself in U.S. units and for a text that is no finite number
// (`value` is what it reads as), else the value converted, to the decimals
// that keep the text's own ("1.61" ft/s is "0.491" m/s).
[[nodiscard]] std::string TextIn(std::string_view usText, const std::optional<double>& value,
                                 const units::Unit& unit, UnitSystem system);

// A station in the chosen system: "H+F" feet with two decimals in U.S. units
// ("12+34.50"), kilometres and metres with three decimals in SI, from the
// feet × 0.3048 ("0+376.174").
[[nodiscard]] std::string StationIn(double feet, UnitSystem system);

}  // namespace tessary
