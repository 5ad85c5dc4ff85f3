// The program's clock: a call after a while comes from the event loop,
// which handles the window's events meanwhile, once the time has passed by
// the clock; a repeated call comes from the event loop until its timer goes.
#include "ui/support/event_loop_clock.h"

#include <QTimer>

#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

// Runs the event loop for `seconds` by the clock.
void RunLoopFor(EventLoopClock& clock, double seconds) {
    bool over = false;
    const std::unique_ptr<ClockTimer> timer = clock.After(seconds, [&] { over = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return over; }, 5000));
}

TEST(EventLoopClock, ACallAfterAWhileComesFromTheLoopOnceItsTimeHasPassed) {
    EventLoopClock clock;
    bool handled = false;
    int calls = 0;
    double calledAt = 0;
    QTimer::singleShot(0, [&] { handled = true; });
    const double start = clock.Now();
    const std::unique_ptr<ClockTimer> timer = clock.After(0.05, [&] {
        ++calls;
        calledAt = clock.Now();
        EXPECT_TRUE(handled);
    });
    EXPECT_EQ(calls, 0);
    RunLoopFor(clock, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_GE(calledAt - start, 0.05);
}

TEST(EventLoopClock, ACallAfterAWhileWhoseTimerGoesNeverComes) {
    EventLoopClock clock;
    bool called = false;
    clock.After(0.01, [&] { called = true; }).reset();
    RunLoopFor(clock, 0.05);
    EXPECT_FALSE(called);
}

TEST(EventLoopClock, ARepeatedCallComesFromTheLoopUntilItsTimerGoes) {
    EventLoopClock clock;
    int ticks = 0;
    std::unique_ptr<ClockTimer> timer = clock.Repeat(0.01, [&] { ++ticks; });
    EXPECT_EQ(ticks, 0);
    RunLoopFor(clock, 0.1);
    EXPECT_GE(ticks, 2);
    timer.reset();
    const int before = ticks;
    RunLoopFor(clock, 0.05);
    EXPECT_EQ(ticks, before);
}

}  // namespace
}  // namespace tessary::ui::testing
