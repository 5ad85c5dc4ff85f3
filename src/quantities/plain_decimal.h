#pragma once

#include <optional>
#include <string_view>

namespace tessary {

// The value of a field's text, as ParseNumber reads it. Most texts a project
// stores are plain decimals ("250", "2.1", "0.0067"): those are read here
// without the general reader, which would cost as much as the rest of a
// segment's quantities.
[[nodiscard]] std::optional<double> ReadNumber(std::string_view text);

// The value of digits with at most one decimal point among them, 15 digits at
// most ("12", "0.0067", "341.5"); none for any other text. Exact: the digits
// as a whole number and the power of ten are both doubles without rounding,
// so their quotient is the correctly rounded value that ParseNumber gives.
[[nodiscard]] std::optional<double> ReadPlainDecimal(std::string_view text);

}  // namespace tessary
