/*
 * Provides one-shot and repeating calls on top of Qt's event loop, each represented by an object
 * whose lifetime is the timer's: destroying it cancels what is still to come. The one-shot kind
 * checks the clock it was made from and waits again if woken early, while the repeating kind
 * relies on the Qt interval alone. Both need a running event loop in the thread that made them.
 */
#include "ui/support/event_loop_clock.h"

#include <QTimer>
#include <cmath>
#include <memory>
#include <utility>

namespace tessary::ui {
namespace {

// Rounds up, so a remainder of 0.0004 s waits 1 ms; cut down to 0 it would fire over and over
// until the time was up.
int Milliseconds(double seconds) {
    return static_cast<int>(std::ceil(seconds * 1000));
}

class LoopTimer final : public ClockTimer {
  public:
    LoopTimer(double seconds, std::function<void()> tick) {
        timer_.setInterval(Milliseconds(seconds));
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
        timer_.start();
    }

  private:
    QTimer timer_;
};

// A timer of the event loop may fire a little early; the clock decides when
// the time is up. The call may let this timer go, even from inside it.
class OnceTimer final : public ClockTimer {
  public:
    OnceTimer(Clock& clock, double seconds, std::function<void()> then)
        : due_(std::make_shared<Due>(Due{clock, clock.Now() + seconds, std::move(then)})) {
        arm(due_, seconds);
    }

  private:
    // Shared so that a running callback can keep it alive after its OnceTimer is gone. The clock
    // is only referenced and must outlive the wait.
    struct Due {
        Clock& clock;
        double end;
        std::function<void()> then;
    };

    static void arm(const std::shared_ptr<Due>& due, double seconds) {
        // The weak pointer lets a dropped OnceTimer cancel the shot: lock() then gives null and
        // nothing runs. With end at 12.0 and a wake at 11.9995, 0.0005 s is left and a new 1 ms
        // shot is armed.
        QTimer::singleShot(Milliseconds(seconds), Qt::PreciseTimer,
                           [pending = std::weak_ptr<Due>(due)] {
                               const std::shared_ptr<Due> kept = pending.lock();
                               if (kept == nullptr) {
                                   return;
                               }
                               const double left = kept->end - kept->clock.Now();
                               if (left > 0) {
                                   arm(kept, left);
                                   return;
                               }
                               // Moved out so that whatever the call captured is released once it
                               // returns, even if the OnceTimer is kept longer.
                               const std::function<void()> then = std::move(kept->then);
                               then();
                           });
    }

    std::shared_ptr<Due> due_;
};

}  // namespace

std::unique_ptr<ClockTimer> EventLoopClock::After(double seconds, std::function<void()> then) {
    return std::make_unique<OnceTimer>(*this, seconds, std::move(then));
}

std::unique_ptr<ClockTimer> EventLoopClock::Repeat(double seconds,
                                                   const std::function<void()>& tick) {
    return std::make_unique<LoopTimer>(seconds, tick);
}

}  // namespace tessary::ui
