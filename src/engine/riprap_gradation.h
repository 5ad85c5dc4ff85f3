#pragma once

#include <string_view>

namespace tessary {

// Largest median stone size that each riprap gradation takes.
inline constexpr double kRiprapTp3Size = 0.573;
inline constexpr double kRiprapTp1Size = 1.078;

// Riprap is not tried, and a designer's riprap is refused, on steeper slopes.
inline constexpr double kRiprapSlopeLimit = 0.2;

// The gradation the riprap trial picks for a stone size: "RRTP3" up to and
// including the TP3 size, "RRTP1" strictly between the two sizes, "" beyond.
inline std::string_view TrialGradation(double D50) {
    if (D50 <= kRiprapTp3Size)
        return "RRTP3";
    if (D50 > kRiprapTp3Size && D50 < kRiprapTp1Size)
        return "RRTP1";
    return "";
}

}  // namespace tessary
