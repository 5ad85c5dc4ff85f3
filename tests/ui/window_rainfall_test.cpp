// Options > Project Rainfall...: the project's rainfall imported, typed or
// pasted, shown with its source and curves, an undoable change of the
// project, kept in the Tessary project file.
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "files/project_store.h"
#include "hydrology/rainfall_fixture.h"
#include "ui/rainfall/intensity_curves_view.h"
#include "ui/rainfall/project_rainfall_dialog.h"
#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

using namespace std::chrono_literals;

// The day RainfallFile stamps on the files it writes. The import must read it back as the file's
// date, and the dialog must show it as "2026-03-14".
constexpr CalendarDate kMarch14{std::chrono::year(2026), std::chrono::month(3),
                                std::chrono::day(14)};

// Drives the dialog by key presses and mouse clicks and finds its parts by object name, so a
// renamed control fails the tests here. A test takes the dialog from OpenDialog, works on it
// through In, Shown and Push, and gives it up with Close.
class RainfallTest : public WindowTest {
  protected:
    // Opens the dialog with its shortcut instead of triggering the action, so each caller tests
    // the key as well. The pointer is good until Close, which runs the deferred deletes.
    ProjectRainfallDialog* OpenDialog() {
        Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = window->findChild<ProjectRainfallDialog*>(QStringLiteral("ProjectRainfall"));
        EXPECT_TRUE(dialog != nullptr && dialog->isVisible());
        // The keyboard, as a window manager gives it to a dialog that opens.
        if (dialog != nullptr) {
            // TypeCell depends on this: it asks the application for its focus widget, and there is
            // one only while a window of the program is active.
            dialog->activateWindow();
            EXPECT_TRUE(
                QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        }
        return dialog;
    }

    // Looks for the object name and the Qt type together, so a control of another type counts as
    // missing. The expectation records the name and lets the test run on.
    template <typename Widget>
    Widget* In(QDialog* dialog, const char* name) {
        auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Shown(QDialog* dialog, const char* label) { return In<QLabel>(dialog, label)->text(); }
    // A mouse click does nothing on a disabled button, so this also shows that the button can be
    // used. Settle comes before the caller reads the labels the click has changed.
    void Push(QDialog* dialog, const char* button) {
        QTest::mouseClick(In<QPushButton>(dialog, button), Qt::LeftButton);
        Settle();
    }

    // Ends the dialog by the OK or Cancel button of its button box. The caller's pointer must not
    // be used afterwards; a test that goes on calls OpenDialog again.
    void Close(QDialog* dialog, QDialogButtonBox::StandardButton which) {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        // Posted deletes otherwise wait for the event loop. Run here, they take the closed dialog
        // away before a later OpenDialog searches the window for a child of the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The offscreen screen has no window manager to give the keyboard
        // back to the window once the dialog that held it is gone.
        window->activateWindow();
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    }

    // A copy of a rainfall file in the test's folder, last changed on 14 March 2026.
    std::string RainfallFile(const std::string& name, const std::string& text) {
        std::string path = PathIn(name);
        // Binary mode keeps the line ends as given, so the text imported can be compared with this
        // one byte for byte. The unnamed stream closes at the end of the statement; a write after
        // the next lines would replace the date they set.
        std::ofstream(path, std::ios::binary) << text;
        // Noon UTC is the same calendar day in time zones less than twelve hours away: 07:00 at
        // UTC-5 and 21:00 at UTC+9 are both still 14 March. Midnight would fall on 13 March
        // anywhere west of Greenwich.
        const std::chrono::sys_seconds noon = std::chrono::sys_days(kMarch14) + 12h;
        std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(noon));
        return path;
    }

    // Types into a cell of the equations as the designer does: F2, the text, Enter.
    void TypeCell(QTableWidget* equations, int row, int column, const QString& text) {
        equations->setCurrentCell(row, column);
        QTest::keyClick(equations, Qt::Key_F2);
        // F2 opens an editor inside the grid and gives it the focus. The keys that follow must go
        // to that editor, not to the grid.
        QWidget* editor = QApplication::focusWidget();
        // Selects what the cell held, so the new text replaces it. Without this, correcting
        // "sixty" to "75" could leave both in the cell.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Reads the curves the view was given, not its pixels, in the view's order. That order matters
    // because projectCurve is an index into the same list.
    static std::vector<std::string> CurvePeriods(QDialog* dialog) {
        std::vector<std::string> periods;
        for (const IntensityCurve& curve :
             dialog->findChild<IntensityCurvesView*>()->curves().curves) {
            periods.push_back(curve.returnPeriod);
        }
        return periods;
    }

    bool Unsaved() const { return window->programState().unsavedChanges; }
};

TEST_F(RainfallTest, AnNoaaTableImportedIsShownUndoneAndKeptInTheTessaryFile) {
    // The project starts out saved, so the undo further down can be seen to bring back the state
    // without unsaved changes.
    StartSavedProject();
    ProjectRainfallDialog* dialog = OpenDialog();
    EXPECT_TRUE(Shown(dialog, "rainfallKind").startsWith(QStringLiteral("None")));
    EXPECT_TRUE(dialog->findChild<IntensityCurvesView*>()->curves().empty());

    // A table cut short is refused with its line; nothing is taken.
    const std::string noaa = test::NoaaDepthInchesText();
    // Keeps what stands before the first "0.711", so the text stops inside the 10-min row, just
    // where its 2-year value was due. That is the row and the value the refusal names.
    const std::string cut = RainfallFile("cut.csv", noaa.substr(0, noaa.find("0.711")));
    // The file dialog is answered from this list while the click is handled, so the answer must be
    // there before Push.
    prompts.files.push_back(cut);
    Push(dialog, "importNoaa");
    EXPECT_EQ(prompts.dialogs.back().title, "Import NOAA Atlas 14 CSV");
    EXPECT_EQ(Shown(dialog, "rainfallRefusal"),
              QString::fromStdString(cut) +
                  ", line 16: 10-min: the 2-year value is missing. The rainfall shown stays as "
                  "it was.");
    EXPECT_FALSE(dialog->rainfall());

    prompts.files.push_back(RainfallFile("beckley.csv", noaa));
    Push(dialog, "importNoaa");
    EXPECT_TRUE(In<QLabel>(dialog, "rainfallRefusal")->isHidden());
    EXPECT_EQ(Shown(dialog, "rainfallKind"), QStringLiteral("NOAA Atlas 14 Volume 2 Version 3"));
    EXPECT_EQ(Shown(dialog, "rainfallSeries"),
              QStringLiteral("Partial duration series, precipitation depths in inches"));
    EXPECT_EQ(Shown(dialog, "rainfallLocation"),
              QStringLiteral("Latitude 37.7781, longitude -81.1882"));
    EXPECT_EQ(Shown(dialog, "rainfallFile"),
              QStringLiteral("beckley.csv, last changed 2026-03-14"));
    EXPECT_EQ(Shown(dialog, "rainfallPeriods"),
              QStringLiteral("1, 2, 5, 10, 25, 50, 100, 200, 500 and 1000 years; the project's: "
                             "25"));
    EXPECT_EQ(CurvePeriods(dialog), (std::vector<std::string>{"1", "2", "5", "10", "25", "50",
                                                              "100", "200", "500", "1000"}));
    // Counted from zero: 1, 2, 5, 10, 25 puts the project's 25 years at index 4.
    EXPECT_EQ(dialog->findChild<IntensityCurvesView*>()->curves().projectCurve, 4u);
    EXPECT_FALSE(window->document().rainfall());  // until OK
    Close(dialog, QDialogButtonBox::Ok);

    // A copy, because the undo takes the rainfall out of the document. The copy is what the redo,
    // the loaded file and the reopened dialog are compared with.
    const std::optional<ProjectRainfall> imported = window->document().rainfall();
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->text, noaa);
    EXPECT_EQ(imported->fileDate, kMarch14);
    EXPECT_EQ(imported->rainfall.source.fileName, "beckley.csv");
    EXPECT_TRUE(Unsaved());
    QAction* undo = Find<QAction>("undoCmd");
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Project Rainfall Change"));
    undo->trigger();
    EXPECT_FALSE(window->document().rainfall());
    EXPECT_FALSE(Unsaved());
    Find<QAction>("redoCmd")->trigger();
    EXPECT_EQ(window->document().rainfall(), imported);

    // Saved as a Tessary project file and loaded back, it is the same.
    const ProjectDocument& document = window->document();
    const ProjectSettings settings;
    const LaterItems later;
    const std::string file = PathIn("route.tessary");
    // Written by the file functions, not by the Save command, so this part tests what the format
    // keeps: the source text, the file date and the rainfall read from it.
    ASSERT_TRUE(SaveProject(file, WriteProject(ProjectFormat::Tessary,
                                               {document.header(), document.table(), settings,
                                                document.rainfall(), later},
                                               EntryDateText("3/14/2026")))
                    .Ok());
    ProjectLoad loaded = LoadProject(file);
    ASSERT_TRUE(loaded) << loaded.Failure();
    EXPECT_EQ(loaded->rainfall, imported);
    // The loaded project is moved into the document, so from here on the checks read the dialog
    // and the copy in imported.
    window->document().openProject(file, std::move(*loaded));
    dialog = OpenDialog();
    EXPECT_EQ(dialog->rainfall(), imported);
    // Rainfall that came from a NOAA file opens on the first form. Typed rainfall opens on its own
    // form, as the table does at index 2 in the next test.
    EXPECT_EQ(In<QTabWidget>(dialog, "rainfallForms")->currentIndex(), 0);
    EXPECT_EQ(Shown(dialog, "rainfallFile"),
              QStringLiteral("beckley.csv, last changed 2026-03-14"));
    Close(dialog, QDialogButtonBox::Cancel);
    EXPECT_FALSE(Unsaved());
}

// Refused, equations name the row of the grid and a table the line of the
// text, and what was shown stays; a project whose return period the rainfall
// lacks is told so.
TEST_F(RainfallTest, EquationsAndATypedTableAreRefusedByRowAndLine) {
    StartProject();
    TypeInto("drp", QStringLiteral("50"));
    ProjectRainfallDialog* dialog = OpenDialog();
    In<QTabWidget>(dialog, "rainfallForms")->setCurrentIndex(1);
    Push(dialog, "useEquations");
    EXPECT_EQ(Shown(dialog, "rainfallRefusal"),
              QStringLiteral("Type B, D and E for at least one return period. The rainfall shown "
                             "stays as it was."));
    auto* equations = In<QTableWidget>(dialog, "idfEquations");
    // The first row is good and the second has a word for B, so the refusal must name the second.
    // One bad row refuses the whole set: the 10-year equation is not taken alone.
    const QString rows[][4] = {{"10", "62.5", "11.2", "0.82"}, {"25", "sixty", "12", "0.8"}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            TypeCell(equations, row, column, rows[row][column]);
        }
    }
    Push(dialog, "useEquations");
    EXPECT_EQ(Shown(dialog, "rainfallRefusal"),
              QStringLiteral("Row 2: the 25-year B, \"sixty\", is not a number. The rainfall shown "
                             "stays as it was."));
    // The message counts rows from one and the grid from zero, so "Row 2" is index 1.
    EXPECT_EQ(equations->currentRow(), 1);
    TypeCell(equations, 1, 1, QStringLiteral("75"));
    // The grid grows a row once the last one is typed in.
    const int rowCount = equations->rowCount();
    const QString last[] = {"100", "90", "13", "0.78"};
    for (int column = 0; column < 4; ++column) {
        TypeCell(equations, rowCount - 1, column, last[column]);
    }
    // Four cells were typed into the last row, yet the grid grew by one row, not by one for each
    // cell.
    EXPECT_EQ(equations->rowCount(), rowCount + 1);
    Push(dialog, "useEquations");
    EXPECT_EQ(Shown(dialog, "rainfallKind"), QStringLiteral("IDF equations i = B / (Tc + D)^E"));
    EXPECT_EQ(Shown(dialog, "rainfallFile"), QStringLiteral("- (typed)"));
    EXPECT_EQ(CurvePeriods(dialog), (std::vector<std::string>{"10", "25", "100"}));
    // The periods are 10, 25 and 100 and the project asks for 50, so no curve is marked as the
    // project's.
    EXPECT_FALSE(dialog->findChild<IntensityCurvesView*>()->curves().projectCurve);
    EXPECT_TRUE(Shown(dialog, "rainfallPeriods")
                    .contains(QStringLiteral("The project's return period \"50\" is not one of "
                                             "them")));

    In<QTabWidget>(dialog, "rainfallForms")->setCurrentIndex(2);
    auto* table = In<QPlainTextEdit>(dialog, "intensityTable");
    // Pasted from a spreadsheet.
    QApplication::clipboard()->setText(QStringLiteral("minutes\t2\t50\n5\t5.5\t8.9\n15\t4.1\n"));
    table->setFocus();
    table->paste();
    Push(dialog, "useTable");
    EXPECT_EQ(Shown(dialog, "rainfallRefusal"),
              QStringLiteral("Line 3: 15 minutes: the 50-year value is missing. The rainfall "
                             "shown stays as it was."));
    // Blocks count from zero, so 2 is the line the message calls 3. The paste left the cursor
    // behind the last line end, in block 3, so the refusal has moved it.
    EXPECT_EQ(table->textCursor().block().blockNumber(), 2);
    EXPECT_EQ(Shown(dialog, "rainfallKind"), QStringLiteral("IDF equations i = B / (Tc + D)^E"));
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    // Takes away the last line end, which puts the cursor right after "4.1". The Tab must then go
    // into the text, not move the focus, so that the line becomes "15", "4.1", "6.6".
    QTest::keyClick(table, Qt::Key_Backspace);
    QTest::keyClick(table, Qt::Key_Tab);
    QTest::keyClicks(table, QStringLiteral("6.6"));
    QTest::keyClick(table, Qt::Key_Return);
    Push(dialog, "useTable");
    EXPECT_EQ(Shown(dialog, "rainfallKind"), QStringLiteral("A table of intensities"));
    // The periods are now 2 and 50, so the project's 50 years is index 1.
    EXPECT_EQ(dialog->findChild<IntensityCurvesView*>()->curves().projectCurve, 1u);
    Close(dialog, QDialogButtonBox::Ok);
    ASSERT_TRUE(window->document().rainfall());
    EXPECT_EQ(window->document().rainfall()->text, "minutes\t2\t50\n5\t5.5\t8.9\n15\t4.1\t6.6\n");

    // Opened again, the table is where it can be changed; removed, the
    // project has none.
    dialog = OpenDialog();
    EXPECT_EQ(In<QTabWidget>(dialog, "rainfallForms")->currentIndex(), 2);
    EXPECT_EQ(In<QPlainTextEdit>(dialog, "intensityTable")->toPlainText(),
              QStringLiteral("minutes\t2\t50\n5\t5.5\t8.9\n15\t4.1\t6.6\n"));
    Push(dialog, "removeRainfall");
    EXPECT_TRUE(Shown(dialog, "rainfallKind").startsWith(QStringLiteral("None")));
    Close(dialog, QDialogButtonBox::Ok);
    EXPECT_FALSE(window->document().rainfall());
    EXPECT_EQ(Find<QAction>("undoCmd")->text(), QStringLiteral("&Undo Project Rainfall Change"));
}

// The command waits for a project, stands in the Options menu after the
// quantity assumptions, and its key is the same with Standard Editing Keys.
TEST_F(RainfallTest, TheCommandNeedsAProjectAndKeepsItsKey) {
    QAction* command = Find<QAction>("projectRainfallCmd");
    EXPECT_FALSE(command->isEnabled());
    EXPECT_EQ(command->text(), QStringLiteral("&Project Rainfall..."));
    StartProject();
    // Counted after the project has started, so what StartProject itself may put on the stack does
    // not matter.
    const int changes = window->document().undoStack().count();
    for (const bool standard : {false, true}) {
        if (standard) {
            Find<QAction>("standardKeysCmd")->trigger();
        }
        EXPECT_EQ(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+R")));
        // OpenDialog presses the key, so each round shows that the shortcut works and not just
        // that the action names it.
        Close(OpenDialog(), QDialogButtonBox::Cancel);
    }
    EXPECT_EQ(window->document().undoStack().count(), changes);  // Cancel changes nothing
}

}  // namespace
}  // namespace tessary::ui::testing
