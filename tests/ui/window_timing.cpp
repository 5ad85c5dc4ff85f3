// Times every window action on the largest project (32767 segments), as the
// designer would start it: through the real widgets, with the design run's
// pauses taken out by a clock that does not wait. Not a test: prints the
// longest time of each action over a few repeats.
//   ui_window_timing [folder]
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "files/project_file.h"
#include "ui/details/segment_details_panel.h"
#include "ui/main_window.h"

namespace {

using namespace tessary;
using namespace tessary::ui;

// Writes two project files, one at the table's limit and one a row short, then drives a real main
// window through its buttons and times each action, event handling included. The prompts answer at
// once with fixed replies, and their file field serves for loading and saving alike, so main sets
// it before the click that needs it. Time comes from a clock that main can push forward. The
// measurements share one window, and each starts from the state the ones before it left, so their
// order is part of what is measured.
class TimingPrompts final : public Prompts {
  public:
    std::string file;
    MessageAnswer ShowMessage(const Message&) override { return MessageAnswer::Ok; }
    std::optional<std::string> ChooseFile(const FileDialogRequest&) override { return file; }
    std::optional<std::size_t> AskChoice(const ChoiceQuestion&) override { return 0; }
};

// Each reading moves the time on by 0.05, so a loop that polls for a pause to end gets there by
// asking: a pause of 1 takes about 20 readings and no real waiting.
class SteppingClock final : public Clock {
  public:
    double now = 0;
    double Now() override { return now += 0.05; }
};

// A log as long as a run that ends in concrete paving.
std::string ConcreteLog() {
    std::string log;
    for (const char* line : {"Computing.......",
                             "Checking Grass Iteration...",
                             "Done!",
                             "",
                             "Checking BTGFM Iteration...",
                             "Done!",
                             "",
                             "Checking PSRM Iteration...",
                             "Done!",
                             "",
                             "Checking Rip Rap Iteration...",
                             "Done!",
                             "",
                             "Checking Concrete Iteration...",
                             "Done!",
                             "Roughness Coefficient: 0.013",
                             "Velocity: 20.06",
                             "Depth: 0.6",
                             "Depth of Protection: 1.1",
                             "Type of Protection Recommended: Concrete Ditch Paving",
                             ""}) {
        log += line;
        // The log's lines end in CR LF, and the empty last entry adds a blank line after the
        // recommendation.
        log += "\r\n";
    }
    return log;
}

// Gives every row the same calculated result and full log, with SN alone differing, so the amount
// of data grows evenly with count.
void WriteFullProject(const std::string& path, int count) {
    SegmentTable table;
    table.ResizePreserving(count);
    const std::string log = ConcreteLog();
    for (int index = 0; index < count; ++index) {
        Segment row;
        row.ilsl = "1234+56.78";
        row.iusl = "1236+06.78";
        row.side = "MED";
        row.da = "12.50";
        row.q = "50.00";
        row.s = "0.1000";
        row.b = "2";
        row.z1 = "3";
        row.z2 = "3";
        row.ei = "3.0";
        row.n = "0.013";
        row.v = "20.06";
        row.Dn = "0.6";
        row.Dp = "1.1";
        row.D50 = "0.000";
        row.Type = "CONC";
        row.SN = index;
        row.log = log;
        row.cg = "Trapezoidal";
        table.StoreRow(index, row);
    }
    Project header;
    header.pn = "R-2291";
    header.co = "Aldermere";
    header.lsl = "10+00";
    header.usl = "42+50";
    header.ProjectDesc = "The largest project a file holds";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file, so main can ask its size and load it at once. Binary mode keeps the line ends as
    // written.
    std::ofstream(path, std::ios::binary) << WriteProjectFile(header, table, TodayShortDate());
}

// Runs the action and then the events it left pending, both within the timer. Nanoseconds become
// milliseconds here: 2500000 gives 2.5.
double Milliseconds(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();  // the repaint that follows belongs to the action
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// `prepare` runs untimed before each repeat.
void Report(const char* action, const std::function<void()>& run, int repeats = 5,
            const std::function<void()>& prepare = {}) {
    double longest = 0;
    for (int i = 0; i < repeats; ++i) {
        if (prepare) {
            prepare();
        }
        // Keeps the worst repeat instead of an average, so a single slow one shows: 3, 9 and 4 ms
        // print as 9.
        longest = std::max(longest, Milliseconds(run));
    }
    std::printf("%-40s %8.1f ms\n", action, longest);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path();
    const std::string full = (folder / "tessary-full.tsy").string();
    const std::string almost = (folder / "tessary-almost-full.tsy").string();
    WriteFullProject(full, SegmentTable::kMaxSegments);
    // One row below the limit leaves room for exactly one New Record at the end of the run.
    WriteFullProject(almost, SegmentTable::kMaxSegments - 1);
    std::printf("project file: %ju bytes\n",
                static_cast<std::uintmax_t>(std::filesystem::file_size(full)));

    TimingPrompts prompts;
    SteppingClock clock;
    // Later changes to prompts.file and clock.now must reach the window through these same
    // objects, so both are declared before it and destroyed after it.
    MainWindow window({prompts, clock, folder / "tessary-timing" / "backup",
                       folder / "tessary-timing" / "settings.ini"});
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    // The name must be the object name of a QToolButton in the window, as findChild gives null for
    // any other. The click is delivered before mouseClick returns.
    const auto click = [&window](const char* name) {
        QTest::mouseClick(window.findChild<QToolButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    };

    prompts.file = full;
    // From the second repeat on, the load also has to replace a full project that is already open.
    Report("Load (32767 segments)", [&] { click("LoadFile"); });
    Report(
        "Next", [&] { click("ForwardBttn"); }, 50);
    Report(
        "Previous", [&] { click("BackBttn"); }, 50);
    Report(
        "Flip Display", [&] { click("SoftBttn1"); }, 20);
    Report("Custom Design", [&] { click("MakeChanges"); });
    // Both Calculate rows click the same OKCmd button. What a click starts depends on the state
    // left by the clicks before it, so moving these lines changes what is measured.
    Report("Calculate (designer check)", [&] { click("OKCmd"); });
    Report("Calculate (trial sequence, no pauses)", [&] { click("OKCmd"); });
    Report("New Record refused (table full)", [&] { click("NewChannel"); });
    Report("Backup on mouse move", [&] {
        // Without this jump, repeats would lie only a few steps of 0.05 apart, too close for work
        // that waits for time to pass.
        clock.now += 61;
        QWidget* frame = window.findChild<QWidget*>(QStringLiteral("Frame1"));
        const QPoint surface(3, frame->height() - 3);
        QMouseEvent move(QEvent::MouseMove, surface, frame->mapToGlobal(surface), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent runs the handler before it returns, so the work falls inside the timing and
        // the event can live on the stack.
        QApplication::sendEvent(frame, &move);
    });
    // Typing with the segment details dock shown: the keystroke itself, and
    // the panel catching up once the typing pauses.
    auto* detailsToggle = window.findChild<QAction*>(QStringLiteral("segmentDetailsCmd"));
    auto* panel = window.findChild<SegmentDetailsPanel*>(QStringLiteral("segmentDetailsPanel"));
    auto* discharge = window.findChild<QLineEdit*>(QStringLiteral("q"));
    discharge->setFocus();
    // Puts the cursor at the end with nothing selected, so each key adds to the text instead of
    // replacing it.
    discharge->end(false);
    for (const bool shown : {false, true}) {
        // Triggering flips the dock, so it is done only when the dock is not yet as wanted; either
        // starting state works.
        if (detailsToggle->isChecked() != shown) {
            detailsToggle->trigger();
            // Laying out and painting the dock the first time is not the keystroke's.
            QTest::qWait(2 * SegmentDetailsPanel::kSettleMilliseconds);
        }
        Report(
            shown ? "Keystroke, segment details shown" : "Keystroke, segment details hidden",
            [&] { QTest::keyClick(discharge, Qt::Key_5); }, 20);
    }
    // The untimed Backspace changes the discharge before each repeat, so updateNow has a fresh
    // edit to work on every time.
    Report(
        "Segment details catching up", [&] { panel->updateNow(); }, 20,
        [&] { QTest::keyClick(discharge, Qt::Key_Backspace); });
    prompts.file = (folder / "tessary-saved.tsy").string();
    Report("Save (32767 segments)", [&] { click("SaveFile"); });

    prompts.file = almost;
    click("LoadFile");
    // Run once, because the first click fills the table and a second would time the refusal
    // instead.
    Report(
        "New Record adding row 32767", [&] { click("NewChannel"); }, 1);
    prompts.file = (folder / "tessary-new.tsy").string();
    // Also run once: only the first click has a full table to drop.
    Report(
        "New Project dropping 32767 segments", [&] { click("NewProject"); }, 1);
    return 0;
}
