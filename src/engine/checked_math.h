#pragma once

#include <cmath>
#include <stdexcept>

namespace tessary {

// Raised inside a computation when a step is undefined: a division by zero,
// a root or fractional power of a negative number, a logarithm of zero or a
// negative number, or a result that is not finite. IEEE arithmetic would go
// on with NaN or infinity; the design engine must stop where it happens.
// Each trial catches it and turns it into an explicit outcome.
class ComputationFailed : public std::runtime_error {
  public:
    ComputationFailed() : std::runtime_error("computation failed") {}
};

namespace checked {

inline double Finite(double x) {
    if (!std::isfinite(x)) {
        throw ComputationFailed();
    }
    return x;
}

inline double Add(double a, double b) {
    return Finite(a + b);
}
inline double Sub(double a, double b) {
    return Finite(a - b);
}
inline double Mul(double a, double b) {
    return Finite(a * b);
}

inline double Div(double a, double b) {
    if (b == 0) {
        throw ComputationFailed();
    }
    return Finite(a / b);
}

// x^2 by multiplication. An optimizing compiler already turns pow(x, 2) into
// this product, so the program as it is built for use squares so; written
// out, every build agrees (the C library's own pow(x, 2) differs in the last
// bit for some x). A cube stays with Pow: as a product it would round twice.
inline double Square(double x) {
    return Mul(x, x);
}

inline double Sqrt(double x) {
    if (x < 0) {
        throw ComputationFailed();
    }
    return std::sqrt(x);
}

// x^y as the formulas write it; a negative base only with a whole exponent.
inline double Pow(double x, double y) {
    if (x < 0 && std::trunc(y) != y) {
        throw ComputationFailed();
    }
    if (x == 0 && y < 0) {
        throw ComputationFailed();
    }
    return Finite(std::pow(x, y));
}

inline double Ln(double x) {
    if (x <= 0) {
        throw ComputationFailed();
    }
    return Finite(std::log(x));
}

}  // namespace checked
}  // namespace tessary
