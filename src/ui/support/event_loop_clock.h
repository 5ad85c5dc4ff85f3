#pragma once

#include "ui/base/clock.h"

namespace tessary::ui {

// The window's clock: a call after a while and a repeated call are timers of
// the window's event loop, so the window repaints and answers meanwhile
// while the processor rests.
class EventLoopClock final : public SteadyClock {
  public:
    [[nodiscard]] std::unique_ptr<ClockTimer> After(double seconds,
                                                    std::function<void()> then) override;
    [[nodiscard]] std::unique_ptr<ClockTimer> Repeat(double seconds,
                                                     const std::function<void()>& tick) override;
};

}  // namespace tessary::ui
