/*
 * Exercises the windows that stand beside the main one: the report preview, the user guide, the
 * About box and the splash. Most are opened through one CompanionWindows built on fakes, so a test
 * clicks the real buttons and then reads what the fake printer, prompts or program starter noted.
 * The expected preview text comes from BuildReportText itself, so these tests cover the report's
 * way into the text box and not its wording. The splash runs on a driven clock and needs no real
 * waiting. After each test the windows are closed and their deferred deletions carried out while
 * the fakes still exist.
 */
#include "ui/dialogs/companion_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>

#include "fakes.h"
#include "report/report_text.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/preview_window.h"
#include "ui/dialogs/splash_window.h"
#include "ui/dialogs/twips.h"

namespace tessary::ui {
namespace {

using test::DrivenClock;
using test::FakeStarter;
using test::RecordingPrintDevice;
using test::SampleProject;
using test::ScriptedPrompts;
using test::TableOf;

// A report as the text box holds it: its lines without their CRs.
QString Shown(const std::string& report) {
    return QString::fromStdString(report).remove(QLatin1Char('\r'));
}

class CompanionWindowsTest : public testing::Test {
  protected:
    // A deletion put off with deleteLater waits for an event loop, and none runs once the test
    // body is over. Delivering those events here keeps a closed window from lasting into the next
    // test.
    void TearDown() override {
        QApplication::closeAllWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the preview, or refills the one that is open, under a fixed file name. A preview that
    // was closed is replaced on the next call, so a reference from before does not lead to the new
    // window.
    PreviewWindow& ViewedReport(const SegmentTable& table) {
        windows.ViewReport(project, table, "/work/route.tsy");
        return *windows.preview();
    }

    RecordingPrintDevice device;
    ScriptedPrompts prompts;
    FakeStarter starter;
    // Declared after the three fakes it is given, so it is built once they exist and destroyed
    // before them.
    CompanionWindows windows{prompts, device, starter, nullptr};
    const Project project = SampleProject();
};

// The window is made directly, without ViewReport, since only then can it be seen before it has
// received a report.
TEST_F(CompanionWindowsTest, APreviewBeforeAnyReportSaysThereIsNoData) {
    ReportPrinter printer(device, prompts);
    PreviewWindow preview(printer);
    EXPECT_EQ(preview.windowTitle(), "Ditch Design Data View Window");
    EXPECT_EQ(preview.textBox()->toPlainText(), "No data available...");
    EXPECT_TRUE(preview.textBox()->isReadOnly());
    EXPECT_TRUE(QFontInfo(preview.textBox()->font()).fixedPitch());
    const auto* print = preview.findChild<QToolButton*>(QStringLiteral("PrintFile"));
    const auto* exit = preview.findChild<QToolButton*>(QStringLiteral("ExitCmd"));
    ASSERT_TRUE(print && exit);
    EXPECT_EQ(print->toolTip(), "Print Data");
    EXPECT_EQ(exit->toolTip(), "Exit");
    // Fixes the order of the buttons from left to right: Print first, then Exit.
    EXPECT_LT(print->x(), exit->x());
}

TEST_F(CompanionWindowsTest, ViewReportShowsTheWholeReportCaptionedWithTheFile) {
    const SegmentTable table = TableOf(19, false);
    PreviewWindow& preview = ViewedReport(table);
    // The index of the last segment and not a count: 19 segments run from 0 to 18, and the table
    // of two further down ends at 1.
    int last = 18;
    EXPECT_EQ(preview.textBox()->toPlainText(), Shown(BuildReportText(project, table, 0, last)));
    EXPECT_EQ(preview.windowTitle(), "Data Preview From File /work/route.tsy");
    EXPECT_TRUE(preview.isVisible());

    // An open preview stays open and takes the new report.
    const SegmentTable other = TableOf(2);
    windows.ViewReport(project, other, "/work/other.tsy");
    EXPECT_EQ(windows.preview(), &preview);
    EXPECT_EQ(preview.windowTitle(), "Data Preview From File /work/other.tsy");
    last = 1;
    EXPECT_EQ(preview.textBox()->toPlainText(), Shown(BuildReportText(project, other, 0, last)))
        << "the earlier report is replaced";
}

// Sizes in twips, 1440 to the inch: the outer window first, then the text box expected in it.
struct ResizeCase {
    int widthTwips;
    int heightTwips;
    int boxWidthTwips;
    int boxHeightTwips;
};

class PreviewResize : public CompanionWindowsTest,
                      public testing::WithParamInterface<ResizeCase> {};

TEST_P(PreviewResize, TheTextBoxFollowsTheWindowLessItsAllowances) {
    PreviewWindow& preview = ViewedReport(TableOf(3));
    const double dpi = preview.logicalDpiX();
    // The allowances apply to the window with its frame.
    const QSize frame = preview.frameGeometry().size() - preview.size();
    // resize() sets the size without the frame, so the frame is taken off first and the outer size
    // comes to that of the case.
    preview.resize(TwipsToPixels(GetParam().widthTwips, dpi) - frame.width(),
                   TwipsToPixels(GetParam().heightTwips, dpi) - frame.height());
    EXPECT_EQ(preview.textBox()->width(), TwipsToPixels(GetParam().boxWidthTwips, dpi));
    EXPECT_EQ(preview.textBox()->height(), TwipsToPixels(GetParam().boxHeightTwips, dpi));
}

// The allowances are 100 twips in width and 1000 in height: 14880 by 7125 leaves 14780 by 6125.
// The last two cases test the lower end: 1005 leaves 5 twips, a third of a pixel at 96 dpi, and
// 900 would leave less than nothing; both must give a height of 0.
INSTANTIATE_TEST_SUITE_P(Sizes, PreviewResize,
                         testing::Values(ResizeCase{14880, 7125, 14780, 6125},
                                         ResizeCase{20010, 9000, 19910, 8000},
                                         ResizeCase{6000, 1005, 5900, 0},
                                         ResizeCase{6000, 900, 5900, 0}));

TEST_F(CompanionWindowsTest, PreviewPrintSendsTheSelectionElseTheWholeText) {
    PreviewWindow& preview = ViewedReport(TableOf(3));
    auto* print = preview.findChild<QToolButton*>(QStringLiteral("PrintFile"));

    // Nothing is selected yet, so the whole text must go out as one job.
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_EQ(device.jobs.size(), 1U);
    EXPECT_EQ(device.jobs[0].texts,
              std::vector<std::string>{preview.textBox()->toPlainText().toStdString()});

    // The first two lines, selected from the start.
    QTextCursor cursor(preview.textBox()->document());
    // Keeping the anchor at the start while moving down two lines selects both with their line
    // ends and stops before the third, which is why the expected text ends in a newline.
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    preview.textBox()->setTextCursor(cursor);
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_EQ(device.jobs.size(), 2U);
    const std::string title(
        "                                                  DITCH DESIGN                      ");
    // A text cursor returns its selection with U+2029 between the lines, whereas the print job is
    // expected to hold plain newlines, so the text has to be converted on the way.
    EXPECT_EQ(device.jobs[1].texts,
              std::vector<std::string>{title + "\n" + std::string(120, '=') + "\n"});
    EXPECT_TRUE(preview.isVisible()) << "the preview stays open after its own Print";
}

// The keys of a text viewer: Ctrl+Home and Ctrl+End, Ctrl+F and F3.
TEST_F(CompanionWindowsTest, PreviewKeysGoToTheEndsAndFindText) {
    // Sixty segments make the report longer than the window; without a scroll range the checks of
    // both ends would prove nothing.
    PreviewWindow& preview = ViewedReport(TableOf(60));
    preview.activateWindow();
    // Keyboard focus counts only in the active window, so the focus checks below depend on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    QPlainTextEdit* text = preview.textBox();
    text->setFocus();
    const auto line = [text] { return text->textCursor().blockNumber(); };

    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(line(), text->document()->blockCount() - 1);
    EXPECT_EQ(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(line(), 0);
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);

    auto* find = preview.findChild<QLineEdit*>(QStringLiteral("FindText"));
    auto* status = preview.findChild<QLabel*>(QStringLiteral("FindStatus"));
    ASSERT_TRUE(find && status);
    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(find->hasFocus());
    // Typed in lower case and found as "Grass": the search ignores case.
    QTest::keyClicks(find, QStringLiteral("grass"));
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(text->textCursor().selectedText(), "Grass");
    const int first = line();
    QTest::keyClick(find, Qt::Key_F3);
    EXPECT_EQ(text->textCursor().selectedText(), "Grass");
    // F3 must go on from the current match; finding the same one again would also select "Grass",
    // so only the line number tells them apart.
    EXPECT_GT(line(), first);

    // From the last line, F3 starts over at the top.
    find->setText(QStringLiteral("DITCH DESIGN"));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_F3);
    EXPECT_EQ(line(), 0);
    EXPECT_EQ(status->text(), "");

    // The cursor is kept to show that a search without a match leaves both position and selection
    // alone.
    const QTextCursor before = text->textCursor();
    find->setText(QStringLiteral("RRTP3"));
    QTest::keyClick(text, Qt::Key_F3);
    EXPECT_EQ(status->text(), "Not found");
    EXPECT_EQ(text->textCursor(), before);
}

// A long report goes into the preview part by part from the event loop;
// Print waits for the last part.
TEST_F(CompanionWindowsTest, ALongReportGoesInByPartsAndPrintWaitsForTheLast) {
    // Large enough that the report cannot go in during the call; a table that fits at once would
    // never show the filling state.
    const SegmentTable table = TableOf(3000);
    int last = 2999;
    const QString whole = Shown(BuildReportText(project, table, 0, last));
    PreviewWindow& preview = ViewedReport(table);
    auto* print = preview.findChild<QToolButton*>(QStringLiteral("PrintFile"));
    EXPECT_TRUE(preview.filling());
    EXPECT_FALSE(print->isEnabled());
    // Until the filling ends, the box holds a beginning of the report, in order and without gaps.
    EXPECT_TRUE(whole.startsWith(preview.textBox()->toPlainText()));
    EXPECT_LT(preview.textBox()->toPlainText().size(), whole.size());
    // The parts go in from the event loop, so the test has to run it; each pass gives the preview
    // a chance to add more.
    while (preview.filling()) {
        QApplication::processEvents();
    }
    EXPECT_EQ(preview.textBox()->toPlainText(), whole);
    EXPECT_TRUE(print->isEnabled());

    // A new report while one still goes in replaces it.
    windows.ViewReport(project, table, "/work/route.tsy");
    // No events run between the two calls, so the long report is still going in when the short one
    // arrives. The short one fits within the call, which is why the filling is over and Print
    // enabled without another pass.
    windows.ViewReport(project, TableOf(2), "/work/route.tsy");
    last = 1;
    EXPECT_EQ(preview.textBox()->toPlainText(),
              Shown(BuildReportText(project, TableOf(2), 0, last)));
    EXPECT_FALSE(preview.filling());
    EXPECT_TRUE(print->isEnabled());
}

TEST_F(CompanionWindowsTest, ExitClosesThePreviewAndTheNextViewOpensAFreshOne) {
    PreviewWindow* first = &ViewedReport(TableOf(3));
    QTest::mouseClick(first->findChild<QToolButton*>(QStringLiteral("ExitCmd")), Qt::LeftButton);
    EXPECT_FALSE(first->isVisible());
    PreviewWindow* second = &ViewedReport(TableOf(3));
    // Comparing addresses tells the windows apart only while the first still exists, since memory
    // that has been freed may be used again for the second.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isVisible());
}

TEST_F(CompanionWindowsTest, TheUserGuideIsCompiledInAndListsItsChapters) {
    windows.ShowUserGuide();
    HelpWindow* help = windows.help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->guide()->toPlainText().contains(QStringLiteral("tractive-force")));
    ASSERT_GT(help->contents()->count(), 5);
    // The contents follow the guide's headings, with its title as the first entry.
    EXPECT_EQ(help->contents()->item(0)->text(), "Tessary User Guide");
}

TEST_F(CompanionWindowsTest, TheAboutBoxNamesTheProgramAndItsVersionWithoutBlocking) {
    windows.ShowAbout();
    AboutBox* about = windows.about();
    ASSERT_NE(about, nullptr);
    // A modal box would hold up the main window until it is closed.
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle(), "About Tessary - Beta");
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), "Tessary - Beta");
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), "Version 1.0.2");
}

// A machine for the system information button: the programs it has, whether starting one succeeds,
// and the path expected to be tried.
struct SystemInfoCase {
    std::vector<std::string> installed;
    bool starts;
    std::optional<std::string> started;  // none: the message instead
};

class SystemButton : public CompanionWindowsTest,
                     public testing::WithParamInterface<SystemInfoCase> {};

// The message comes in two situations: no known program is installed, or the one found does not
// start.
TEST_P(SystemButton, StartsTheFirstProgramFoundElseSaysItIsUnavailable) {
    starter.installed = GetParam().installed;
    starter.starts = GetParam().starts;
    windows.ShowAbout();
    QTest::mouseClick(windows.about()->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")),
                      Qt::LeftButton);
    if (GetParam().started) {
        ASSERT_EQ(starter.started.size(), 1U);
        EXPECT_EQ(starter.started[0].first, *GetParam().started);
        // The program is started without arguments.
        EXPECT_TRUE(starter.started[0].second.empty());
    }
    // A failed start lands here as well: with kinfocenter installed but not starting, the attempt
    // is noted and the message still appears.
    if (!GetParam().started || !GetParam().starts) {
        const Message unavailable{"System Information Is Unavailable At This Time", "",
                                  MessageIcon::None, MessageButtons::Ok};
        EXPECT_EQ(prompts.messages, std::vector<Message>{unavailable});
    } else {
        EXPECT_TRUE(prompts.messages.empty());
    }
}

// The second machine has two programs, and hardinfo is started although it is listed last, so the
// order of preference is the button's own and not that of the installed list.
INSTANTIATE_TEST_SUITE_P(
    Machines, SystemButton,
    testing::Values(SystemInfoCase{{}, true, std::nullopt},
                    SystemInfoCase{{"gnome-system-monitor", "hardinfo"}, true, "/usr/bin/hardinfo"},
                    SystemInfoCase{{"kinfocenter"}, false, "/usr/bin/kinfocenter"}));

class SplashTest : public CompanionWindowsTest {
  protected:
    DrivenClock clock;
};

// The text starts with one dot and gains one for each full 0.2 seconds: after 1.0 second that is 1
// + 5 = 6 dots, and after 2.99 seconds 1 + 14 = 15, with the wait still on.
TEST_F(SplashTest, EndsAfterThreeSecondsWithADotEveryFifthOfASecond) {
    SplashWindow splash(clock);
    int ends = 0;
    QObject::connect(&splash, &SplashWindow::waitEnded, [&] { ++ends; });
    splash.Start();
    EXPECT_EQ(splash.loadingText(), "Loading.");
    clock.now += 1.0;
    splash.Tick();
    EXPECT_EQ(splash.loadingText(), "Loading......");
    clock.now += 1.99;
    splash.Tick();
    EXPECT_FALSE(splash.finished());
    EXPECT_EQ(splash.loadingText(), "Loading" + QString(15, QLatin1Char('.')));
    clock.now += 0.01;
    splash.Tick();
    // A second tick after the end must not emit waitEnded again, because whoever listens would
    // then show the main window twice; ends stays at 1.
    splash.Tick();
    EXPECT_TRUE(splash.finished());
    EXPECT_EQ(ends, 1);
}

TEST_F(SplashTest, AClickEndsTheWaitAtOnce) {
    SplashWindow splash(clock);
    splash.show();
    splash.Start();
    // The click falls on a label inside the splash, so clicks on its children have to count too.
    // The clock has not moved and no tick follows, so only the click can have ended the wait.
    QTest::mouseClick(splash.findChild<QLabel*>(QStringLiteral("lblProductName")), Qt::LeftButton);
    EXPECT_TRUE(splash.finished());
}

TEST_F(SplashTest, TheMainWindowIsLoadedHiddenThenShownWhenTheWaitEnds) {
    clock.stepPerReading = 3.0;  // the wait is over by the clock's second reading
    QWidget mainWindow;
    bool hiddenWhileLoading = false;
    // The callback hands over the main window while the splash is up, and notes that it is still
    // hidden; showing it is left to RunSplashThenShow.
    RunSplashThenShow(clock, [&]() -> QWidget& {
        hiddenWhileLoading = !mainWindow.isVisible();
        return mainWindow;
    });
    EXPECT_TRUE(hiddenWhileLoading);
    EXPECT_TRUE(mainWindow.isVisible());
    // The splash is made inside RunSplashThenShow and can only be found by its object name. It may
    // be gone or merely hidden, but not visible.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->objectName() == "frmSplash" && window->isVisible());
    }
}

}  // namespace
}  // namespace tessary::ui
