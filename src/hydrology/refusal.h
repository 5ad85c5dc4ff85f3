#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace tessary {

// Why a rainfall, an intensity or a discharge is refused: a reader names the
// line of its text, the computations none.
struct Refusal {
    std::int64_t line = 0;  // from 1; 0 when the refusal is not about a line
    std::string reason;

    // "line 14: reason", or the reason alone.
    [[nodiscard]] std::string Message() const {
        return line > 0 ? "line " + std::to_string(line) + ": " + reason : reason;
    }

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// A value, or the refusal that stands in its place.
template <class Value>
class Refusable {
  public:
    // Implicit both ways, as each is a plain outcome.
    Refusable(Value value) : outcome_(std::move(value)) {}
    Refusable(Refusal refusal) : outcome_(std::move(refusal)) {}

    [[nodiscard]] bool has_value() const { return std::holds_alternative<Value>(outcome_); }
    explicit operator bool() const { return has_value(); }
    [[nodiscard]] const Value& operator*() const { return std::get<Value>(outcome_); }
    [[nodiscard]] Value& operator*() { return std::get<Value>(outcome_); }
    [[nodiscard]] const Value* operator->() const { return &std::get<Value>(outcome_); }
    [[nodiscard]] Value* operator->() { return &std::get<Value>(outcome_); }
    // Only when there is no value.
    [[nodiscard]] const Refusal& Refused() const { return std::get<Refusal>(outcome_); }

  private:
    std::variant<Value, Refusal> outcome_;
};

}  // namespace tessary
