#pragma once

namespace tessary {

// Largest median stone size that each riprap gradation takes.
inline constexpr double kRiprapTp3Size = 0.573;
inline constexpr double kRiprapTp1Size = 1.078;

// Riprap is not tried, and a designer's riprap is refused, on steeper slopes.
inline constexpr double kRiprapSlopeLimit = 0.2;

}  // namespace tessary
