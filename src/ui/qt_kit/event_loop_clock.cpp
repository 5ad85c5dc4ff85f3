#include "ui/qt_kit/event_loop_clock.h"

#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <utility>

namespace tessary::ui {
namespace {

class LoopTimer final : public ClockTimer {
  public:
    LoopTimer(double seconds, std::function<void()> tick) {
        timer_.setInterval(static_cast<int>(std::ceil(seconds * 1000)));
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
        timer_.start();
    }

  private:
    QTimer timer_;
};

}  // namespace

void EventLoopClock::Wait(double seconds) {
    const double end = Now() + seconds;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A timer may fire a little early; the clock decides when the wait is over.
    for (double left = seconds; left > 0; left = end - Now()) {
        timer.start(static_cast<int>(std::ceil(left * 1000)));
        // A program that is quitting leaves every loop at once.
        if (loop.exec() != 0) {
            return;
        }
    }
}

std::unique_ptr<ClockTimer> EventLoopClock::Repeat(double seconds,
                                                   const std::function<void()>& tick) {
    return std::make_unique<LoopTimer>(seconds, tick);
}

}  // namespace tessary::ui
