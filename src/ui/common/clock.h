#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace tessary::ui {

// A call that a clock repeats for as long as this lives.
class ClockTimer {
  public:
    virtual ~ClockTimer() = default;
};

// Elapsed time in seconds, unaffected by midnight or changes of the time of
// day, waits measured by it, and calls it repeats. Tests drive their own
// clock instead of waiting.
class Clock {
  public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual double Now() = 0;
    // Returns when `seconds` have passed. The window's clock lets the window
    // handle its events meanwhile without keeping a processor busy.
    virtual void Wait(double seconds) = 0;
    // Calls `tick` each time `seconds` have passed, from the window's event
    // loop, until the timer returned goes. A tick that comes late comes once.
    // A clock with no event loop to call from never calls it.
    [[nodiscard]] virtual std::unique_ptr<ClockTimer> Repeat(
        double /*seconds*/, const std::function<void()>& /*tick*/) {
        return std::make_unique<ClockTimer>();
    }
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
