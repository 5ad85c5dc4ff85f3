#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace tessary {

// A text that reads as no number ("", "12,5", "abc"), as it came.
struct NotANumber {
    std::string text;

    friend bool operator==(const NotANumber&, const NotANumber&) = default;
};

// What a designer's text gave, read once where it entered: a number (a
// Quantity in its unit, or a double for a figure without one), or a text
// that is no number. A number may be infinite when its text is too large for
// a double; whoever uses it decides what that means.
template <class Value>
class Entered {
  public:
    // An empty field.
    Entered() : state_(NotANumber{}) {}
    explicit Entered(Value number) : state_(number) {}
    explicit Entered(NotANumber text) : state_(std::move(text)) {}

    [[nodiscard]] bool IsNumber() const { return std::holds_alternative<Value>(state_); }
    // Only for a number.
    [[nodiscard]] const Value& Number() const { return std::get<Value>(state_); }
    [[nodiscard]] std::optional<Value> AsOptional() const {
        return IsNumber() ? std::optional<Value>(Number()) : std::nullopt;
    }
    // Only for a text that is no number.
    [[nodiscard]] const std::string& NotANumberText() const {
        return std::get<NotANumber>(state_).text;
    }

    friend bool operator==(const Entered&, const Entered&) = default;

  private:
    std::variant<Value, NotANumber> state_;
};

}  // namespace tessary
