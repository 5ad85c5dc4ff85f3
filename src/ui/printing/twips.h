#pragma once

#include <cmath>

namespace tessary::ui {

// Window measures are given in twips, 1/1440 inch.
[[nodiscard]] inline int TwipsToPixels(int twips, double dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / 1440.0));
}

}  // namespace tessary::ui
