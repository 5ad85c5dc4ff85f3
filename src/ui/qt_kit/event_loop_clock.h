#pragma once

#include "ui/common/clock.h"

namespace tessary::ui {

// The window's clock: a wait runs the window's event loop until a timer says
// the time is up, so the window repaints and answers while the processor
// rests; a repeated call is a timer of that loop.
class EventLoopClock final : public SteadyClock {
  public:
    void Wait(double seconds) override;
    [[nodiscard]] std::unique_ptr<ClockTimer> Repeat(double seconds,
                                                     const std::function<void()>& tick) override;
};

}  // namespace tessary::ui
