#pragma once

#include <chrono>
#include <thread>

namespace tessary::ui {

// Elapsed time in seconds, unaffected by midnight or changes of the time of
// day, and waits measured by it. Tests drive their own clock instead of
// waiting.
class Clock {
  public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual double Now() = 0;
    // Returns when `seconds` have passed. The window's clock lets the window
    // handle its events meanwhile without keeping a processor busy.
    virtual void Wait(double seconds) = 0;
};

// The steady clock of the system; a wait sleeps.
class SteadyClock : public Clock {
  public:
    [[nodiscard]] double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void Wait(double seconds) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

}  // namespace tessary::ui
