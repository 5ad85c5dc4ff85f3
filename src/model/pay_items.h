#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/units.h"

namespace tessary {

// What a lining is paid in, in the order the plans tabulate them.
enum class PayItem {
    Seeding,
    GlassFiberMat,
    SoilReinforcingMat,
    RiprapCy,
    RiprapTons,
    FilterFabric,
    ConcreteCy,
};

inline constexpr std::size_t kPayItemCount = 7;

struct PayItemEntry {
    PayItem item;
    std::string_view name;       // a totals line's pay_item
    std::string_view unit;       // "SY", "CY", "TON"
    std::string_view column;     // its column among a segment's quantities
    const units::Unit* measure;  // what a figure of it is in
    // The name and column in SI, where a name that carries its unit carries
    // the SI one; the SI unit is the measure's.
    std::string_view siName;
    std::string_view siColumn;
};

inline constexpr std::array<PayItemEntry, kPayItemCount> kPayItems = {{
    {PayItem::Seeding, "seeding", "SY", "seeding_sy", &units::kSquareYards, "seeding",
     "seeding_m2"},
    {PayItem::GlassFiberMat, "glass_fiber_mat", "SY", "glass_fiber_mat_sy", &units::kSquareYards,
     "glass_fiber_mat", "glass_fiber_mat_m2"},
    {PayItem::SoilReinforcingMat, "soil_reinforcing_mat", "SY", "soil_reinforcing_mat_sy",
     &units::kSquareYards, "soil_reinforcing_mat", "soil_reinforcing_mat_m2"},
    {PayItem::RiprapCy, "riprap_cy", "CY", "riprap_cy", &units::kCubicYards, "riprap_m3",
     "riprap_m3"},
    {PayItem::RiprapTons, "riprap_tons", "TON", "riprap_tons", &units::kShortTons, "riprap_t",
     "riprap_t"},
    {PayItem::FilterFabric, "filter_fabric", "SY", "filter_fabric_sy", &units::kSquareYards,
     "filter_fabric", "filter_fabric_m2"},
    {PayItem::ConcreteCy, "concrete_cy", "CY", "concrete_cy", &units::kCubicYards, "concrete_m3",
     "concrete_m3"},
}};

[[nodiscard]] constexpr std::size_t IndexOf(PayItem item) {
    return static_cast<std::size_t>(item);
}

}  // namespace tessary
