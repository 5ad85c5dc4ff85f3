#pragma once

#include <chrono>

namespace tessary::ui {

// Elapsed time in seconds, unaffected by midnight or changes of the time of
// day. Tests drive their own clock instead of waiting.
class Clock {
  public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual double Now() = 0;
};

class SteadyClock final : public Clock {
  public:
    [[nodiscard]] double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace tessary::ui
