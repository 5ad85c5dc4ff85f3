#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/pay_items.h"

namespace tessary {

// Where a segment's side puts its quantities in the totals.
enum class SideGroup { LT, RT, MED, Other };

inline constexpr std::size_t kSideGroupCount = 4;

// "LT", "RT", "MED", "other", in the order of SideGroup.
inline constexpr std::array<std::string_view, kSideGroupCount> kSideGroupNames = {"LT", "RT", "MED",
                                                                                  "other"};

[[nodiscard]] constexpr std::size_t IndexOf(SideGroup side) {
    return static_cast<std::size_t>(side);
}

// LT, RT and MED by their exact texts; any other text is "other".
[[nodiscard]] constexpr SideGroup SideGroupOf(std::string_view side) {
    for (std::size_t i = 0; i + 1 < kSideGroupCount; ++i) {
        if (side == kSideGroupNames[i]) {
            return static_cast<SideGroup>(i);
        }
    }
    return SideGroup::Other;
}

}  // namespace tessary
