// Opens the window in one of its typical states, to look at it as a designer
// would (screenshots under a virtual display):
//   window_showcase empty|results|log|designer [details|sheets]
//   window_showcase grass|btgfm|psrm|rrtp3|rrtp1|conc|v-ditch|failed-grass|unlisted-location|
//                   new-segment|preview [details|sheets]
// The window starts with the layout of a first run; "details" shows the
// segment details dock as View > Segment Details does when it is hidden;
// "sheets" exports the design sheet of the segment shown to
// /tmp/tessary-showcase/sheets.pdf.
//   window_showcase inventory [list|overview|docks] [CSV UPPER]
// inventory: the bundled example (or CSV, with UPPER the upper station limit)
// imported from its CSV, segment 6 shown by Go to Segment; "list" shows the
// segment list as View > Segment List does, "overview" the Project Overview.
//   window_showcase goto|summary
// goto: the Go to Segment question over an imported inventory; summary: the
// box that an import of the example ends with.
//   window_showcase refused|question
// refused: Calculate refusing a discharge typed with a decimal comma;
// question: the save question asked when the window closes with unsaved
// results.
//   window_showcase grass-not-holding [details|list|sheets|all|bare]
// grass-not-holding: a designer's GRASS where the flow's shear is more than
// grass withstands; "all" shows the details and the list together, "bare"
// the form alone, the details hidden on a screen that would show them.
//   window_showcase edit-menu|open-recent|options-menu|options-standard-keys [list|overview]
// The Edit menu open with an import to undo; File > Open Recent open over
// three saved projects; the Options menu with Standard Editing Keys off, and on.
//   window_showcase recovery
// The question at start on the work of a run that ended without saving it.
//   window_showcase rainfall [noaa|idf|table|refused|other-period|none]
// Options > Project Rainfall... open: an NOAA Atlas 14 table imported (the
// default), IDF equations or a table of intensities used, an NOAA table
// refused with its line, the header's return period one the table lacks, or
// no rainfall yet.
//   window_showcase hydrology [details|list|sheets|all]
// hydrology: the bundled NOAA table as the project's rainfall, and a segment
// whose Q Compute filled from its C, Tc and D.A., calculated; then a second
// one with a typed Q, which the input checks hold against C·Cf·i·A.
//   window_showcase older-format
// The question Save asks before an older project file, loaded and given a
// return period of 50 years and assumptions of its own, loses them.
//   window_showcase STATE ... si
// A last word "si" shows the state in SI, chosen from View > Units.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "files/project_file.h"
#include "ui/project_files/backup_file.h"
#include "ui/shell/main_window.h"
#include "ui/support/qt_prompts.h"
#include "ui/support/sliced_work.h"

namespace {

using namespace tessary;
using namespace tessary::ui;

class ShowcasePrompts final : public Prompts {
  public:
    // Set, messages and text questions show as the program shows them.
    Prompts* real = nullptr;
    // The project file a Save or New Project dialog answers with.
    std::string saveAs = "/tmp/tessary-showcase/R-2291.tsy";
    std::string segmentsCsv = TESSARY_SOURCE_DIR "/examples/segments.csv";
    std::string rainfallCsv = TESSARY_SOURCE_DIR "/tests/hydrology/noaa_depth_inches.csv";

    MessageAnswer ShowMessage(const Message& message) override {
        return real != nullptr ? real->ShowMessage(message) : MessageAnswer::Ok;
    }
    CheckedAnswer ShowMessageWithCheckBox(const Message& message,
                                          const std::string& checkBox) override {
        return real != nullptr ? real->ShowMessageWithCheckBox(message, checkBox)
                               : CheckedAnswer{MessageAnswer::KeepOlderFormat, false};
    }
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override {
        if (request.filter == "PDF files (*.pdf)") {
            return "/tmp/tessary-showcase/sheets.pdf";
        }
        if (request.title == "Import NOAA Atlas 14 CSV") {
            return rainfallCsv;
        }
        if (request.mode == FileDialogMode::Open && request.filter == "CSV files (*.csv)") {
            return segmentsCsv;
        }
        return saveAs;
    }
    std::optional<std::size_t> AskChoice(const ChoiceQuestion&) override { return 0; }
    std::optional<std::string> AskText(const TextQuestion& question) override {
        return real != nullptr ? real->AskText(question) : std::optional<std::string>("6");
    }
};

// Time stands still but for a step at every reading, so pauses end at once.
class FastClock final : public Clock {
  public:
    double Now() override { return now_ += 0.05; }
    std::unique_ptr<ClockTimer> After(double seconds, std::function<void()> then) override {
        now_ += seconds;
        then();
        return std::make_unique<ClockTimer>();
    }

  private:
    double now_ = 0;
};

void Type(MainWindow& window, const char* name, const QString& text) {
    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
    widget->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->clearEditText();
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        multi->clear();
    }
    QTest::keyClicks(widget, text);
}

// The work aside and the sliced work a command starts are done before the
// next step.
void WaitForWorkAside(const MainWindow& window) {
    while (window.workAside().underWay() || SlicedWorkUnderWay()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void Click(MainWindow& window, const char* name) {
    QTest::mouseClick(window.findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    WaitForWorkAside(window);
}

void Run(MainWindow& window, const char* command) {
    window.findChild<QAction*>(QString::fromLatin1(command))->trigger();
    WaitForWorkAside(window);
}

void TypeSegment(MainWindow& window, const char* ilsl, const char* iusl, const char* q,
                 const char* s) {
    Type(window, "ilsl", ilsl);
    Type(window, "iusl", iusl);
    Type(window, "da", "12.5");
    Type(window, "q", q);
    Type(window, "s", s);
    Type(window, "ei", "3");
    Type(window, "b", "2");
    Type(window, "z1", "3");
    Type(window, "z2", "3");
}

// A segment of each lining outcome; the trial sequence never ends in TP3
// riprap on its own, so that one is a designer's choice.
struct OutcomeSegment {
    const char* state;
    const char* fields[10];  // ilsl, iusl, side, da, q, s, ei, b, z1, z2
    const char* designerLining;
};

constexpr OutcomeSegment kOutcomes[] = {
    {"grass", {"10+00", "12+50", "RT", "4.2", "12.5", "0.012", "3", "2", "3", "3"}, nullptr},
    {"btgfm", {"15+00", "17+50", "LT", "6.1", "18.0", "0.035", "5", "2", "4", "4"}, nullptr},
    {"psrm", {"20+00", "22+50", "RT", "25.3", "73.1", "0.0318", "7.5", "6", "2", "2"}, nullptr},
    {"rrtp3", {"30+00", "32+50", "LT", "7.0", "20.0", "0.05", "5", "2", "4", "4"}, "RRTP3"},
    {"rrtp1", {"22+50", "25+00", "MED", "36.2", "103.4", "0.0625", "4.5", "4", "3", "2"}, nullptr},
    {"conc", {"25+00", "27+50", "MED", "52.5", "149.9", "0.0769", "2", "4.5", "2", "3"}, nullptr},
    // A 4:1 foreslope meeting a 2:1 backslope, with no bottom width.
    {"v-ditch", {"32+50", "35+00", "RT", "48.0", "150", "0.08", "5", "0", "4", "2"}, nullptr},
    // Grass chosen by the designer where the shear is beyond what grass withstands.
    {"grass-not-holding",
     {"12+50", "15+00", "RT", "18.0", "50", "0.02", "5", "2", "3", "3"},
     "GRASS"},
    // No bottom width and no side slopes: nothing can be computed.
    {"failed-grass", {"27+50", "30+00", "RT", "3.1", "8.6", "0.021", "3", "0", "0", "0"}, nullptr},
    // A location typed beside the list: stored as typed, with a warning.
    {"unlisted-location",
     {"17+50", "20+00", "4.2", "4.2", "12.5", "0.012", "3", "2", "3", "3"},
     nullptr},
};

void TypeOutcome(MainWindow& window, const OutcomeSegment& segment) {
    const char* names[] = {"ilsl", "iusl", "side", "da", "q", "s", "ei", "b", "z1", "z2"};
    for (size_t i = 0; i < std::size(names); ++i) {
        Type(window, names[i], QString::fromLatin1(segment.fields[i]));
    }
    if (segment.designerLining != nullptr) {
        Click(window, "MakeChanges");
        Type(window, "lining", QString::fromLatin1(segment.designerLining));
    }
}

// Opens the menu of the bar named `menuName`, as a click on its title does,
// and then, where given, the submenu of its entry `entryName`.
void OpenMenu(MainWindow& window, const char* menuName, const char* entryName = nullptr) {
    QTimer::singleShot(300, [&window, menuName, entryName] {
        auto* menu = window.findChild<QMenu*>(QString::fromLatin1(menuName));
        QMenuBar* bar = window.menuBar();
        bar->setActiveAction(menu->menuAction());
        if (entryName == nullptr) {
            return;
        }
        QTimer::singleShot(300, [menu, entryName] {
            for (QAction* entry : menu->actions()) {
                if (entry->objectName() == QLatin1String(entryName)) {
                    menu->setActiveAction(entry);
                    QTest::keyClick(menu, Qt::Key_Right);
                }
            }
        });
    });
}

void StartProject(MainWindow& window, const QString& upperLimit = QStringLiteral("42+50")) {
    Click(window, "NewProject");
    Type(window, "pn", "R-2291");
    Type(window, "lsl", "10+00");
    Type(window, "usl", upperLimit);
    Type(window, "ProjectDesc", "Widening of the northern approach; roadside ditches");
}

void ShowRainfall(MainWindow& window, ShowcasePrompts& prompts, const std::string& option);

// The project and segments a state starts from.
void EnterState(MainWindow& window, ShowcasePrompts& prompts, const std::string& state,
                const QString& upperLimit) {
    const auto outcome = std::find_if(std::begin(kOutcomes), std::end(kOutcomes),
                                      [&](const OutcomeSegment& o) { return o.state == state; });
    if (outcome != std::end(kOutcomes)) {
        StartProject(window);
        TypeOutcome(window, *outcome);
        Click(window, "OKCmd");
    } else if (state == "new-segment" || state == "preview") {
        StartProject(window);
        TypeOutcome(window, kOutcomes[1]);
        Click(window, "OKCmd");
        if (state == "new-segment") {
            Click(window, "NewChannel");
        } else {
            Type(window, "q", "36.6");
        }
    } else if (state == "inventory") {
        StartProject(window, upperLimit);
        Run(window, "importSegmentsCmd");
        Run(window, "goToSegmentCmd");
    } else if (state == "goto" || state == "summary") {
        StartProject(window);
        if (state == "goto") {
            Run(window, "importSegmentsCmd");
        }
    } else if (state == "older-format") {
        Project header;
        header.pn = "R-2291";
        header.lsl = "10+00";
        header.usl = "42+50";
        SegmentTable table;
        table.ResetToOneEmptyRow();
        const std::string older = "/tmp/tessary-showcase/R-2291.tsy";
        std::ofstream(older, std::ios::binary) << WriteProjectFile(header, table, "1/5/2026");
        prompts.saveAs = older;
        window.findChild<QAction*>(QStringLiteral("loadCmd"))->trigger();
        Type(window, "drp", "50");
        ProjectSettings settings = window.document().settings();
        settings.quantities.concreteThicknessFt = 0.5;
        window.document().changeSettings(settings);
    } else if (state == "hydrology") {
        StartProject(window);
        ShowRainfall(window, prompts, "noaa");
        auto* dialog = window.findChild<QDialog*>(QStringLiteral("ProjectRainfall"));
        dialog->accept();
        WaitForWorkAside(window);
        TypeSegment(window, "10+00", "12+50", "", "0.012");
        Type(window, "c", "0.45");
        Type(window, "tc", "12");
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("computeQ")),
                          Qt::LeftButton);
        Click(window, "OKCmd");
        Click(window, "NewChannel");
        TypeSegment(window, "12+50", "15+00", "26.5", "0.02");
        Type(window, "c", "0.6");
        Type(window, "tc", "8");
    } else if (state == "edit-menu" || state == "open-recent" || state.starts_with("options-") ||
               state == "rainfall") {
        StartProject(window);
    } else if (state != "empty" && state != "recovery") {
        StartProject(window);
        TypeSegment(window, "10+00", "12+50", "10", "0.01");
        Click(window, "OKCmd");
        Click(window, "NewChannel");
        TypeSegment(window, "12+50", "15+00", "50", "0.1");
        Click(window, "OKCmd");
    }
}

// The menus a state shows open over the window.
void OpenStateMenus(MainWindow& window, ShowcasePrompts& prompts, const std::string& state) {
    if (state == "edit-menu") {
        Run(window, "importSegmentsCmd");
        OpenMenu(window, "editMenu");
    }
    if (state == "open-recent") {
        TypeOutcome(window, kOutcomes[0]);
        Click(window, "OKCmd");
        for (const char* name : {"R-2291", "R-2291-north", "US-70-widening"}) {
            prompts.saveAs = std::string("/tmp/tessary-showcase/") + name;
            Run(window, "saveCmd");
        }
        OpenMenu(window, "fileCmd", "openRecentCmd");
    }
    if (state == "options-menu" || state == "options-standard-keys") {
        if (state == "options-standard-keys") {
            Run(window, "standardKeysCmd");
        }
        OpenMenu(window, "opCmd");
    }
}

// The rainfall dialog over the window, in the state the option names.
void ShowRainfall(MainWindow& window, ShowcasePrompts& prompts, const std::string& option) {
    if (option == "other-period") {
        Type(window, "drp", "15");
    }
    window.findChild<QAction*>(QStringLiteral("projectRainfallCmd"))->trigger();
    auto* dialog = window.findChild<QDialog*>(QStringLiteral("ProjectRainfall"));
    const auto press = [&window, dialog](const char* name) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
        WaitForWorkAside(window);
    };
    if (option == "idf") {
        auto* equations = dialog->findChild<QTableWidget*>(QStringLiteral("idfEquations"));
        const char* rows[][4] = {{"2", "38.6", "8.2", "0.79"},   {"5", "46.1", "8.8", "0.78"},
                                 {"10", "52.4", "9.3", "0.78"},  {"25", "60.2", "9.9", "0.77"},
                                 {"50", "66.8", "10.4", "0.77"}, {"100", "73.5", "10.9", "0.76"}};
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 4; ++column) {
                equations->setItem(row, column,
                                   new QTableWidgetItem(QString::fromLatin1(rows[row][column])));
            }
        }
        dialog->findChild<QTabWidget*>(QStringLiteral("rainfallForms"))->setCurrentIndex(1);
        press("useEquations");
    } else if (option == "table") {
        dialog->findChild<QTabWidget*>(QStringLiteral("rainfallForms"))->setCurrentIndex(2);
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("intensityTable"))
            ->setPlainText(QStringLiteral("minutes\t2\t10\t25\n5\t5.5\t7.2\t8.4\n"
                                          "15\t4.1\t5.3\t6.2\n30\t2.9\t3.8\t4.5\n"
                                          "60\t2.0\t2.7\t3.2\n120\t1.2\t1.7\t2.0\n"));
        press("useTable");
    } else if (option != "none") {
        press("importNoaa");
    }
    if (option == "refused") {
        prompts.rainfallCsv = TESSARY_SOURCE_DIR "/fuzz/corpus/rainfall/noaa_cut_row.csv";
        press("importNoaa");
    }
}

// The docks and the export an option asks for.
void ApplyOption(MainWindow& window, const std::string& option) {
    auto* detailsToggle = window.findChild<QAction*>(QStringLiteral("segmentDetailsCmd"));
    const bool docks = option == "docks";
    if (option == "bare" && detailsToggle->isChecked()) {
        detailsToggle->trigger();
    }
    if ((option == "details" || option == "all" || docks) && !detailsToggle->isChecked()) {
        detailsToggle->trigger();
    }
    if (option == "list" || option == "all" || docks) {
        Run(window, "segmentListCmd");
    }
    if (option == "overview" || docks) {
        Run(window, "projectOverviewCmd");
    }
    if (option == "overview-layout") {
        Run(window, "overviewLayoutCmd");
    }
    if (option.starts_with("report=")) {
        Run(window, "viewCmd");
        // A long report goes in by parts before it can be searched.
        QTimer::singleShot(8000, [text = QString::fromStdString(option.substr(7))] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* find = top->findChild<QLineEdit*>(QStringLiteral("FindText"))) {
                    find->setText(text);
                    QTest::keyClick(find, Qt::Key_Return);
                }
            }
        });
    }
    if (option == "print") {
        Run(window, "printerCmd");
    }
    if (option == "sheets") {
        Run(window, "exportSheetsCmd");
    }
}

// What a run that ended without saving leaves: the backup of two calculated
// segments and the note that says its work is unsaved.
void LeaveUnsavedBackup(ShowcasePrompts& prompts, Clock& clock, const std::filesystem::path& backup,
                        const std::filesystem::path& settings) {
    MainWindow before({prompts, clock, backup, settings});
    before.show();
    (void)QTest::qWaitForWindowExposed(&before);
    EnterState(before, prompts, "results", QStringLiteral("42+50"));
    const ProjectDocument& work = before.document();
    ProjectFileMemory memory;
    (void)WriteBackupFile(backup,
                          ProjectParts{work.header(), work.table(), work.settings(),
                                       work.rainfall(), work.laterItems()},
                          TodayShortDate(), memory);
    (void)WriteBackupNote(
        BackupNoteFile(backup),
        {BackupWork::Unsaved, work.programState().activeFile, LocalTimeNow(), work.fileFormat()});
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::string state = argc > 1 ? argv[1] : "empty";
    const bool inSi = argc > 2 && std::string_view(argv[argc - 1]) == "si";
    if (inSi) {
        --argc;
    }
    const std::string option = argc > 2 ? argv[2] : "";
    ShowcasePrompts prompts;
    const bool ownInventory = state == "inventory" && argc > 4;
    if (ownInventory) {
        prompts.segmentsCsv = argv[3];
    }
    FastClock clock;
    const std::filesystem::path settings = "/tmp/tessary-showcase/settings.ini";
    std::filesystem::create_directories(settings.parent_path());
    std::filesystem::remove(settings);
    const std::filesystem::path backup = "/tmp/tessary-showcase/backup";
    std::filesystem::remove(BackupNoteFile(backup));
    if (state == "recovery") {
        LeaveUnsavedBackup(prompts, clock, backup, settings);
    }
    MainWindow window({prompts, clock, backup, settings});
    QtPrompts realPrompts(&window);
    // The recovery is offered once the window shows.
    if (state == "recovery") {
        prompts.real = &realPrompts;
    }
    window.show();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    (void)QTest::qWaitForWindowExposed(&window);
    if (inSi) {
        window.findChild<QAction*>(QStringLiteral("siUnitsCmd"))->trigger();
    }
    EnterState(window, prompts, state,
               ownInventory ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("42+50"));
    if (state == "log") {
        Click(window, "SoftBttn1");
    }
    if (state == "refused") {
        Click(window, "NewChannel");
        TypeSegment(window, "17+00", "19+00", "12,5", "0.01");
    }
    if (state == "refused") {
        prompts.real = &realPrompts;
        QTimer::singleShot(300, [&window] { Click(window, "OKCmd"); });
    }
    if (state == "goto" || state == "summary") {
        prompts.real = &realPrompts;
        QTimer::singleShot(300, [&window, state] {
            window
                .findChild<QAction*>(
                    QString::fromLatin1(state == "goto" ? "goToSegmentCmd" : "importSegmentsCmd"))
                ->trigger();
        });
    }
    if (state == "older-format") {
        prompts.real = &realPrompts;
        QTimer::singleShot(
            300, [&window] { window.findChild<QAction*>(QStringLiteral("saveCmd"))->trigger(); });
    }
    if (state == "question") {
        QTimer::singleShot(300, [&window] {
            QtPrompts real(&window);
            real.ShowMessage({"Do you want to save the data?", "", MessageIcon::None,
                              MessageButtons::SaveDontSaveCancel});
        });
    }
    OpenStateMenus(window, prompts, state);
    if (state == "designer") {
        Click(window, "NewChannel");
        TypeSegment(window, "15+00", "17+00", "20", "0.25");
        Click(window, "MakeChanges");
        Type(window, "lining", "RRTP1");
    }
    if (state == "rainfall") {
        ShowRainfall(window, prompts, option);
    } else {
        ApplyOption(window, option);
    }
    return QApplication::exec();
}
