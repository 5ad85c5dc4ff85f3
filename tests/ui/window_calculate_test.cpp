// Calculate from the window: the Enter chain, the empty-field check, the
// trial sequence with its growing log, designer mode and the Computing state.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QStatusBar>
#include <algorithm>
#include <fstream>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/messages.h"
#include "files/project_file.h"
#include "support/sample_project.h"
#include "ui/support/elided_label.h"
#include "ui/support/warning_ink.h"
#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

using CalculateTest = WindowTest;

TEST_F(CalculateTest, EnterWalksTheFormAndEndsInCalculate) {
    StartProject();
    TypeInto("side", QStringLiteral("L"));  // not completed to an item of the list
    Find<QWidget>("pn")->setFocus();
    const char* chain[] = {"co",   "drp", "lsl", "usl", "ProjectDesc", "ilsl", "iusl", "cg",
                           "side", "da",  "q",   "s",   "ei",          "b",    "z1",   "z2"};
    for (const char* next : chain) {
        Press(Qt::Key_Return);
        EXPECT_TRUE(HasFocus(next)) << next;
    }
    EXPECT_TRUE(Find<QPlainTextEdit>("ProjectDesc")->toPlainText().isEmpty());
    EXPECT_EQ(Text("side"), QStringLiteral("L"));
    Press(Qt::Key_Return);
    // The run found ilsl empty: its message, the focus back in ilsl.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0],
              (Message{"Field Segment Starting From is empty!", "Empty Field Error",
                       MessageIcon::Warning, MessageButtons::Ok}));
    EXPECT_TRUE(HasFocus("ilsl"));
}

TEST_F(CalculateTest, GrassSegmentIsReformattedShownAndStored) {
    StartProject();
    SegmentFields f = Channel("10", ".01", "2", "3", "3");
    EnterSegment(f);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Text("da"), QStringLiteral("2.50"));
    EXPECT_EQ(Text("q"), QStringLiteral("10.00"));
    EXPECT_EQ(Text("s"), QStringLiteral("0.0100"));
    EXPECT_EQ(Text("ei"), QStringLiteral("3.0"));
    EXPECT_EQ(Text("b"), QStringLiteral("2"));
    EXPECT_EQ(Text("RuffCoeV"), QStringLiteral("N: 0.090"));
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: Grass"));
    EXPECT_EQ(Text("D50V"), QStringLiteral("D50: 0.000"));
    EXPECT_TRUE(Find<QWidget>("screen")->isHidden());
    EXPECT_EQ(Find<QGroupBox>("Frame1")->title(),
              QStringLiteral("Channel Design Criteria and Result Recommendation"));
    EXPECT_FALSE(Find<QWidget>("Frame3")->isEnabled());
    EXPECT_FALSE(Box("pn")->isEnabled());
    EXPECT_TRUE(window->programState().unsavedChanges);
    EXPECT_EQ(window->state(), WindowState::Open);
    // Enter in z2 ran it; the focus is back there, so typing can go on.
    EXPECT_TRUE(HasFocus("z2"));

    const Segment& row = window->segmentTable().Row(0);
    EXPECT_EQ(row.Type, "Grass");
    EXPECT_EQ(row.da, "2.50");
    EXPECT_EQ(row.SN, 0);
    EXPECT_EQ(row.side, "RT");
    EXPECT_EQ(row.log.Text().substr(0, 18), "Computing.......\r\n");
    // The log shown is the stored one, one line per line.
    EXPECT_TRUE(Find<QPlainTextEdit>("screen")->toPlainText().startsWith(
        QStringLiteral("Computing.......\nChecking Grass Iteration...")));
}

TEST_F(CalculateTest, EmptyFieldsAreReportedOneAtATimeInOrder) {
    StartSavedProject();
    const std::pair<const char*, const char*> fields[] = {
        {"ilsl", "Segment Starting From"},
        {"iusl", "Segment Ending At"},
        {"da", "Discharge Area (acres)"},
        {"q", "Discharge (cfs)"},
        {"s", "Slope (ft/ft)"},
        {"ei", "Erosion Index"},
        {"b", "Bottom Width"},
        {"z1", "Left Side Slope"},
        {"z2", "Right Side Slope"},
        {"cg", "Channel Geometry"},
        {"side", "Channel Location"},
    };
    for (const auto& [field, caption] : fields) {
        SCOPED_TRACE(field);
        FillSegment(Channel("10", "0.01", "2", "3", "5"));
        TypeInto(field, {});
        // side comes last in the order and must not be reported as well.
        TypeInto("side", {});
        prompts.messages.clear();
        Click("OKCmd");
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, "Field " + std::string(caption) + " is empty!");
        EXPECT_EQ(prompts.messages[0].title, "Empty Field Error");
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(HasFocus(field));
        EXPECT_FALSE(Find<QWidget>("screen")->isHidden());
        EXPECT_FALSE(Box("pn")->isEnabled());
        EXPECT_TRUE(Find<QWidget>("Frame1")->isEnabled());
        EXPECT_EQ(window->state(), WindowState::Open);
        EXPECT_FALSE(window->programState().unsavedChanges);
        EXPECT_FALSE(window->segmentTable().Row(0).ilsl.IsSet());
    }
}

// A number field that holds no number, or one too wide for its report cell,
// is refused after the empty-field check, as an empty one is: its message,
// the focus in it, nothing stored.
TEST_F(CalculateTest, ANumberFieldThatIsNotANumberOrTooWideIsRefused) {
    StartSavedProject();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"q", "12,5", "Discharge (cfs) is not a number: \"12,5\"."},
        {"da", "12,5", "Discharge Area (acres) is not a number: \"12,5\"."},
        {"z1", "12,5", "Left Side Slope is not a number: \"12,5\"."},
        {"q", "1e300",
         "Discharge (cfs) is out of range: \"1e300\" (the report holds -9999.99 to 99999.99)."},
    };
    for (const auto& [field, text, message] : cases) {
        SCOPED_TRACE(std::string(field) + " " + text);
        FillSegment(Channel("10", "0.01", "2", "3", "5"));
        TypeInto(field, QString::fromLatin1(text));
        prompts.messages.clear();
        Find<QWidget>("ilsl")->setFocus();
        Click("OKCmd");
        EXPECT_EQ(prompts.messages,
                  (std::vector<Message>{
                      {message, "Tessary - Beta", MessageIcon::Warning, MessageButtons::Ok}}));
        EXPECT_TRUE(HasFocus(field));
        EXPECT_EQ(Text(field), QString::fromLatin1(text));
        EXPECT_EQ(window->state(), WindowState::Open);
        EXPECT_TRUE(Find<QWidget>("Frame1")->isEnabled());
        EXPECT_FALSE(window->segmentTable().Row(0).ilsl.IsSet());
        EXPECT_FALSE(window->programState().unsavedChanges);
    }
    // The Enter chain ends in the same refusal; once mended the segment is stored.
    FillSegment(Channel("10", "0.01", "2", "3", "5"));
    TypeInto("q", QStringLiteral("9.28.4"));
    Find<QWidget>("z2")->setFocus();
    prompts.messages.clear();
    Press(Qt::Key_Return);
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"Discharge (cfs) is not a number: \"9.28.4\"."});
    EXPECT_TRUE(HasFocus("q"));
    TypeInto("q", QStringLiteral("9.28"));
    Click("OKCmd");
    EXPECT_EQ(window->segmentTable().Row(0).q, "9.28");
    EXPECT_EQ(window->segmentTable().Row(0).Type, "Grass");
}

TEST_F(CalculateTest, CommandShortcutsWinInsideTextFields) {
    StartProject();
    QApplication::clipboard()->setText(QStringLiteral("clipboard"));
    TypeInto("ilsl", QStringLiteral("1+00"));
    Box("ilsl")->selectAll();
    Ctrl(Qt::Key_V);  // View Report, not a paste
    EXPECT_EQ(Text("ilsl"), QStringLiteral("1+00"));
    // The preview in front has the keyboard; closed, the form has it back.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("PrintPreview")) {
            top->close();
        }
    }
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Box("ilsl")->setFocus();
    Box("ilsl")->selectAll();
    Ctrl(Qt::Key_C);  // Compute, not a copy
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clipboard"));
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"Field Segment Ending At is empty!"});
}

TEST_F(CalculateTest, ComputingStateRefusesEveryCommandButHelp) {
    StartProject();
    FillSegment(Channel("50", "0.1", "2", "3", "5"));
    std::vector<QString> logs;
    bool tried = false;
    clock.onReading = [&] {
        if (window->state() != WindowState::Computing) {
            return;
        }
        const QString log = Find<QPlainTextEdit>("screen")->toPlainText();
        if (logs.empty() || logs.back() != log) {
            logs.push_back(log);
        }
        if (tried) {
            return;
        }
        tried = true;
        for (const char* frame : {"Frame1", "Frame2", "Frame4"}) {
            EXPECT_FALSE(Find<QWidget>(frame)->isEnabled()) << frame;
        }
        EXPECT_FALSE(Find<QMenu>("fileCmd")->menuAction()->isEnabled());
        EXPECT_FALSE(Find<QMenu>("opCmd")->menuAction()->isEnabled());
        EXPECT_TRUE(Find<QMenu>("helpCmd")->menuAction()->isEnabled());
        EXPECT_TRUE(Find<QAction>("aboutCmd")->isEnabled());
        for (const int key : {Qt::Key_N, Qt::Key_L, Qt::Key_O, Qt::Key_E, Qt::Key_S, Qt::Key_C,
                              Qt::Key_G, Qt::Key_R, Qt::Key_T, Qt::Key_D}) {
            Ctrl(key);
        }
        Click("NewChannel");
        Click("NewProject");
        window->close();
        Settle();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->segmentTable().SegmentCount(), 1);
        EXPECT_TRUE(prompts.messages.empty());
    };
    Click("OKCmd");
    clock.onReading = nullptr;
    EXPECT_TRUE(tried);
    EXPECT_EQ(window->state(), WindowState::Open);
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: CONC"));
    // The log grew line by line while the window processed its events.
    ASSERT_GE(logs.size(), 5u);
    for (size_t i = 1; i < logs.size(); ++i) {
        EXPECT_TRUE(logs[i].startsWith(logs[i - 1])) << i;
    }
    for (const char* frame : {"Frame1", "Frame2", "Frame4"}) {
        EXPECT_TRUE(Find<QWidget>(frame)->isEnabled()) << frame;
    }
    EXPECT_TRUE(Find<QMenu>("fileCmd")->menuAction()->isEnabled());
    EXPECT_TRUE(Find<QAction>("compCmd")->isEnabled());
}

TEST_F(CalculateTest, DesignerLiningAcceptedIsStoredWithItsMark) {
    StartProject();
    FillSegment(Channel("10", "0.01", "2", "3", "5"));
    Click("MakeChanges");
    TypeInto("lining", QStringLiteral("CONC"));
    Ctrl(Qt::Key_C);
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: **CONC"));
    EXPECT_EQ(window->segmentTable().Row(0).Type, "**CONC");
    EXPECT_FALSE(window->programState().designerMode);
    EXPECT_TRUE(Find<QWidget>("lining")->isHidden());
    EXPECT_TRUE(Find<QWidget>("Label12")->isHidden());
    EXPECT_TRUE(window->programState().unsavedChanges);
}

// A designer's lining that does not hold is stored as the designer chose it,
// and said where the designer looks with the details panel hidden: the
// lining type in the warning colour with its safety factor, and the status
// bar. Once it read "Lining Type: **GRASS" in blue, with no word of it.
TEST_F(CalculateTest, ADesignersLiningThatDoesNotHoldIsSaidInTheFormAndTheStatusBar) {
    auto* details = Find<QAction>("segmentDetailsCmd");
    if (details->isChecked()) {
        details->trigger();
    }
    StartProject();
    EnterDesignersGrassThatDoesNotHold();
    const auto colour = [this] { return Label("TypeV")->palette().color(QPalette::WindowText); };
    QStatusBar* status = window->statusBar();

    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: **GRASS \u2014 does not hold (SF 0.72)"));
    EXPECT_EQ(colour(), kWarningInk);
    EXPECT_EQ(status->currentMessage(),
              QStringLiteral("Segment 2: The designer's lining GRASS does not hold here: bottom "
                             "shear 2.31 lb/ft\u00B2 exceeds the permissible 1.66 lb/ft\u00B2, "
                             "safety factor 0.72."));
    EXPECT_EQ(window->segmentTable().Row(1).Type, "**GRASS");

    // The line is about the segment it was stored for; the label follows the
    // segment shown.
    Click("BackBttn");
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: Grass"));
    EXPECT_EQ(colour(), QColor(Qt::blue));
    EXPECT_EQ(status->currentMessage(), QString());
    Click("ForwardBttn");
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: **GRASS \u2014 does not hold (SF 0.72)"));
    EXPECT_EQ(colour(), kWarningInk);

    // Calculated again with a lining that holds, it is blue again.
    Click("MakeChanges");
    TypeInto("lining", QStringLiteral("CONC"));
    Click("OKCmd");
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: **CONC"));
    EXPECT_EQ(colour(), QColor(Qt::blue));
    EXPECT_EQ(status->currentMessage(), QString());
}

TEST_F(CalculateTest, DesignerLiningRejectedKeepsDesignerModeAndStoresNothing) {
    StartProject();
    FillSegment(Channel("10", "0.25", "2", "3", "5"));
    Click("MakeChanges");
    TypeInto("lining", QStringLiteral("RRTP1"));
    Click("OKCmd");
    const QString verdict =
        QStringLiteral("RIP RAPs ARE UNSTABLE FOR INPUT CONDITION.\n USE CONCRETE DITCH PAVING!");
    EXPECT_EQ(Text("screen"), verdict);
    EXPECT_FALSE(Find<QWidget>("screen")->isHidden());
    EXPECT_TRUE(window->programState().designerMode);
    EXPECT_TRUE(window->programState().unsavedChanges);
    EXPECT_FALSE(window->programState().fieldOk);
    // Still in designer mode, the lining box stays.
    EXPECT_FALSE(Find<QWidget>("lining")->isHidden());
    // It offers the catalogue's codes in the order a designer's list gives them.
    const auto* linings = Find<QComboBox>("lining");
    QStringList codes;
    for (int i = 0; i < linings->count(); ++i) {
        codes.append(linings->itemText(i));
    }
    EXPECT_EQ(codes, QStringList({"GRASS", "BTGFM", "PSRM", "RRTP1", "RRTP3", "CONC"}));
    EXPECT_FALSE(window->segmentTable().Row(0).ilsl.IsSet());
    EXPECT_EQ(Text("s"), QStringLiteral("0.25"));  // nothing reformatted
    EXPECT_EQ(window->state(), WindowState::Open);

    // Still in designer mode: the next Calculate checks the lining again.
    TypeInto("s", QStringLiteral("0.01"));
    Click("OKCmd");
    EXPECT_EQ(Text("screen"), QStringLiteral("THE USE OF RIP RAP TP1 IS A SLIGHT OVERDESIGN.\n"
                                             "USE RIP RAP TP3!"));
    EXPECT_TRUE(window->programState().designerMode);
}

// A code typed in any case counts as that code; any other text is refused
// with the codes named, nothing is stored and designer mode stays on.
TEST_F(CalculateTest, ALiningTextThatNamesNoLiningIsRefused) {
    StartSavedProject();
    FillSegment(Channel("10", "0.01", "2", "3", "5"));
    Click("MakeChanges");
    TypeInto("lining", QStringLiteral("RRTP2"));
    Click("OKCmd");
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"The lining \"RRTP2\" is none of the codes GRASS, BTGFM, "
                                       "PSRM, RRTP1, RRTP3 and CONC."});
    EXPECT_FALSE(window->segmentTable().Row(0).ilsl.IsSet());
    EXPECT_TRUE(window->programState().designerMode);
    EXPECT_FALSE(window->programState().unsavedChanges);
    EXPECT_EQ(window->state(), WindowState::Open);

    Click("MakeChanges");
    TypeInto("lining", QStringLiteral(" conc "));
    Click("OKCmd");
    EXPECT_EQ(window->segmentTable().Row(0).Type, "**CONC");
    EXPECT_FALSE(window->programState().designerMode);
}

// Concrete that cannot be computed leaves no lining: the run ends as after a
// rejected designer check, but the project has not changed.
TEST_F(CalculateTest, NoLiningStoresNothingAndLeavesNoUnsavedChange) {
    StartSavedProject();
    // A side slope below zero, which only a wider search finds to fail concrete.
    SegmentFields f = Channel("213", "0.99", "2.5", "0.93", "-3");
    f.z2 = "-1.09";
    FillSegment(f);
    Click("OKCmd");
    EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{std::string(kNoLiningMessage)});
    EXPECT_TRUE(Text("screen").endsWith(QString::fromStdString(std::string(kNoLiningMessage))));
    EXPECT_FALSE(Find<QWidget>("screen")->isHidden());
    EXPECT_FALSE(window->segmentTable().Row(0).ilsl.IsSet());
    EXPECT_FALSE(window->programState().unsavedChanges);
    EXPECT_EQ(Text("q"), QStringLiteral("213"));
    EXPECT_EQ(window->state(), WindowState::Open);
    EXPECT_TRUE(Find<QWidget>("Frame1")->isEnabled());
    window->close();
    Settle();
    EXPECT_FALSE(window->isVisible());  // nothing to ask about
}

// Neither a result nor a caption widens the window: a value too long for its
// box is cut with "…" and shown whole in its tool tip, and the fields keep
// their width for every later segment. Calculate keeps its results within
// their cells, but a file made elsewhere may hold any text.
TEST_F(CalculateTest, AResultTooLongForItsBoxIsCutAndTheWindowKeepsItsSize) {
    StartSavedProject();
    SettleLayouts();
    const QSize size = window->size();
    const int fieldWidth = Box("q")->width();
    SegmentTable table;
    Segment row = test::CalculatedRow(0, "");
    row.Dn = std::string(120, '9') + ".0";
    table.StoreRow(0, row);
    const std::string file = PathIn(std::string(240, 'p') + ".tsy");
    std::ofstream(file, std::ios::binary) << WriteProjectFile(Project{}, table, "1/2/2026");
    prompts.files.push_back(file);
    Click("LoadFile");
    SettleLayouts();
    ASSERT_GT(Text("DeepV").size(), 100);
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(Box("q")->width(), fieldWidth);
    for (const char* name : {"DeepV", "StatusPanel1"}) {
        auto* label = Find<ElidedLabel>(name);
        EXPECT_TRUE(label->shownText().endsWith(QChar(0x2026)) ||
                    label->shownText().contains(QChar(0x2026)))
            << name;
        EXPECT_TRUE(label->toolTipShown().endsWith(label->text())) << name;
    }
    EXPECT_TRUE(Find<ElidedLabel>("DeepV")->toolTipShown().startsWith(
        Find<ElidedLabel>("DeepV")->toolTip()));
    // A value that fits shows whole, with only the label's own tip.
    EXPECT_EQ(Find<ElidedLabel>("RuffCoeV")->shownText(), Text("RuffCoeV"));
    EXPECT_EQ(Find<ElidedLabel>("RuffCoeV")->toolTipShown(),
              Find<ElidedLabel>("RuffCoeV")->toolTip());

    Click("NewChannel");
    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    SettleLayouts();
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(Box("q")->width(), fieldWidth);
}

// After every run, accepted or rejected, typing goes on in the segment.
TEST_F(CalculateTest, TheFocusStaysInTheSegmentAfterEveryRun) {
    StartProject();
    FillSegment(Channel("10", "0.25", "2", "3", "5"));
    Ctrl(Qt::Key_G);
    TypeInto("lining", QStringLiteral("RRTP3"));
    Click("OKCmd");
    ASSERT_TRUE(window->programState().designerMode);  // rejected
    // The lining box stays in designer mode, and so does the focus in it.
    EXPECT_TRUE(HasFocus("lining"));

    // Started from the button while a field had the focus: it keeps it.
    TypeInto("s", QStringLiteral("0.01"));
    Click("OKCmd");
    EXPECT_TRUE(HasFocus("s"));
    // Started from the menu with the focus on the toolbar: the first field.
    Click("NewChannel");
    FillSegment(Channel("10", "0.01", "2", "3", "5"));
    Find<QWidget>("ViewFile")->setFocus();
    Trigger("compCmd");
    EXPECT_EQ(window->segmentTable().SegmentCount(), 2);
    EXPECT_TRUE(HasFocus("ilsl"));
}

// A pause waits on the clock once instead of reading it again and again, so
// a run does not keep a processor busy for its whole length.
TEST_F(CalculateTest, PausesWaitOnTheClockWithoutSpinning) {
    StartProject();
    FillSegment(Channel("50", "0.1", "2", "3", "5"));
    clock.stepPerReading = 0.001;
    int readings = 0;
    clock.onReading = [&] { ++readings; };
    Click("OKCmd");
    clock.onReading = nullptr;
    ASSERT_EQ(Text("TypeV"), QStringLiteral("Lining Type: CONC"));
    // After "Computing......." and in each trial, each waiting 0.1 s once.
    constexpr size_t kPauses = 10;
    EXPECT_EQ(clock.waits, std::vector<double>(kPauses, 0.1));
    EXPECT_LE(readings, 2 * kPauses);
}

// Designer mode keeps its look as long as it is on: a rejected check and a
// Calculate stopped at an empty field leave the lining box and the caption;
// an accepted check ends both.
// A run shown from the window's event loop, each pause a turn of it, shows
// the designer what a run shown at once does: the same logs in order, the
// same box over the same log, the same result and undo entry. Commands typed
// meanwhile are refused as during any run.
TEST_F(CalculateTest, ARunShownFromTheEventLoopShowsWhatARunAtOnceShows) {
    StartProject();
    std::vector<QString> seen;
    const auto see = [&seen](const QString& what) {
        if (seen.empty() || seen.back() != what) {
            seen.push_back(what);
        }
    };
    const auto screen = [this] { return Find<QPlainTextEdit>("screen")->toPlainText(); };
    clock.onReading = [&] {
        if (window->state() == WindowState::Computing) {
            see(screen());
        }
    };
    prompts.onMessage = [&](const Message& message) {
        see(QString::fromStdString("box: " + message.text + " over: ") + screen());
    };
    struct Shown {
        std::vector<QString> seen;
        QString type;
        QString undo;
        size_t waits = 0;
    };
    const auto run = [&](const std::function<void()>& calculate) {
        seen.clear();
        const size_t waits = clock.waits.size();
        // No width at all: grass is assumed, with a note amid the log.
        FillSegment(Channel("8.6", "0.021", "0", "0", "3"));
        calculate();
        return Shown{seen, Text("TypeV"), Find<QAction>("undoCmd")->text(),
                     clock.waits.size() - waits};
    };

    const Shown atOnce = run([this] { Click("OKCmd"); });
    Click("NewChannel");
    clock.deferCalls = true;
    const size_t waitsBefore = clock.waits.size();
    const Shown deferred = run([&] {
        Click("OKCmd");
        // The click is over with the run under way and its first step shown.
        EXPECT_EQ(window->state(), WindowState::Computing);
        EXPECT_EQ(clock.waits.size(), waitsBefore + 1) << "one pause so far";
        Ctrl(Qt::Key_N);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return window->state() == WindowState::Open; }, 10000));
    });
    clock.onReading = nullptr;
    prompts.onMessage = nullptr;

    // The box stands over the steps shown so far.
    const auto box = std::find_if(atOnce.seen.begin(), atOnce.seen.end(),
                                  [](const QString& what) { return what.startsWith("box: "); });
    ASSERT_NE(box, atOnce.seen.end());
    ASSERT_NE(box, atOnce.seen.begin());
    EXPECT_TRUE(box->endsWith(QStringLiteral(" over: ") + *(box - 1))) << box->toStdString();
    EXPECT_EQ(deferred.seen, atOnce.seen);
    EXPECT_EQ(deferred.type, QStringLiteral("Lining Type: *Grass"));
    EXPECT_EQ(deferred.type, atOnce.type);
    EXPECT_EQ(atOnce.undo, QStringLiteral("&Undo Calculate Segment 1"));
    EXPECT_EQ(deferred.undo, QStringLiteral("&Undo Calculate Segment 2"));
    EXPECT_EQ(deferred.waits, atOnce.waits);
    EXPECT_EQ(window->segmentTable().SegmentCount(), 2);  // Ctrl+N refused
    EXPECT_EQ(window->segmentTable().Row(1).Type, "*Grass");
}

TEST_F(CalculateTest, DesignerModeKeepsItsLookUntilTheCheckIsAccepted) {
    StartProject();
    FillSegment(Channel("10", "0.25", "2", "3", "5"));
    Click("MakeChanges");
    TypeInto("lining", QStringLiteral("RRTP3"));
    const auto expectDesignerLook = [this](const char* when) {
        EXPECT_TRUE(window->programState().designerMode) << when;
        EXPECT_FALSE(Find<QWidget>("lining")->isHidden()) << when;
        EXPECT_FALSE(Find<QWidget>("Label12")->isHidden()) << when;
        EXPECT_EQ(Find<QGroupBox>("Frame1")->title(),
                  QStringLiteral("Modified Channel Design Criteria:"))
            << when;
    };
    Click("OKCmd");
    expectDesignerLook("rejected");
    EXPECT_EQ(Text("lining"), QStringLiteral("RRTP3"));

    TypeInto("b", {});
    prompts.messages.clear();
    Click("OKCmd");
    ASSERT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Field Bottom Width is empty!"});
    expectDesignerLook("empty field");

    TypeInto("b", QStringLiteral("2"));
    TypeInto("s", QStringLiteral("0.01"));
    Click("OKCmd");
    EXPECT_EQ(window->segmentTable().Row(0).Type, "**RRTP3");
    EXPECT_FALSE(window->programState().designerMode);
    EXPECT_TRUE(Find<QWidget>("lining")->isHidden());
    EXPECT_TRUE(Find<QWidget>("Label12")->isHidden());
    EXPECT_EQ(Find<QGroupBox>("Frame1")->title(),
              QStringLiteral("Channel Design Criteria and Result Recommendation"));
}

// The same where the window system has not made the window active (as
// without a window manager): the field it moves to gets no focus event from
// the platform, whose selection on Tab cannot be counted on.
TEST_F(CalculateTest, EnterSelectsTheNextFieldsTextInAWindowNotActive) {
    StartProject();
    const std::pair<const char*, const char*> steps[] = {{"co", "drp"}, {"da", "q"}};
    for (const auto& [from, to] : steps) {
        TypeInto(to, QStringLiteral("25"));
        Box(to)->deselect();
    }
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    for (const auto& [from, to] : steps) {
        SCOPED_TRACE(to);
        Find<QWidget>(from)->setFocus();
        QTest::keyClick(Find<QWidget>(from), Qt::Key_Return);
        ASSERT_EQ(window->focusWidget(), Find<QWidget>(to));
        QTest::keyClicks(window->focusWidget(), QStringLiteral("50"));
        EXPECT_EQ(Text(to), QStringLiteral("50"));
    }
}

// Enter selects the next field's text as Tab does: typing replaces a value.
TEST_F(CalculateTest, EnterSelectsTheNextFieldsTextSoTypingReplacesIt) {
    StartProject();
    TypeInto("ilsl", QStringLiteral("10+00"));
    TypeInto("iusl", QStringLiteral("12+50"));
    Find<QWidget>("co")->setFocus();
    Press(Qt::Key_Return);
    ASSERT_TRUE(HasFocus("drp"));
    QTest::keyClicks(Focused(), QStringLiteral("50"));
    EXPECT_EQ(Text("drp"), QStringLiteral("50"));

    Find<QWidget>("ProjectDesc")->setFocus();
    Press(Qt::Key_Return);
    ASSERT_TRUE(HasFocus("ilsl"));
    QTest::keyClicks(Focused(), QStringLiteral("11+00"));
    Press(Qt::Key_Return);
    QTest::keyClicks(Focused(), QStringLiteral("13+00"));
    Press(Qt::Key_Return);
    ASSERT_TRUE(HasFocus("cg"));
    Press(Qt::Key_Return);
    QTest::keyClicks(Focused(), QStringLiteral("LT"));
    EXPECT_EQ(Text("ilsl"), QStringLiteral("11+00"));
    EXPECT_EQ(Text("iusl"), QStringLiteral("13+00"));
    EXPECT_EQ(Text("side"), QStringLiteral("LT"));
}

}  // namespace
}  // namespace tessary::ui::testing
