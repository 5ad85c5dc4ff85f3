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
    // Calls `then` once when `seconds` have passed, unless the timer returned
    // goes first. The window's clock calls it from the window's event loop,
    // which handles the window's events meanwhile without keeping a
    // processor busy; a clock with no event loop may wait and call it before
    // this returns.
    [[nodiscard]] virtual std::unique_ptr<ClockTimer> After(double seconds,
                                                            std::function<void()> then) = 0;
    // Calls `tick` each time `seconds` have passed, from the window's event
    // loop, until the timer returned goes. A tick that comes late comes once.
    // A clock with no event loop to call from never calls it.
    [[nodiscard]] virtual std::unique_ptr<ClockTimer> Repeat(
        double /*seconds*/, const std::function<void()>& /*tick*/) {
        return std::make_unique<ClockTimer>();
    }
};

// The steady clock of the system; a call after a while sleeps until it is due.
class SteadyClock : public Clock {
  public:
    [[nodiscard]] double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    [[nodiscard]] std::unique_ptr<ClockTimer> After(double seconds,
                                                    std::function<void()> then) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        then();
        return std::make_unique<ClockTimer>();
    }
};

}  // namespace tessary::ui
