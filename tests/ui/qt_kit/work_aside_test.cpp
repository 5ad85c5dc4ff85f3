// Work that runs beside the window: the event loop goes on, the designer's
// input waits, and the result or the exception comes back to the window's
// thread.
#include "ui/qt_kit/work_aside.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

namespace tessary::ui {
namespace {

// The event loop runs until the work and what it ends in are done.
void WaitFor(const WorkAside& aside) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !aside.underWay(); }, 10000));
}

TEST(WorkAside, TheEventLoopGoesOnWhileTheWorkRunsOnAnotherThread) {
    std::atomic<bool> timerFired = false;
    QTimer::singleShot(0, [&] { timerFired = true; });
    const auto caller = std::this_thread::get_id();
    WorkAside aside;
    std::optional<std::thread::id> worker;
    std::optional<std::thread::id> told;
    aside.run<std::thread::id>(
        [&] {
            // Done only once the window's loop has run a timer.
            for (int waited = 0; !timerFired && waited < 5000; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return std::this_thread::get_id();
        },
        [&](std::thread::id id) {
            worker = id;
            told = std::this_thread::get_id();
        });
    EXPECT_TRUE(aside.underWay());
    EXPECT_FALSE(worker);
    WaitFor(aside);
    EXPECT_TRUE(timerFired);
    ASSERT_TRUE(worker);
    EXPECT_NE(*worker, caller);
    EXPECT_EQ(told, caller);
}

// Keys typed while the work runs arrive after it, in order, with the
// shortcuts among them; a click meanwhile is dropped.
TEST(WorkAside, KeysTypedMeanwhileArriveAfterTheWorkAndClicksAreDropped) {
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    button->move(0, 40);
    // A click moves no focus, so that the keys keep their field.
    button->setFocusPolicy(Qt::NoFocus);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QAction shortcut(&window);
    shortcut.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    window.addAction(&shortcut);
    QString textWhenShortcut;
    QObject::connect(&shortcut, &QAction::triggered, [&] { textWhenShortcut = field->text(); });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    std::atomic<bool> typed = false;
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(field, QStringLiteral("ab"));
        // These two as the window system brings them, to the window.
        QTest::keyClick(window.windowHandle(), Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(window.windowHandle(), Qt::Key_C);
        QTest::mouseClick(button, Qt::LeftButton);
        typed = true;
    });
    WorkAside aside;
    QString textWhenDone = QStringLiteral("not done");
    aside.run<bool>(
        [&] {
            for (int waited = 0; !typed && waited < 5000; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return true;
        },
        [&](bool) { textWhenDone = field->text(); });
    WaitFor(aside);
    ASSERT_TRUE(typed);
    EXPECT_EQ(textWhenDone, QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    EXPECT_EQ(textWhenShortcut, QStringLiteral("ab"));
    EXPECT_EQ(clicks, 0);
}

// In place of the call it would have ended in, which is not made.
TEST(WorkAside, AnExceptionOfTheWorkComesOutOnTheWindowsThread) {
    WorkAside aside;
    bool called = false;
    aside.run<int>([]() -> int { throw std::runtime_error("disk gone"); },
                   [&](int) { called = true; });
    const auto deliver = [&] {
        while (aside.underWay()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            QCoreApplication::sendPostedEvents(&aside, QEvent::MetaCall);
        }
    };
    EXPECT_THROW(deliver(), std::runtime_error);
    EXPECT_FALSE(called);
    EXPECT_FALSE(aside.underWay());
}

// Work that outlasts the window's end is waited for, and ends in nothing.
TEST(WorkAside, WorkUnderWayWhenTheWindowGoesIsWaitedFor) {
    std::atomic<bool> finished = false;
    bool called = false;
    {
        WorkAside aside;
        aside.run<bool>(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                finished = true;
                return true;
            },
            [&](bool) { called = true; });
    }
    EXPECT_TRUE(finished);
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tessary::ui
