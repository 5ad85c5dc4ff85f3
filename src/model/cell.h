#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tessary {

// One text cell of the segment table. A row that no design run or load has
// written holds unset cells; the project file writes an unset cell as nothing
// and a set one as a quoted text, so the difference survives a save. For every
// other purpose an unset cell is the empty text.
class Cell {
  public:
    Cell() = default;
    Cell(std::string text) : value_(std::move(text)) {}
    Cell(const char* text) : value_(std::string(text)) {}

    [[nodiscard]] bool isSet() const { return value_.has_value(); }
    [[nodiscard]] const std::string& text() const {
        static const std::string empty;
        return value_ ? *value_ : empty;
    }
    [[nodiscard]] bool empty() const { return text().empty(); }

    friend bool operator==(const Cell& a, const Cell& b) { return a.text() == b.text(); }
    friend bool operator==(const Cell& a, std::string_view b) { return a.text() == b; }
    friend bool operator==(const Cell& a, const char* b) { return a.text() == b; }
    friend bool operator==(const Cell& a, const std::string& b) { return a.text() == b; }

  private:
    std::optional<std::string> value_;
};

}  // namespace tessary
