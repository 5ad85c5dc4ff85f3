#pragma once

#include <string>
#include <string_view>

namespace tessary {

// Appends `utf8` as a JSON string: in double quotes, with the quote, the
// backslash and the control characters escaped ("\r\n" for a line end) and
// every other byte as it is. The text must be well-formed UTF-8. True when
// every byte was ASCII.
bool AppendJsonString(std::string& out, std::string_view utf8);

// Whether every byte is ASCII.
[[nodiscard]] bool IsAscii(std::string_view bytes);

// The shortest JSON number that reads back as the same value: "0.8595",
// "42", "1e+300"; zero without a sign. The value must be finite.
[[nodiscard]] std::string JsonNumberText(double value);

}  // namespace tessary
