#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace tessary {
namespace units {

// A unit the program computes in: the U.S. customary units of the design
// method, the report and the project files, each with the SI unit that a
// view may show it in.
struct Unit {
    std::string_view symbol;    // "ft", "cfs"
    std::string_view siSymbol;  // "m", "m³/s"
    double siPerUnit;           // how many of the SI unit make one of this

    friend constexpr bool operator==(const Unit&, const Unit&) = default;
};

inline constexpr Unit kFeet{"ft", "m", 0.3048};
// A place along the road, in feet from 0+00: a length that is shown as a
// station ("341+63.00").
inline constexpr Unit kStationFeet{"ft", "m", 0.3048};
inline constexpr Unit kCubicFeetPerSecond{"cfs", "m³/s", 0.028316846592};
inline constexpr Unit kFootPerFoot{"ft/ft", "m/m", 1};
inline constexpr Unit kFeetPerSecond{"ft/s", "m/s", 0.3048};
inline constexpr Unit kPoundsPerSquareFoot{"lb/ft²", "Pa", 47.880259};
inline constexpr Unit kSquareFeet{"ft²", "m²", 0.09290304};
inline constexpr Unit kSquareYards{"SY", "m²", 0.83612736};
inline constexpr Unit kAcres{"acres", "ha", 0.40468564224};
inline constexpr Unit kCubicYards{"CY", "m³", 0.764554858};
inline constexpr Unit kShortTons{"tons", "t", 0.90718474};
// Minutes stay minutes in SI views: a time of concentration in seconds says
// nothing to a designer.
inline constexpr Unit kMinutes{"min", "min", 1};
inline constexpr Unit kInchesPerHour{"in/hr", "mm/h", 25.4};

}  // namespace units

// A figure in its unit, as the core's interfaces pass it. The formulas
// compute in plain doubles, with the design method's constants in these
// units; a Quantity says what a figure handed over is, and lets a view show
// it in SI without knowing where it came from.
template <const units::Unit& U>
class Quantity {
  public:
    static constexpr const units::Unit& kUnit = U;

    constexpr Quantity() = default;
    constexpr explicit Quantity(double value) : value_(value) {}

    // In the unit of the type (U.S. customary).
    [[nodiscard]] constexpr double value() const { return value_; }
    [[nodiscard]] constexpr double InSi() const { return value_ * U.siPerUnit; }

    friend constexpr auto operator<=>(const Quantity&, const Quantity&) = default;

  private:
    double value_ = 0;
};

using Length = Quantity<units::kFeet>;
using Station = Quantity<units::kStationFeet>;
using Discharge = Quantity<units::kCubicFeetPerSecond>;
using Slope = Quantity<units::kFootPerFoot>;
using Velocity = Quantity<units::kFeetPerSecond>;
using Shear = Quantity<units::kPoundsPerSquareFoot>;
using Area = Quantity<units::kSquareFeet>;          // a flow area
using PaidArea = Quantity<units::kSquareYards>;     // a lining's area as it is paid
using DrainageArea = Quantity<units::kAcres>;       // what drains into a ditch
using Volume = Quantity<units::kCubicYards>;        // riprap and concrete as they are paid
using Weight = Quantity<units::kShortTons>;         // riprap as it is paid
using Duration = Quantity<units::kMinutes>;         // a time of concentration
using Intensity = Quantity<units::kInchesPerHour>;  // a rainfall intensity

// An optional figure as a plain number in its unit, for a writer of numbers.
template <const units::Unit& U>
[[nodiscard]] constexpr std::optional<double> ValueOf(const std::optional<Quantity<U>>& figure) {
    return figure ? std::optional<double>(figure->value()) : std::nullopt;
}
[[nodiscard]] constexpr std::optional<double> ValueOf(const std::optional<double>& figure) {
    return figure;
}

// Manning's n, the erosion index, side slopes (horizontal per unit
// vertical), Froude numbers and safety factors have no unit: they stay
// plain doubles.

}  // namespace tessary
