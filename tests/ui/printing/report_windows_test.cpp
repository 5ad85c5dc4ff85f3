/*
 * Runs reports through ReportWindows into a PreviewWindow and checks what the window shows, finds
 * and prints. A report is prepared by WorkAside, so a test waits for that work before it looks at
 * the preview; a long text then still goes in from the event loop. Expected text comes from
 * BuildReportText with the CRs taken out, as the text box holds it. Printing ends in a recording
 * device whose jobs are compared, and prompts are scripted, so no test needs a printer or a
 * person.
 */
#include "ui/printing/report_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include "report/report_text.h"
#include "support/ui_fakes.h"
#include "support/work_aside_wait.h"
#include "ui/printing/preview_window.h"
#include "ui/printing/twips.h"

namespace tessary::ui {
namespace {

using test::RecordingPrintDevice;
using test::SampleProject;
using test::ScriptedPrompts;
using test::TableOf;
using test::WaitForWorkAside;

// A report as the text box holds it: its lines without their CRs.
QString Shown(const std::string& report) {
    return QString::fromStdString(report).remove(QLatin1Char('\r'));
}

class ReportWindowsTest : public testing::Test {
  protected:
    // Runs while the fixture's members still exist, so windows go before the device and prompts
    // they use. Deletions that closing has put off wait for an event loop, and none runs here;
    // sending the DeferredDelete events carries them out now instead of during a later test.
    void TearDown() override {
        QApplication::closeAllWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Waits for the report before it returns, since preview() is dereferenced here. For a long
    // report the window may still be filling afterwards.
    PreviewWindow& ViewedReport(const SegmentTable& table) {
        windows.viewReport(project, table, "/work/route.tsy");
        WaitForWorkAside(aside);
        return *windows.preview();
    }

    RecordingPrintDevice device;
    ScriptedPrompts prompts;
    WorkAside aside;
    // Comes after the three members it is given, so that they are built first and destroyed last.
    ReportWindows windows{prompts, aside, device, nullptr};
    const Project project = SampleProject();
};

TEST_F(ReportWindowsTest, APreviewBeforeAnyReportSaysThereIsNoData) {
    // Built directly, without ReportWindows, because viewReport would bring a report with it.
    ReportPrinter printer(device, prompts);
    PreviewWindow preview(printer);
    EXPECT_EQ(preview.windowTitle(), "Ditch Design Data View Window");
    EXPECT_EQ(preview.textBox()->toPlainText(), "No data available...");
    EXPECT_TRUE(preview.textBox()->isReadOnly());
    EXPECT_TRUE(QFontInfo(preview.textBox()->font()).fixedPitch());
    const auto* print = preview.findChild<QToolButton*>(QStringLiteral("PrintFile"));
    const auto* exit = preview.findChild<QToolButton*>(QStringLiteral("ExitCmd"));
    // Stops the test before a button that was not found is dereferenced.
    ASSERT_TRUE(print && exit);
    EXPECT_EQ(print->toolTip(), "Print Data");
    EXPECT_EQ(exit->toolTip(), "Exit");
    EXPECT_LT(print->x(), exit->x());
}

TEST_F(ReportWindowsTest, ViewReportShowsTheWholeReportCaptionedWithTheFile) {
    const SegmentTable table = TableOf(19, false);
    PreviewWindow& preview = ViewedReport(table);
    // The index of the last row to report, counted from 0: 18 for nineteen rows, and 1 for the
    // table of two below.
    int last = 18;
    EXPECT_EQ(preview.textBox()->toPlainText(), Shown(BuildReportText(project, table, 0, last)));
    EXPECT_EQ(preview.windowTitle(), "Data Preview From File /work/route.tsy");
    EXPECT_TRUE(preview.isVisible());

    // An open preview stays open and takes the new report.
    const SegmentTable other = TableOf(2);
    windows.viewReport(project, other, "/work/other.tsy");
    WaitForWorkAside(aside);
    // The same address means that the open window was used again, not replaced by another.
    EXPECT_EQ(windows.preview(), &preview);
    EXPECT_EQ(preview.windowTitle(), "Data Preview From File /work/other.tsy");
    last = 1;
    EXPECT_EQ(preview.textBox()->toPlainText(), Shown(BuildReportText(project, other, 0, last)))
        << "the earlier report is replaced";
}

// Sizes in twips, 1440 to the inch, turned into pixels at the window's own resolution. The window
// size includes the frame; the box size is what should be left for the text.
struct ResizeCase {
    int widthTwips;
    int heightTwips;
    int boxWidthTwips;
    int boxHeightTwips;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PreviewResize : public ReportWindowsTest, public testing::WithParamInterface<ResizeCase> {};

TEST_P(PreviewResize, TheTextBoxFollowsTheWindowLessItsAllowances) {
    PreviewWindow& preview = ViewedReport(TableOf(3));
    const double dpi = preview.logicalDpiX();
    // The allowances apply to the window with its frame.
    const QSize frame = preview.frameGeometry().size() - preview.size();
    // QWidget::resize sets the size without the frame, so the frame is taken off first to give the
    // whole window the size of the case.
    preview.resize(TwipsToPixels(GetParam().widthTwips, dpi) - frame.width(),
                   TwipsToPixels(GetParam().heightTwips, dpi) - frame.height());
    EXPECT_EQ(preview.textBox()->width(), TwipsToPixels(GetParam().boxWidthTwips, dpi));
    EXPECT_EQ(preview.textBox()->height(), TwipsToPixels(GetParam().boxHeightTwips, dpi));
}

// The box is 100 twips narrower and 1000 lower than the window: 14880 by 7125 gives 14780 by 6125.
// A height of 1005 leaves 5 twips, less than a pixel at 96 dpi, and 900 would leave a negative
// height; both expect 0.
INSTANTIATE_TEST_SUITE_P(Sizes, PreviewResize,
                         testing::Values(ResizeCase{14880, 7125, 14780, 6125},
                                         ResizeCase{20010, 9000, 19910, 8000},
                                         ResizeCase{6000, 1005, 5900, 0},
                                         ResizeCase{6000, 900, 5900, 0}));

TEST_F(ReportWindowsTest, PreviewPrintSendsTheSelectionElseTheWholeText) {
    PreviewWindow& preview = ViewedReport(TableOf(3));
    auto* print = preview.findChild<QToolButton*>(QStringLiteral("PrintFile"));

    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_EQ(device.jobs.size(), 1U);
    EXPECT_EQ(device.jobs[0].texts,
              std::vector<std::string>{preview.textBox()->toPlainText().toStdString()});

    // The first two lines, selected from the start.
    QTextCursor cursor(preview.textBox()->document());
    // Two lines down from the start, with the anchor kept, ends at the beginning of the third
    // line, so both line ends belong to the selection.
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    preview.textBox()->setTextCursor(cursor);
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_EQ(device.jobs.size(), 2U);
    const std::string title(
        "                                                  DITCH DESIGN                      ");
    // The line ends must arrive as plain newlines, although QTextCursor::selectedText() gives
    // U+2029 for them. The blanks after the title are part of its line.
    EXPECT_EQ(device.jobs[1].texts,
              std::vector<std::string>{title + "\n" + std::string(120, '=') + "\n"});
    EXPECT_TRUE(preview.isVisible()) << "the preview stays open after its own Print";
}

// Find selects its match for the eye and for Copy, but Print Data prints the
// whole report unless the designer selected text by hand (once it printed
// only the word found).
TEST_F(ReportWindowsTest, PrintAfterFindPrintsTheWholeReportAndAHandSelectionAlone) {
    PreviewWindow& preview = ViewedReport(TableOf(3));
    preview.activateWindow();
    // Key shortcuts and focus work only in the active window, so nothing is typed before it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    QPlainTextEdit* text = preview.textBox();
    auto* print = preview.findChild<QToolButton*>(QStringLiteral("PrintFile"));
    auto* find = preview.findChild<QLineEdit*>(QStringLiteral("FindText"));
    const std::string whole = text->toPlainText().toStdString();
    // Clicks Print and returns the texts of the newest job, so each call adds a job to the device.
    const auto printed = [&] {
        QTest::mouseClick(print, Qt::LeftButton);
        return device.jobs.back().texts;
    };

    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(find, QStringLiteral("Grass"));
    QTest::keyClick(find, Qt::Key_Return);
    ASSERT_EQ(text->textCursor().selectedText(), "Grass");
    // The match is a real selection in the text box, yet the whole report is printed, so the
    // preview has to tell a match from a selection made by hand.
    EXPECT_EQ(printed(), std::vector<std::string>{whole});
    QTest::keyClick(find, Qt::Key_F3);
    ASSERT_EQ(text->textCursor().selectedText(), "Grass");
    EXPECT_EQ(printed(), std::vector<std::string>{whole});

    // A word of the title chosen by a double-click, then a Find that fails.
    QTextCursor title(text->document());
    // One character into the word, between D and I, so that the double-click lands inside DITCH
    // and not on the blank before it.
    title.setPosition(static_cast<int>(whole.find("DITCH")) + 1);
    QTest::mouseDClick(text->viewport(), Qt::LeftButton, Qt::NoModifier,
                       text->cursorRect(title).center());
    ASSERT_EQ(text->textCursor().selectedText(), "DITCH");
    EXPECT_EQ(printed(), std::vector<std::string>{"DITCH"});
    find->setText(QStringLiteral("RRTP3"));
    QTest::keyClick(find, Qt::Key_Return);
    // A search without a match leaves the hand selection as it was, and it still counts as made by
    // hand when Print comes.
    ASSERT_EQ(text->textCursor().selectedText(), "DITCH");
    EXPECT_EQ(printed(), std::vector<std::string>{"DITCH"});
}

// The keys of a text viewer: Ctrl+Home and Ctrl+End, Ctrl+F and F3.
TEST_F(ReportWindowsTest, PreviewKeysGoToTheEndsAndFindText) {
    PreviewWindow& preview = ViewedReport(TableOf(60));
    preview.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    QPlainTextEdit* text = preview.textBox();
    text->setFocus();
    const auto line = [text] { return text->textCursor().blockNumber(); };

    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(line(), text->document()->blockCount() - 1);
    EXPECT_EQ(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());
    // Sixty rows must be more than the window shows; otherwise the scroll bar checks would hold
    // without any scrolling.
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
    EXPECT_GT(line(), first);

    // From the last line, F3 starts over at the top.
    find->setText(QStringLiteral("DITCH DESIGN"));
    // F3 is pressed in the text here, not in the search box, and must still use the words in that
    // box.
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_F3);
    EXPECT_EQ(line(), 0);
    EXPECT_EQ(status->text(), "");

    const QTextCursor before = text->textCursor();
    find->setText(QStringLiteral("RRTP3"));
    QTest::keyClick(text, Qt::Key_F3);
    EXPECT_EQ(status->text(), "Not found");
    // Cursors are equal when their positions are, so a failed search must not move the cursor.
    EXPECT_EQ(text->textCursor(), before);
}

// A long report goes into the preview part by part from the event loop;
// Print waits for the last part.
TEST_F(ReportWindowsTest, ALongReportGoesInByPartsAndPrintWaitsForTheLast) {
    const SegmentTable table = TableOf(3000);
    int last = 2999;
    const QString whole = Shown(BuildReportText(project, table, 0, last));
    PreviewWindow& preview = ViewedReport(table);
    auto* print = preview.findChild<QToolButton*>(QStringLiteral("PrintFile"));
    // The wait covers the building of the report, not its way into the text box, so the window is
    // still filling here. What it holds already must be a true beginning of the report, shorter
    // than the whole.
    EXPECT_TRUE(preview.filling());
    EXPECT_FALSE(print->isEnabled());
    EXPECT_TRUE(whole.startsWith(preview.textBox()->toPlainText()));
    EXPECT_LT(preview.textBox()->toPlainText().size(), whole.size());
    // The parts go in from the event loop, so the loop must be run by hand until the last one is
    // in.
    while (preview.filling()) {
        QApplication::processEvents();
    }
    EXPECT_EQ(preview.textBox()->toPlainText(), whole);
    EXPECT_TRUE(print->isEnabled());

    // A new report while one still goes in replaces it.
    windows.viewReport(project, table, "/work/route.tsy");
    const SegmentTable two = TableOf(2);
    windows.viewReport(project, two, "/work/route.tsy");
    WaitForWorkAside(aside);
    last = 1;
    EXPECT_EQ(preview.textBox()->toPlainText(),
              Shown(BuildReportText(project, TableOf(2), 0, last)));
    EXPECT_FALSE(preview.filling());
    EXPECT_TRUE(print->isEnabled());
}

TEST_F(ReportWindowsTest, ExitClosesThePreviewAndTheNextViewOpensAFreshOne) {
    // A QPointer turns null when its window is deleted, so it can be asked later whether the first
    // preview still exists.
    const QPointer<PreviewWindow> first = &ViewedReport(TableOf(3));
    QTest::mouseClick(first->findChild<QToolButton*>(QStringLiteral("ExitCmd")), Qt::LeftButton);
    // The window is asked right after the click, so Exit may hide it at once but must not delete
    // it before control returns here.
    EXPECT_FALSE(first->isVisible());
    PreviewWindow* second = &ViewedReport(TableOf(3));
    // The first may be gone by now, its place taken by the second.
    EXPECT_TRUE(first.isNull() || second != first.data());
    EXPECT_TRUE(second->isVisible());
}

}  // namespace
}  // namespace tessary::ui
