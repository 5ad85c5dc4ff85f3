// The program's clock: a wait lets the window handle its events and ends
// once the time has passed by the clock; a repeated call comes from the
// event loop until its timer goes.
#include "ui/qt_kit/event_loop_clock.h"

#include <QTimer>

#include "support/window_fixture.h"

namespace tessary::ui::testing {
namespace {

TEST(EventLoopClock, AWaitHandlesEventsAndLastsItsTime) {
    EventLoopClock clock;
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    const double start = clock.Now();
    clock.Wait(0.05);
    EXPECT_GE(clock.Now() - start, 0.05);
    EXPECT_TRUE(handled);
}

TEST(EventLoopClock, ARepeatedCallComesFromTheLoopUntilItsTimerGoes) {
    EventLoopClock clock;
    int ticks = 0;
    std::unique_ptr<ClockTimer> timer = clock.Repeat(0.01, [&] { ++ticks; });
    EXPECT_EQ(ticks, 0);
    clock.Wait(0.1);
    EXPECT_GE(ticks, 2);
    timer.reset();
    const int before = ticks;
    clock.Wait(0.05);
    EXPECT_EQ(ticks, before);
}

}  // namespace
}  // namespace tessary::ui::testing
