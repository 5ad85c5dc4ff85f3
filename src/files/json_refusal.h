#pragma once

#include <simdjson.h>

#include <string>
#include <string_view>

namespace tessary {

// Why the JSON parser refused the bytes, in the designer's words, with the
// line and column where the fault stands when they can be told:
// "is not well-formed JSON: line 3, column 5: a text's closing quote is missing".
[[nodiscard]] std::string JsonRefusal(std::string_view bytes, simdjson::error_code error);

}  // namespace tessary
