// The user guide, the About box and the splash beside the main window.
#include "ui/help/help_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "support/ui_fakes.h"
#include "ui/help/about_box.h"
#include "ui/help/splash_window.h"
#include "ui/help/user_guide_window.h"

namespace tessary::ui {
namespace {

using test::DrivenClock;
using test::FakeStarter;
using test::ScriptedPrompts;

// The tests open windows through HelpWindows and reach them again by its accessors. The fakes are
// declared before it because it is constructed from them, and members are destroyed in reverse
// order.
class HelpWindowsTest : public testing::Test {
  protected:
    // Closing may leave a window waiting for its deferred deletion, which Qt carries out from an
    // event loop. No loop runs between tests, so the pending deletions are sent by hand, while the
    // fixture's members still exist.
    void TearDown() override {
        QApplication::closeAllWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScriptedPrompts prompts;
    FakeStarter starter;
    HelpWindows windows{prompts, starter, nullptr};
};

TEST_F(HelpWindowsTest, TheUserGuideIsCompiledInAndListsItsChapters) {
    windows.showUserGuide();
    UserGuideWindow* help = windows.help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->guide()->toPlainText().contains(QStringLiteral("tractive-force")));
    // Fatal, because item(0) of an empty list would be null on the next line.
    ASSERT_GT(help->contents()->count(), 5);
    EXPECT_EQ(help->contents()->item(0)->text(), "Tessary User Guide");
}

// Escape and Ctrl+W close the guide; its chapters are listed uncut.
TEST_F(HelpWindowsTest, TheUserGuideClosesByItsKeysAndShowsWholeChapterNames) {
    // Each key needs a guide of its own, since the one before was closed and deleted.
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        windows.showUserGuide();
        // A QPointer turns null when its object is destroyed, so it can show that the guide was
        // deleted and not merely hidden.
        QPointer<UserGuideWindow> help = windows.help();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help.data()));
        const QListWidget* contents = help->contents();
        for (int row = 0; row < contents->count(); ++row) {
            // The text has the room from the item's left edge to the right edge of the viewport; a
            // wider name would be cut or need scrolling. The wait for exposure above comes first
            // so that these widths are those of a window on screen.
            const QRect item = contents->visualItemRect(contents->item(row));
            const int needed =
                contents->fontMetrics().horizontalAdvance(contents->item(row)->text());
            EXPECT_LE(needed, contents->viewport()->width() - item.left())
                << contents->item(row)->text().toStdString();
        }
        help->activateWindow();
        QTest::keySequence(help.data(), key);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(help.isNull()) << key.toString().toStdString();
    }
}

// The splash names the system the program runs on.
TEST(SplashWindow, NamesTheLinuxVersion) {
    test::DrivenClock clock;
    SplashWindow splash(clock);
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("lblPlatform"))->text(),
              QStringLiteral("Linux Version"));
}

TEST_F(HelpWindowsTest, TheAboutBoxNamesTheProgramAndItsVersionWithoutBlocking) {
    // The call returns with the box still open, which is why it can be inspected straight away.
    windows.showAbout();
    AboutBox* about = windows.about();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle(), "About Tessary - Beta");
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), "Tessary - Beta");
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), "Version 1.0.2");
}

// What the machine has, whether a start succeeds, and the path that should be tried. A path is
// expected even where the start then fails.
struct SystemInfoCase {
    std::vector<std::string> installed;
    bool starts;
    std::optional<std::string> started;  // none: the message instead
};

class SystemButton : public HelpWindowsTest, public testing::WithParamInterface<SystemInfoCase> {};

TEST_P(SystemButton, StartsTheFirstProgramFoundElseSaysItIsUnavailable) {
    starter.installed = GetParam().installed;
    starter.starts = GetParam().starts;
    windows.showAbout();
    QTest::mouseClick(windows.about()->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")),
                      Qt::LeftButton);
    // Exactly one start is expected, so a program that fails to start is not followed by a try of
    // another.
    if (GetParam().started) {
        ASSERT_EQ(starter.started.size(), 1U);
        EXPECT_EQ(starter.started[0].first, *GetParam().started);
        EXPECT_TRUE(starter.started[0].second.empty());
    }
    // Not the opposite of the condition above: with kinfocenter found but failing to start, both
    // blocks run, and the message follows the recorded attempt.
    if (!GetParam().started || !GetParam().starts) {
        const Message unavailable{"System Information Is Unavailable At This Time", "",
                                  MessageIcon::None, MessageButtons::Ok};
        EXPECT_EQ(prompts.messages, std::vector<Message>{unavailable});
    } else {
        EXPECT_TRUE(prompts.messages.empty());
    }
}

// In turn: nothing installed, so only the message; two installed, where hardinfo is taken although
// it is listed second; one installed that does not start, so an attempt and the message.
INSTANTIATE_TEST_SUITE_P(
    Machines, SystemButton,
    testing::Values(SystemInfoCase{{}, true, std::nullopt},
                    SystemInfoCase{{"gnome-system-monitor", "hardinfo"}, true, "/usr/bin/hardinfo"},
                    SystemInfoCase{{"kinfocenter"}, false, "/usr/bin/kinfocenter"}));

class SplashTest : public HelpWindowsTest {
  protected:
    DrivenClock clock;
};

TEST_F(SplashTest, EndsAfterThreeSecondsWithADotEveryFifthOfASecond) {
    SplashWindow splash(clock);
    int ends = 0;
    QObject::connect(&splash, &SplashWindow::waitEnded, [&] { ++ends; });
    splash.start();
    EXPECT_EQ(splash.loadingText(), "Loading.");
    clock.now += 1.0;
    splash.tick();
    EXPECT_EQ(splash.loadingText(), "Loading......");
    clock.now += 1.99;
    splash.tick();
    EXPECT_FALSE(splash.finished());
    EXPECT_EQ(splash.loadingText(), "Loading" + QString(15, QLatin1Char('.')));
    clock.now += 0.01;
    splash.tick();
    // A tick after the end must not emit waitEnded again; ends stays at 1.
    splash.tick();
    EXPECT_TRUE(splash.finished());
    EXPECT_EQ(ends, 1);
}

TEST_F(SplashTest, AClickEndsTheWaitAtOnce) {
    SplashWindow splash(clock);
    splash.show();
    splash.start();
    // The click lands on a label inside the splash, so it has to count there as well as on the
    // bare window. The test does not advance the clock, so the click alone ends the wait.
    QTest::mouseClick(splash.findChild<QLabel*>(QStringLiteral("lblProductName")), Qt::LeftButton);
    EXPECT_TRUE(splash.finished());
}

TEST_F(SplashTest, TheMainWindowIsLoadedHiddenThenShownWhenTheWaitEnds) {
    clock.stepPerReading = 3.0;  // the wait is over by the clock's second reading
    QWidget mainWindow;
    // Starts false so that the test also fails if the loader is never called.
    bool hiddenWhileLoading = false;
    RunSplashThenShow(clock, [&]() -> QWidget& {
        hiddenWhileLoading = !mainWindow.isVisible();
        return mainWindow;
    });
    EXPECT_TRUE(hiddenWhileLoading);
    EXPECT_TRUE(mainWindow.isVisible());
    // Top-level widgets include hidden ones, so a splash that still exists is accepted as long as
    // it is not visible.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->objectName() == "frmSplash" && window->isVisible());
    }
}

}  // namespace
}  // namespace tessary::ui
