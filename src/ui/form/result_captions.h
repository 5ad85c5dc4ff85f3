#pragma once

#include <array>
#include <string>

#include "model/segment.h"

namespace tessary::ui {

// The captions of the six result labels (RuffCoeV, VelocityV, DeepV, DpV,
// D50V, TypeV): each result's prefix and the row's formatted result.
using ResultCaptions = std::array<std::string, 6>;
[[nodiscard]] ResultCaptions ResultCaptionsOf(const Segment& row);
// The prefixes alone, as the labels read before any result.
[[nodiscard]] ResultCaptions BareResultCaptions();

}  // namespace tessary::ui
