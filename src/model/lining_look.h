#pragma once

#include <cstdint>

namespace tessary {

// A colour of a drawing, as the plain red, green and blue a view turns into
// its own colour.
struct DrawingColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const DrawingColour&, const DrawingColour&) = default;
};

// How a lining's band or bar is filled.
enum class FillPattern { Solid };

}  // namespace tessary
