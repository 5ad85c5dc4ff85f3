// Work that runs beside the window: the event loop goes on, the designer's
// input waits, and the result or the exception comes back.
#include "ui/dialogs/work_aside.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace tessary::ui {
namespace {

TEST(WorkAside, TheEventLoopGoesOnWhileTheWorkRunsOnAnotherThread) {
    std::atomic<bool> timerFired = false;
    QTimer::singleShot(0, [&] { timerFired = true; });
    const auto caller = std::this_thread::get_id();
    const std::thread::id worker = WorkAside<std::thread::id>([&] {
        // Done only once the window's loop has run a timer.
        for (int waited = 0; !timerFired && waited < 5000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::this_thread::get_id();
    });
    EXPECT_TRUE(timerFired);
    EXPECT_NE(worker, caller);
}

TEST(WorkAside, KeysTypedMeanwhileDoNotReachTheWindow) {
    QLineEdit field;
    field.show();
    std::atomic<bool> typed = false;
    QTimer::singleShot(0, [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&field, &key);
        typed = true;
    });
    WorkAside([&] {
        for (int waited = 0; !typed && waited < 5000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    ASSERT_TRUE(typed);
    EXPECT_EQ(field.text(), QString());
    QTest::keyClicks(&field, QStringLiteral("b"));
    EXPECT_EQ(field.text(), QStringLiteral("b"));
}

TEST(WorkAside, AnExceptionOfTheWorkComesOutToTheCaller) {
    EXPECT_THROW(WorkAside([] { throw std::runtime_error("disk gone"); }), std::runtime_error);
}

}  // namespace
}  // namespace tessary::ui
