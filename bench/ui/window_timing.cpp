// Measures how long the window stops answering during its heaviest actions on
// the largest project (32767 segments), as the designer would start them:
// through the real widgets, each action started from the event loop. A timer
// ticking every 2 ms while the action runs shows the longest stall of the
// event loop; the processor time is that of the whole program. Not a test.
//   window_timing [folder]
#include <sys/resource.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "files/project_file.h"
#include "ui/details/segment_details_panel.h"
#include "ui/shell/main_window.h"
#include "ui/support/event_loop_clock.h"
#include "ui/support/sliced_work.h"

namespace {

using namespace tessary;
using namespace tessary::ui;

// Answers every question of the window at once, so that no dialog waits for a user while an action
// is timed. The answers are plain fields that main sets before it starts the action that asks for
// them.
class TimingPrompts final : public Prompts {
  public:
    // The path given to every file dialog, whether it opens or saves. It keeps its value between
    // actions, so an action that needs another file must have it set first.
    std::string file;
    // The answer to every text question; it stays "1" until main asks for segment 30000.
    std::string text = "1";
    // Results are dropped without a save before the next project.
    MessageAnswer ShowMessage(const Message& message) override {
        return message.buttons == MessageButtons::SaveDontSaveCancel ? MessageAnswer::DontSave
                                                                     : MessageAnswer::Ok;
    }
    std::optional<std::string> ChooseFile(const FileDialogRequest&) override { return file; }
    std::optional<std::size_t> AskChoice(const ChoiceQuestion&) override { return 0; }
    std::optional<std::string> AskText(const TextQuestion&) override { return text; }
};

// The program's own clock, whose waits really wait, that can be moved on to
// the next backup.
class TimingClock final : public Clock {
  public:
    // Seconds added to the real time in Now. Raising it makes the window see a later time at once,
    // without any waiting.
    double skipped = 0;
    double Now() override { return clock_.Now() + skipped; }
    // The delay is passed on unchanged: raising skipped moves Now but does not shorten a timer, so
    // the pauses of a design run take their real time and show in the wall time.
    std::unique_ptr<ClockTimer> After(double seconds, std::function<void()> then) override {
        return clock_.After(seconds, std::move(then));
    }

  private:
    EventLoopClock clock_;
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
        // Every line gets its own line end, the empty ones too, so the log closes with a blank
        // line.
        log += line;
        log += "\r\n";
    }
    return log;
}

// Writes a project file of `count` rows that are alike but for SN. main uses it for a full table,
// for one row less than full and for 30000 rows, so a label with a number of segments depends on
// the count given here.
void WriteFullProject(const std::string& path, int count) {
    SegmentTable table;
    table.ResizePreserving(count);
    // Built once and copied into each row: the log is the longest field, and so makes up most of
    // what a row holds.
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
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when the function returns; main asks for its size and loads it afterwards.
    std::ofstream(path, std::ios::binary) << WriteProjectFile(header, table, TodayShortDate());
}

// A segment CSV of `count` rows, the ditch of the project above in each.
void WriteSegmentCsv(const std::string& path, int count) {
    std::ofstream csv(path, std::ios::binary);
    csv << "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
           "bottom_width,left_side_slope,right_side_slope,lining\r\n";
    for (int row = 0; row < count; ++row) {
        // The comma at the end leaves the eleventh field, the lining, empty, so the row has as
        // many fields as the heading and names no lining.
        csv << "1234+56.78,1236+06.78,MED,12.50,50.00,0.1000,3.0,2,3,3,\r\n";
    }
}

// Adds the user and the system time of all threads of the process since it started. A caller takes
// the difference of two readings; with work on several threads that difference can exceed the wall
// time.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // A timeval holds whole seconds and microseconds apart: 2 s and 500000 us give 2.5.
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The figures of one action, all in milliseconds. The wall time has the settling wait taken off;
// the processor time keeps whatever the program did during that wait.
struct Measure {
    // The longest gap between two ticks, so even an idle event loop shows about the tick's 2 ms
    // and not 0.
    double longestStallMs = 0;
    double wallMs = 0;
    double processorMs = 0;
};

// Starts the action from the event loop and lets the loop run on for a moment
// after it, the work aside and the sliced work it started and the design run
// it shows, so that the layout and the repaint it causes are counted too.
Measure Run(const WorkAside& aside, const std::function<bool()>& computing,
            const std::function<void()>& action) {
    constexpr int kTickMs = 2;
    constexpr int kSettleMs = 150;
    QEventLoop loop;
    QElapsedTimer sinceTick;
    Measure measure;
    QTimer ticker;
    // Qt's default coarse timer may shift its ticks to save wakeups; a precise one keeps to the
    // millisecond, which a 2 ms tick needs.
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(kTickMs);
    // While the event loop is blocked no tick can arrive, so the first one afterwards sees the
    // whole gap: a handler that holds the loop for 80 ms yields a reading of at least 80.
    // Restarting the timer here makes each reading the gap since the tick before.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        measure.longestStallMs =
            std::max(measure.longestStallMs, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    QElapsedTimer wall;
    const double processorBefore = ProcessorSeconds();
    wall.start();
    sinceTick.start();
    ticker.start();
    // Polls every millisecond until no work is left, then lets the loop run on for the settling
    // time and quits it. It is a named std::function because it must pass itself to the next poll.
    // Its captures by reference hold because loop.exec returns only after the quit, and no poll is
    // pending by then.
    std::function<void()> settle = [&] {
        // Three kinds of work can outlast the action's own call, and one may start as another
        // ends, so all three are asked again at every poll.
        if (aside.underWay() || SlicedWorkUnderWay() || computing()) {
            QTimer::singleShot(1, settle);
        } else {
            QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
        }
    };
    // The zero timer fires once loop.exec is running, so the action is an event like a user's
    // click. settle must follow the action: called earlier it could find nothing under way and
    // arrange the quit before the work had begun.
    QTimer::singleShot(0, [&] {
        action();
        settle();
    });
    loop.exec();
    ticker.stop();
    // The fixed settling wait is no part of the action: 400 ms on the clock are reported as 250.
    measure.wallMs = static_cast<double>(wall.nsecsElapsed()) / 1e6 - kSettleMs;
    measure.processorMs = (ProcessorSeconds() - processorBefore) * 1e3;
    return measure;
}

// Runs one action and prints it as a row of the table whose heading main has printed. A design run
// counts as unfinished while the window's state is Computing.
void Report(const MainWindow& window, const char* action, const std::function<void()>& run) {
    const Measure m = Run(
        window.workAside(), [&window] { return window.state() == WindowState::Computing; }, run);
    std::printf("| %-44s | %9.1f | %9.1f | %9.1f |\n", action, m.longestStallMs, m.wallMs,
                m.processorMs);
    // Output to a file or a pipe is held back in a buffer; flushing shows each row as soon as its
    // action ends and keeps the rows already measured if a later action crashes.
    std::fflush(stdout);
}

}  // namespace

// Drives one window through all the actions in a fixed order. Many of them rely on what earlier
// ones left behind: the loaded project, the current segment, the docks that are open, the undo
// history. Moving or removing a step can therefore change what later rows measure.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path();
    const std::string full = (folder / "tessary-full.tsy").string();
    const std::string almost = (folder / "tessary-almost-full.tsy").string();
    // The full table is the worst case for most actions and makes New Record refuse; the one a row
    // short leaves room for exactly one more record.
    WriteFullProject(full, SegmentTable::kMaxSegments);
    WriteFullProject(almost, SegmentTable::kMaxSegments - 1);
    std::printf("project file: %ju bytes\n\n",
                static_cast<std::uintmax_t>(std::filesystem::file_size(full)));
    std::printf("| %-44s | %9s | %9s | %9s |\n", "Action (32767 segments)", "stall ms", "wall ms",
                "CPU ms");
    // Each run of dashes is its column's width and the space on either side: 44 + 2 and 9 + 2.
    std::printf("|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str());

    // The prompts and the clock are declared before the window, so they are destroyed after it.
    // Later changes to prompts.file and clock.skipped are meant to reach the window through these
    // same objects.
    TimingPrompts prompts;
    TimingClock clock;
    MainWindow window({prompts, clock, folder / "tessary-timing" / "backup",
                       folder / "tessary-timing" / "settings.ini"});
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    const auto report = [&window](const char* action, const std::function<void()>& run) {
        Report(window, action, run);
    };
    // For steps that are not timed, such as loading the next project. WaitForMoreEvents sleeps
    // until an event arrives instead of spinning.
    const auto waitForWorkAside = [&window] {
        while (window.workAside().underWay()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    };
    // Buttons are found by object name. findChild returns null for a name no button has, so the
    // names here must be kept in step with the window's.
    const auto click = [&window](const char* name) {
        QTest::mouseClick(window.findChild<QToolButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    };

    // Set before the click, because the file dialog is answered while the action runs.
    prompts.file = full;
    report("Load", [&] { click("LoadFile"); });
    prompts.file = (folder / "tessary-saved.tsy").string();
    report("Save", [&] { click("SaveFile"); });
    report("View Report", [&] { click("ViewFile"); });
    const std::filesystem::path pdf = folder / "tessary-report.pdf";
    // Drops the output of an earlier run, so that every run writes a new file; remove does nothing
    // when there is none.
    std::filesystem::remove(pdf);
    prompts.file = pdf.string();
    report("Print Report to PDF (1821 pages)", [&] { click("PrintFile"); });
    report("Backup on a mouse move", [&] {
        QWidget* frame = window.findChild<QWidget*>(QStringLiteral("Frame1"));
        // A point 3 pixels in from the frame's left and bottom edges.
        const QPoint surface(3, frame->height() - 3);
        clock.skipped += 61;  // a minute after the last backup
        QMouseEvent move(QEvent::MouseMove, surface, frame->mapToGlobal(surface), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent calls the handler directly, so its work falls inside the timed action.
        QApplication::sendEvent(frame, &move);
    });
    auto* listToggle = window.findChild<QAction*>(QStringLiteral("segmentListCmd"));
    report("Segment List opens", [&] { listToggle->trigger(); });
    auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("segmentList"));
    report("Segment List scrolled to its end", [&] {
        list->setFocus();
        // Ctrl+End jumps to the last cell, so the list has to show rows far from those it has just
        // painted.
        QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    });
    report("Segment List paged up 20 times", [&] {
        for (int page = 0; page < 20; ++page) {
            QTest::keyClick(list, Qt::Key_PageUp);
        }
    });
    // A click on a heading sorts all the rows; the safety factors are
    // computed for every row the first time.
    const auto sortBy = [&](int column) {
        // The cast is unchecked: it holds as long as the widget named segmentList is a QTableView.
        auto* view = static_cast<QTableView*>(list);
        QHeaderView* header = view->horizontalHeader();
        // The column is brought into view first; the heading of a column scrolled out of sight
        // lies outside the header's viewport, where the click would miss it.
        view->scrollTo(view->model()->index(0, column));
        // Clicks the middle of the heading, away from the edges that resize a column: a section
        // that starts at 300 and is 80 wide is clicked at 340.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
    };
    report("Segment List sorted by Station", [&] { sortBy(1); });
    report("Segment List sorted by Safety Factor", [&] { sortBy(17); });
    // Repeats the sort with the safety factors already computed, so the difference from the row
    // above shows what computing them costs.
    report("Segment List sorted by Safety Factor again", [&] { sortBy(17); });
    report("Segment List sorted by Area (SY)", [&] { sortBy(19); });
    // Together with the sort by Area just before, these make three clicks on the same heading, and
    // the third brings back the segment order. The step depends on column 19 being the one sorted
    // last.
    report("Segment List back in segment order", [&] {
        sortBy(19);
        sortBy(19);
    });
    auto* sideFilter = window.findChild<QComboBox*>(QStringLiteral("sideFilter"));
    report("Segment List filtered to LT", [&] { sideFilter->setCurrentIndex(1); });
    report("Segment List filtered to all sides again", [&] { sideFilter->setCurrentIndex(0); });
    // Read when the Go to Segment action asks for a number.
    prompts.text = "30000";
    report("Go to Segment 30000",
           [&] { window.findChild<QAction*>(QStringLiteral("goToSegmentCmd"))->trigger(); });
    const std::filesystem::path results = folder / "tessary-results.csv";
    std::filesystem::remove(results);
    prompts.file = results.string();
    report("Export Results as CSV",
           [&] { window.findChild<QAction*>(QStringLiteral("exportResultsCmd"))->trigger(); });
    // Closes the list, so that the following rows are measured without it.
    listToggle->trigger();
    report("Next", [&] { click("ForwardBttn"); });
    // The table already holds kMaxSegments rows, so this times the refusal; TimingPrompts answers
    // its message at once.
    report("New Record refused (table full)", [&] { click("NewChannel"); });
    // The wall time includes the run's pauses; the stall does not, as the event loop keeps turning
    // during them.
    report("Design run ending in concrete (pauses wait)", [&] { click("OKCmd"); });
    report("Design run, designer's check", [&] {
        click("MakeChanges");
        click("OKCmd");
    });

    // The Project Overview follows every change of the table at once.
    auto* overviewToggle = window.findChild<QAction*>(QStringLiteral("projectOverviewCmd"));
    report("Project Overview opens", [&] { overviewToggle->trigger(); });
    report("Design run, Project Overview shown", [&] { click("OKCmd"); });
    report("Quantity assumptions changed, overview shown", [&] {
        // The settings are copied, changed in one value and handed back whole, so the others stay
        // as they are.
        ProjectSettings thicker = window.document().settings();
        thicker.quantities.concreteThicknessFt = 0.5;
        window.document().changeSettings(thicker);
    });
    const std::filesystem::path quantities = folder / "tessary-quantities.csv";
    std::filesystem::remove(quantities);
    prompts.file = quantities.string();
    report("Export Quantities as CSV",
           [&] { window.findChild<QAction*>(QStringLiteral("exportQuantitiesCmd"))->trigger(); });
    const std::filesystem::path summary = folder / "tessary-quantities-summary.pdf";
    std::filesystem::remove(summary);
    prompts.file = summary.string();
    report("Export Quantities Summary as PDF",
           [&] { window.findChild<QAction*>(QStringLiteral("exportSummaryCmd"))->trigger(); });
    // Closes the overview again, so that the typing below is measured without its updates.
    overviewToggle->trigger();

    // Typing with the segment details dock shown: twenty keystrokes, and the
    // panel catching up after each once the typing pauses.
    auto* detailsToggle = window.findChild<QAction*>(QStringLiteral("segmentDetailsCmd"));
    auto* panel = window.findChild<SegmentDetailsPanel*>(QStringLiteral("segmentDetailsPanel"));
    auto* discharge = window.findChild<QLineEdit*>(QStringLiteral("q"));
    discharge->setFocus();
    // Puts the cursor at the end without selecting, so the keys add to the text instead of
    // replacing it.
    discharge->end(false);
    constexpr int kKeystrokes = 20;
    for (const bool shown : {false, true}) {
        // The action toggles the dock, so it is triggered only when the dock is not yet in the
        // state this pass needs.
        if (detailsToggle->isChecked() != shown) {
            detailsToggle->trigger();
            // Laying out and painting the dock the first time is not the keystroke's.
            QTest::qWait(2 * SegmentDetailsPanel::kSettleMilliseconds);
        }
        report(shown ? "20 keystrokes, segment details shown"
                     : "20 keystrokes, segment details hidden",
               [&] {
                   for (int key = 0; key < kKeystrokes; ++key) {
                       QTest::keyClick(discharge, Qt::Key_5);
                   }
               });
    }
    report("Segment details catching up after 20 keystrokes", [&] {
        for (int key = 0; key < kKeystrokes; ++key) {
            QTest::keyClick(discharge, Qt::Key_Backspace);
            // Forces the update that otherwise waits for a pause in the typing, so all twenty
            // updates are counted and not just one after the last key.
            panel->updateNow();
        }
    });

    prompts.file = almost;
    click("LoadFile");
    // Without this wait New Record could run while the load is still under way and not on the
    // loaded project.
    waitForWorkAside();
    report("New Record adding row 32767", [&] { click("NewChannel"); });
    prompts.file = (folder / "tessary-new.tsy").string();
    report("New Project dropping 32767 segments", [&] { click("NewProject"); });
    const std::string segments = (folder / "tessary-segments.csv").string();
    WriteSegmentCsv(segments, SegmentTable::kMaxSegments);
    prompts.file = segments;
    // The project was emptied by New Project just before, so all 32767 rows fit.
    report("Import 32767 segments from CSV",
           [&] { window.findChild<QAction*>(QStringLiteral("importSegmentsCmd"))->trigger(); });

    // The Project Overview shown while the table changes at inventory scale:
    // a large project that an import fills up, undone and done again, and a
    // segment deleted, undone and done again.
    const auto trigger = [&window](const char* name) {
        window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
    };
    const std::string partial = (folder / "tessary-30000.tsy").string();
    constexpr int kPartial = 30000;
    WriteFullProject(partial, kPartial);
    prompts.file = partial;
    click("LoadFile");
    waitForWorkAside();
    report("Project Overview opens (30000 segments)", [&] { overviewToggle->trigger(); });
    const std::string rest = (folder / "tessary-2767-segments.csv").string();
    // 32767 less 30000 leaves 2767 rows, which fill the table exactly.
    WriteSegmentCsv(rest, SegmentTable::kMaxSegments - kPartial);
    prompts.file = rest;
    report("Import 2767 segments, overview shown", [&] { trigger("importSegmentsCmd"); });
    report("Undo of the import, overview shown", [&] { trigger("undoCmd"); });
    report("Redo of the import, overview shown", [&] { trigger("redoCmd"); });
    // Starts from the full table. The undo and the redo that follow end with the segment deleted
    // again, which leaves the 32766 segments named in the last row.
    report("Delete Segment, overview shown", [&] { trigger("deleteSegmentCmd"); });
    report("Undo of the delete, overview shown", [&] { trigger("undoCmd"); });
    report("Redo of the delete, overview shown", [&] { trigger("redoCmd"); });
    report("Quantity assumptions back, overview shown", [&] {
        ProjectSettings back = window.document().settings();
        // Default assumptions replace whatever the settings hold; the rest of the settings is
        // kept.
        back.quantities = QuantityAssumptions{};
        window.document().changeSettings(back);
    });
    report("Design run, overview shown (32766 segments)", [&] { click("OKCmd"); });
    return 0;
}
