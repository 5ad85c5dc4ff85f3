#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tessary::ui {

inline constexpr std::size_t kCountyCount = 158;

// The counties offered by the County box, alphabetical.
const std::array<std::string_view, kCountyCount>& CountyNames();

}  // namespace tessary::ui
