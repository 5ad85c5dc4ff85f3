// The program's clock: a wait lets the window handle its events and ends
// once the time has passed by the clock.
#include "ui/support/event_loop_clock.h"

#include <QTimer>

#include "window_fixture.h"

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

}  // namespace
}  // namespace tessary::ui::testing
