// Work that runs beside the window: the event loop goes on, the designer's
// input waits, and the result or the exception comes back.
#include "ui/support/work_aside.h"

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
    WorkAside([&] {
        for (int waited = 0; !typed && waited < 5000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    ASSERT_TRUE(typed);
    EXPECT_EQ(field->text(), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    EXPECT_EQ(textWhenShortcut, QStringLiteral("ab"));
    EXPECT_EQ(clicks, 0);
}

TEST(WorkAside, AnExceptionOfTheWorkComesOutToTheCaller) {
    EXPECT_THROW(WorkAside([] { throw std::runtime_error("disk gone"); }), std::runtime_error);
}

}  // namespace
}  // namespace tessary::ui
