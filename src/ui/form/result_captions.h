#pragma once

#include <array>
#include <string>

#include "model/display_units.h"
#include "model/segment.h"

namespace tessary::ui {

// The captions of the six result labels (RuffCoeV, VelocityV, DeepV, DpV,
// D50V, TypeV): each result's prefix and the row's formatted result.
// In SI a figure is converted and followed by its unit: "V: 1.966 m/s".
using ResultCaptions = std::array<std::string, 6>;
[[nodiscard]] ResultCaptions ResultCaptionsOf(const Segment& row,
                                              UnitSystem units = UnitSystem::UsCustomary);

}  // namespace tessary::ui
