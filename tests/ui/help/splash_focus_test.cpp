// Runs on Qt's minimal platform, which, like a display without a window
// manager, activates no window when it is shown: a window has the keyboard
// only when the program asks for it. (The platform does activate a window
// when it makes its native window; the main window's is made first here, so
// that the splash's takes that over.)
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "support/ui_fakes.h"
#include "ui/help/splash_window.h"

namespace tessary::ui {
namespace {

TEST(SplashFocus, TheMainWindowHasTheKeyboardWhenTheSplashEnds) {
    test::DrivenClock clock;
    clock.stepPerReading = 3.0;  // the wait is over by the clock's second reading
    QWidget mainWindow;
    QAction newProject(&mainWindow);
    newProject.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mainWindow.addAction(&newProject);
    int started = 0;
    QObject::connect(&newProject, &QAction::triggered, [&] { ++started; });

    (void)mainWindow.winId();
    RunSplashThenShow(clock, [&]() -> QWidget& { return mainWindow; });
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &mainWindow);
    QTest::keyClick(&mainWindow, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace tessary::ui
