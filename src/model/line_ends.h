#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessary {

// The project's texts of several lines, the description and the result log,
// end their lines in CR LF, as the project file and the report keep them.
inline constexpr std::string_view kLineEnd = "\r\n";

// Every line end of `text` (CR LF, a lone LF or a lone CR) as CR LF.
[[nodiscard]] std::string WithCrLf(std::string_view text);

// Every CR LF of `text` as LF, as a plain-text view shows its lines.
[[nodiscard]] std::string WithLf(std::string_view text);

// The lines of a CR LF text, empty ones included: "a\r\n" is "a" and "".
[[nodiscard]] std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace tessary
