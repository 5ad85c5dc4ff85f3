// The segment details dock beside the form, and the design sheets of the
// File menu.
#include <sys/stat.h>

#include <QAction>
#include <QDockWidget>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string_view>

#include "ui/details/cross_section_view.h"
#include "ui/details/input_check_list.h"
#include "ui/details/segment_details_dock.h"
#include "ui/details/segment_details_panel.h"
#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

// Drives the main window by keys, clicks and menu actions, then checks the details panel beside
// the form and the PDF export of design sheets. Panel values are mostly read through Shown(),
// which brings the panel up to date first, so an assertion does not see what stood there before
// the last typing. Export tests queue their replies in prompts before they trigger the action,
// because the window's questions are answered from there. Where something must happen in the
// middle of a run or an export, a test hooks clock.onReading and clears it again afterwards.
class DetailsTest : public WindowTest {
  protected:
    // Looked up on each call, so the result follows window when a test replaces it; a pointer kept
    // across that would belong to the old window.
    QDockWidget* Dock() { return Find<QDockWidget>("SegmentDetailsDock"); }
    SegmentDetailsPanel* Panel() { return Find<SegmentDetailsPanel>("segmentDetailsPanel"); }
    QAction* Toggle() { return Find<QAction>("segmentDetailsCmd"); }
    QAction* Export() { return Find<QAction>("exportSheetsCmd"); }
    void ToggleDock() { Press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); }

    // The panel as it stands once the typing has paused.
    const SegmentDetails& Shown() {
        // Replaces the wait for the pause. On a hidden dock it leaves the details as they were.
        // The result is a reference, so a test that compares across updates copies what it needs
        // first.
        Panel()->updateNow();
        return Panel()->details();
    }

    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an
    // empty string, so PageCount() gives 0 for it.
    std::string ReadFile(const std::string& name) const {
        std::ifstream file(PathIn(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Counts the page objects in the raw PDF text. The \b keeps out the "/Type /Pages" node of the
    // page tree, so two sheets give 2 and not 3. Latin-1 turns each byte into one character, so
    // binary streams in the file do no harm.
    int PageCount(const std::string& name) const {
        return static_cast<int>(
            QString::fromLatin1(ReadFile(name))
                .count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
    }

    // Two calculated segments and a third typed but not calculated.
    void ThreeSegments() {
        StartProject();
        EnterSegment(Channel("12.5", "0.012", "2", "3", "3", "10+00", "12+50"));
        Click("NewChannel");
        EnterSegment(Channel("73.1", "0.0318", "6", "2", "7.5", "12+50", "15+00"));
        Click("NewChannel");
        // FillSegment() only types, where EnterSegment() also calculates. The export tests rely on
        // this: two sheets for the calculated segments, while the third on screen is still
        // uncalculated.
        FillSegment(Channel("18", "0.035", "2", "4", "5", "15+00", "17+50"));
    }
};

TEST_F(DetailsTest, NewEntriesTakeFreeShortcutsInTheirPlaces) {
    QMenu* view = Find<QMenu>("viewMenu");
    EXPECT_EQ(view->title(), QStringLiteral("&View"));
    EXPECT_EQ(window->menuBar()->actions().at(3), view->menuAction());
    EXPECT_EQ(view->actions().front(), Toggle());
    EXPECT_EQ(Toggle()->text(), QStringLiteral("Segment &Details"));
    EXPECT_EQ(Toggle()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    EXPECT_TRUE(Toggle()->isCheckable());

    // The last of a group of its own after Print Report, above the separator
    // over the quantities.
    const QList<QAction*> file = Find<QMenu>("fileCmd")->actions();
    const qsizetype at = file.indexOf(Export());
    // With Print Report at index p, a separator is at p + 1, this entry at p + 4, the next
    // separator at p + 5 and the quantities at p + 6. ASSERT guards the indexing below: a missing
    // entry gives -1, which can never equal p + 4.
    ASSERT_EQ(at, file.indexOf(Find<QAction>("printerCmd")) + 4);
    EXPECT_TRUE(file[at - 3]->isSeparator());
    EXPECT_TRUE(file[at + 1]->isSeparator());
    EXPECT_EQ(file[at + 2], Find<QAction>("exportQuantitiesCmd"));
    EXPECT_EQ(Export()->text(), QStringLiteral("Export Design S&heets as PDF..."));
    EXPECT_EQ(Export()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));

    // insert().second is false for a key sequence already in the set. Two actions with the same
    // shortcut would make it ambiguous in Qt, and neither would run. Actions without a shortcut
    // are skipped, or they would count as duplicates of each other.
    std::set<QString> shortcuts;
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty()) {
            EXPECT_TRUE(shortcuts.insert(action->shortcut().toString()).second)
                << action->shortcut().toString().toStdString();
        }
    }
}

TEST_F(DetailsTest, ViewMenuShortcutAndTheDocksOwnCloseShowAndHideIt) {
    QDockWidget* dock = Dock();
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Segment Details"));
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    // The test screen cannot hold the form and the panel side by side.
    EXPECT_TRUE(dock->isHidden());
    EXPECT_FALSE(Toggle()->isChecked());

    const int screenWidth = window->screen()->availableGeometry().width();
    const int widthBefore = window->width();
    ToggleDock();
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(Toggle()->isChecked());
    QApplication::processEvents();
    // Showing the dock may widen the window up to the screen's width but no further. The max()
    // allows for a window that was already wider than the screen.
    EXPECT_LE(window->width(), std::max(widthBefore, screenWidth));
    ToggleDock();
    EXPECT_TRUE(dock->isHidden());
    EXPECT_FALSE(Toggle()->isChecked());

    Toggle()->trigger();  // the menu entry
    EXPECT_TRUE(dock->isVisible());
    // This goes past the action, so the check mark has to follow the dock's visibility and not
    // just its own clicks.
    dock->close();  // the dock's own close button
    EXPECT_FALSE(Toggle()->isChecked());
}

// The decision is checked as a function of widths, so the wide cases need no screen of that size.
TEST_F(DetailsTest, ShowsTheDockOnAScreenThatHoldsFormAndPanel) {
    const struct {
        int screen;
        bool shown;
    } cases[] = {{1280, false}, {1920, true}, {2560, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(FitsBesideTheForm(c.screen, 1000, Dock()->sizeHint().width()), c.shown)
            << c.screen;
    }
}

TEST_F(DetailsTest, PanelFollowsTypingNavigationAndCalculate) {
    ToggleDock();
    StartProject();
    TypeInto("q", QStringLiteral("12.5"));
    EXPECT_EQ(Shown().view.fields.q, "12.5");
    EXPECT_EQ(Shown().view.number, 1);
    Combo("side")->setCurrentIndex(1);  // LT, from the list
    EXPECT_EQ(Shown().view.fields.side, "LT");

    SegmentFields psrm = Channel("73.1", "0.0318", "6", "2", "7.5");
    // Keeps the LT picked from the list above, which the next segment is later expected to carry
    // over.
    psrm.side = "LT";
    EnterSegment(psrm);
    EXPECT_TRUE(Shown().view.stored);
    EXPECT_EQ(Shown().choice.lining, Lining::SoilReinforcingMat);
    // The box read "73.1" when it was typed; the panel must follow the form's text after the run
    // too.
    EXPECT_EQ(Shown().view.fields.q, "73.10");  // as the run reformatted it
    EXPECT_FALSE(Panel()->isPreviewShown());

    Click("NewChannel");
    EXPECT_EQ(Shown().view.number, 2);
    EXPECT_FALSE(Shown().view.stored);
    EXPECT_EQ(Shown().view.fields.q, "");
    EXPECT_EQ(Shown().view.fields.side, "LT");  // carried over: nothing typed yet
    EXPECT_FALSE(Panel()->isPreviewShown());
    Click("BackBttn");
    EXPECT_EQ(Shown().view.number, 1);
    EXPECT_EQ(Shown().view.fields.q, "73.10");
    Click("ForwardBttn");
    EXPECT_EQ(Shown().view.number, 2);

    // Designer mode and its lining box, on until a run accepts the lining.
    Click("BackBttn");
    Click("MakeChanges");
    TypeInto("lining", QStringLiteral("CONC"));
    EXPECT_EQ(Shown().choice.source, ChoiceSource::Designer);
    EXPECT_EQ(Shown().choice.lining, Lining::Concrete);
    EXPECT_TRUE(Panel()->isPreviewShown());
    Click("OKCmd");
    // The stored type marks a lining chosen by the designer with two leading asterisks; a lining
    // picked by the calculation has none, such as "Grass".
    EXPECT_EQ(Shown().view.stored->Type, "**CONC");
    EXPECT_FALSE(Shown().view.designerLining);
    EXPECT_FALSE(Panel()->isPreviewShown());
    // Only Calculate stored anything.
    EXPECT_EQ(window->segmentTable().SegmentCount(), 2);
}

// The room a one-line box gives its text, as the box lays it out.
int TextRoom(const QLineEdit& box) {
    // Takes off the frame on both sides, a fixed 4 pixels and the text margins. A box 100 wide
    // with a frame of 2 and no margins has 100 - 4 - 4 = 92 pixels for its text.
    const QMargins margins = box.textMargins();
    return box.width() - 2 * box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4 -
           margins.left() - margins.right();
}

// With the panel beside the form on the narrowest window the form takes,
// every station and number box holds "341+63.00" whole (once they read
// "1+63.00"); a longer text shows its start when the box is filled, and once
// Enter has left it.
TEST_F(DetailsTest, StationAndNumberBoxesNeverHideTheirLeadingCharacters) {
    // Whether the dock starts shown depends on the screen, and toggling it regardless could hide
    // it.
    if (!Toggle()->isChecked()) {
        ToggleDock();
    }
    StartProject();
    // Qt holds a resize to the window's minimum size, so asking for a width of 1 gives the
    // narrowest window the form allows.
    window->resize(1, window->height());
    SettleLayouts();
    // With the dock hidden the boxes would have more room, and the widths below would prove
    // nothing.
    ASSERT_TRUE(Dock()->isVisible());
    const char* const boxes[] = {"pn", "drp", "lsl", "usl", "ilsl", "iusl", "da",
                                 "q",  "s",   "ei",  "b",   "z1",   "z2"};
    for (const char* name : boxes) {
        QLineEdit* box = Box(name);
        EXPECT_GE(TextRoom(*box), box->fontMetrics().horizontalAdvance(QStringLiteral("341+63.00")))
            << name << " at a window " << window->width() << " wide";
    }

    EnterSegment(Channel("10", "0.01", "2", "3", "5", "1234567+63.00", "1234567+99.00"));
    Click("NewChannel");
    // Leaving the segment and coming back makes the form fill its boxes from the stored row
    // instead of keeping the typed text.
    Click("BackBttn");
    // A line edit scrolls to keep its cursor in sight, and setting its text puts the cursor at the
    // end. Position 0 therefore means that the start of a long station is what shows.
    EXPECT_EQ(Box("iusl")->cursorPosition(), 0) << "filled from the stored segment";
    TypeInto("ilsl", QStringLiteral("7654321+00.00"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Box("ilsl")->cursorPosition(), 0) << "left by Enter";
}

// A designer's GRASS that does not hold: the panel says so beside the choice
// and among the checks, and notes a return period typed as no whole number
// of years; the rows deleted before the segment on screen move it along.
TEST_F(DetailsTest, ThePanelWarnsOfADesignersLiningAndNotesTheReturnPeriod) {
    ToggleDock();
    StartProject();
    TypeInto("drp", QStringLiteral("25fifty"));
    EnterDesignersGrassThatDoesNotHold();
    // Called only to bring the panel up to date; the check list is read from its widget below.
    Shown();
    QStringList lines;
    for (int i = 0; i < Panel()->checkList()->count(); ++i) {
        lines << Panel()->checkList()->item(i)->text();
    }
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.front().startsWith(
        QStringLiteral("Note: Design Return Period (years) \"25fifty\" is not a whole")));
    EXPECT_FALSE(lines
                     .filter(QStringLiteral("Warning: The designer's lining GRASS does not "
                                            "hold here"))
                     .isEmpty())
        << lines.join('\n').toStdString();
    EXPECT_TRUE(Find<QLabel>("liningChoice")->text().endsWith(QStringLiteral("DOES NOT HOLD")));

    Click("BackBttn");
    // Deletes the segment before the designer's one. The same stored lining now under number 1
    // shows that the panel renumbered the segment and did not jump to another.
    Trigger("deleteSegmentCmd");
    EXPECT_EQ(Shown().view.stored->Type, "**GRASS");
    EXPECT_EQ(Shown().view.number, 1);
}

// A geometry or location typed beside the combo boxes' lists is stored as
// typed, and warned of in the panel's checks and by the list's mark.
TEST_F(DetailsTest, AGeometryOrLocationNotInItsListIsStoredWithAWarning) {
    ToggleDock();
    StartProject();
    // The spans give the two lists one type although their lengths differ. Each combo box must
    // offer its list's entries in the same order, with nothing added.
    for (const auto& [combo, entries] :
         {std::pair{"cg", std::span<const std::string_view>(kChannelGeometries)},
          {"side", std::span<const std::string_view>(kChannelLocations)}}) {
        QStringList listed;
        for (const std::string_view entry : entries) {
            // The size is passed along because a string_view need not end in a null character.
            listed << QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
        }
        QStringList items;
        for (int i = 0; i < Combo(combo)->count(); ++i) {
            items << Combo(combo)->itemText(i);
        }
        EXPECT_EQ(items, listed) << combo;
    }
    SegmentFields f = Channel("12.5", "0.012", "2", "3", "3");
    // "RT" is a valid location but not a geometry, so each box must be checked against its own
    // list.
    f.cg = "RT";
    f.side = "4.2";
    EnterSegment(f);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(window->segmentTable().Row(0).cg, "RT");
    EXPECT_EQ(window->segmentTable().Row(0).side, "4.2");
    const QString geometry = QStringLiteral(
        "Channel Geometry \"RT\" is not in its list (Trapezoidal); the ditch is designed as a "
        "trapezoid.");
    const QString location = QStringLiteral(
        "Channel Location \"4.2\" is not in its list (RT, LT, MED); the overview and the "
        "quantities count it as \"other\".");
    Shown();
    QStringList lines;
    for (int i = 0; i < Panel()->checkList()->count(); ++i) {
        lines << Panel()->checkList()->item(i)->text();
    }
    // Compares the whole list: these two warnings are all the panel shows, geometry first.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Warning: ") + geometry,
                                  QStringLiteral("Warning: ") + location}));

    Trigger("segmentListCmd");
    const QModelIndex factor = Find<QTableView>("segmentList")->model()->index(0, 17);
    // A cell without a mark would give a null icon here. The tooltip joins both warnings, one to a
    // line, without the "Warning: " prefix of the check list.
    EXPECT_FALSE(factor.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(factor.data(Qt::ToolTipRole).toString(), geometry + '\n' + location);
}

// The stone's angle of repose of the side-slope checks is a setting, 42
// degrees unless the settings say otherwise.
TEST_F(DetailsTest, TheSideChecksTakeTheStonesAngleOfReposeFromTheSettings) {
    RestartWithReposeAngle(35.0);
    ToggleDock();
    StartProject();
    FillSegment(Channel("20", "0.05", "5", "2", "4"));
    const SegmentFields typed = Shown().view.fields;
    EXPECT_EQ(Shown().comparison, CompareLinings(typed, ComparisonSettings{35.0}));
    // The inputs must tell the two angles apart. If 35 and the default gave the same comparison,
    // the line above would pass even with the setting ignored.
    EXPECT_NE(Shown().comparison, CompareLinings(typed, ComparisonSettings{}));
}

TEST_F(DetailsTest, PreviewLabelOnlyWhileTheFieldsDifferFromTheStoredRow) {
    ToggleDock();
    StartProject();
    EnterSegment(Channel("12.5", "0.012", "2", "3", "3"));
    EXPECT_FALSE(Shown().choice.preview);
    EXPECT_FALSE(Panel()->isPreviewShown());
    TypeInto("s", QStringLiteral("0.05"));
    EXPECT_TRUE(Shown().view.differsFromStored);
    EXPECT_TRUE(Panel()->isPreviewShown());
    EXPECT_EQ(window->segmentTable().Row(0).s, "0.0120");
    // Typed as the run stored it, "0.0120" and not "0.012". Preview ends because the fields match
    // the row again, so it is a comparison and not a memory of having been edited.
    TypeInto("s", QStringLiteral("0.0120"));
    EXPECT_FALSE(Shown().view.differsFromStored);
    EXPECT_FALSE(Panel()->isPreviewShown());
}

TEST_F(DetailsTest, AHiddenDockDoesNoWorkAndCatchesUpWhenShown) {
    StartProject();
    // A copy, since a reference would follow the panel and make the comparison below pass whatever
    // happened.
    const SegmentView before = Shown().view;
    TypeInto("q", QStringLiteral("40"));
    EXPECT_EQ(Shown().view, before);
    ToggleDock();
    // Reads details() directly, because Shown() would force the update and hide a dock that fails
    // to catch up by itself.
    EXPECT_EQ(Panel()->details().view.fields.q, "40");  // at once, not after a pause
}

TEST_F(DetailsTest, ACheckPutsTheCursorInItsField) {
    ToggleDock();
    StartProject();
    FillSegment(Channel("20", "0.25", "2", "3", "5"));
    Shown();
    InputCheckList* checks = Panel()->checkList();
    // item(0) would be null on an empty list.
    ASSERT_GE(checks->count(), 1);
    // Puts the focus elsewhere first, so that finding it in "s" can only come from activating the
    // check.
    Find<QWidget>("q")->setFocus();
    emit checks->itemActivated(checks->item(0));
    EXPECT_TRUE(HasFocus("s"));
    // The whole value is selected, so the next typing replaces it.
    EXPECT_EQ(Box("s")->selectedText(), QStringLiteral("0.25"));
}

TEST_F(DetailsTest, CommandShortcutsWinInsideTheDock) {
    ToggleDock();
    StartProject();
    FillSegment(Channel("12.5", "0.012", "2", "3", "3"));
    Shown();
    // The table has its own use for Ctrl+C, so the focus goes there to make it compete with the
    // window's command.
    Panel()->comparisonTable()->setFocus();
    Ctrl(Qt::Key_C);  // Compute, not a copy of a cell
    // The segment was only typed, so a lining in its row proves that the calculation ran.
    EXPECT_EQ(window->segmentTable().Row(0).Type, "Grass");
}

TEST_F(DetailsTest, ThePictureIsSavedThroughTheWindowsQuestions) {
    ToggleDock();
    StartProject("project.tessary");
    EnterSegment(Channel("12.5", "0.012", "2", "3", "3"));
    Shown();
    // Queued before the trigger, because the file dialog takes its answer while the action runs.
    prompts.files.push_back(PathIn("section.png"));
    Panel()->crossSection()->savePngAction()->trigger();
    EXPECT_TRUE(std::filesystem::exists(PathIn("section.png")));
    EXPECT_EQ(prompts.dialogs.back().mode, FileDialogMode::Save);

    // The project's file dialog still offers the project's file.
    prompts.files.push_back(std::nullopt);
    Ctrl(Qt::Key_O);
    EXPECT_EQ(prompts.dialogs.back().fileName, PathIn("project.tessary"));
}

TEST_F(DetailsTest, DockStateSurvivesANewWindow) {
    ToggleDock();
    window->resizeDocks({Dock()}, {300}, Qt::Horizontal);
    QApplication::processEvents();
    // Measured after the layout has settled, since the dock's size limits may not allow exactly
    // 300.
    const int width = Dock()->width();
    window->close();
    Settle();
    // The new window is made before the old one is replaced, so the dock's state must already be
    // saved when the old one closes.
    window = MakeWindow();
    EXPECT_TRUE(Dock()->isVisible());
    EXPECT_TRUE(Toggle()->isChecked());
    EXPECT_EQ(window->dockWidgetArea(Dock()), Qt::RightDockWidgetArea);
    EXPECT_FALSE(Dock()->isFloating());
    EXPECT_NEAR(Dock()->width(), width, 8);

    // Second round: a floating dock must come back floating and visible. The third round below
    // docks it again and hides it, which works only because it is visible here.
    Dock()->setFloating(true);
    window->close();
    Settle();
    window = MakeWindow();
    EXPECT_TRUE(Dock()->isFloating());
    EXPECT_TRUE(Dock()->isVisible());

    Dock()->setFloating(false);
    ToggleDock();
    window->close();
    Settle();
    window = MakeWindow();
    EXPECT_TRUE(Dock()->isHidden());
    EXPECT_FALSE(Toggle()->isChecked());
}

TEST_F(DetailsTest, ExportIsOfferedWhenThereIsSomethingToExport) {
    EXPECT_FALSE(Export()->isEnabled());
    StartProject();
    EXPECT_FALSE(Export()->isEnabled());  // nothing typed, nothing calculated
    FillSegment(Channel("12.5", "0.012", "2", "3", "3"));
    EXPECT_TRUE(Export()->isEnabled());
    // Shows that the hook met the Computing state at all; without it, a run that never read the
    // clock would pass with nothing checked. It also limits the checks to one reading.
    bool checked = false;
    clock.onReading = [&] {
        if (window->state() == WindowState::Computing && !checked) {
            checked = true;
            EXPECT_FALSE(Export()->isEnabled());
            EXPECT_FALSE(Find<QMenu>("viewMenu")->menuAction()->isEnabled());  // only Help
            Press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);         // asks nothing
        }
    };
    Click("OKCmd");
    // The hook holds a reference to the local flag and must not outlive it.
    clock.onReading = nullptr;
    EXPECT_TRUE(checked);
    Click("NewChannel");
    // The new segment is empty, so only the calculated one keeps the export available.
    EXPECT_TRUE(Export()->isEnabled());  // the calculated segment
}

TEST_F(DetailsTest, ExportsTheSegmentOnScreenOrEveryCalculatedSegment) {
    ThreeSegments();
    // Two exports in a row: choice 1 is every calculated segment and goes to "all", choice 0 is
    // the segment on screen and goes to "one.pdf".
    prompts.choices = {1, 0};
    prompts.files = {PathIn("all"), PathIn("one.pdf")};
    Press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(prompts.choiceQuestions.size(), 1u);
    const ChoiceQuestion& question = prompts.choiceQuestions[0];
    EXPECT_EQ(question.choices, (std::vector<std::string>{"&Segment on Screen",
                                                          "&Every Calculated Segment (2 sheets)"}));
    EXPECT_TRUE(question.text.starts_with("Which design sheets do you want to export?"));
    EXPECT_NE(question.text.find("has not been calculated"), std::string::npos);
    EXPECT_EQ(prompts.dialogs.back(),
              (FileDialogRequest{FileDialogMode::Save, "Export Design Sheets",
                                 PathIn("project-design-sheets.pdf"), "PDF files (*.pdf)"}));
    // The answer was "all" without an ending, so the export added ".pdf" itself.
    EXPECT_EQ(PageCount("all.pdf"), 2);

    Export()->trigger();
    EXPECT_EQ(prompts.dialogs.back().fileName, PathIn("project-segment-3.pdf"));
    EXPECT_EQ(PageCount("one.pdf"), 1);
    EXPECT_TRUE(prompts.messages.empty());
    // Nothing is stored by an export.
    EXPECT_EQ(window->segmentTable().SegmentCount(), 3);
    // The third segment has a row, but the station typed on the form has not reached it: its sheet
    // was made from the form alone.
    EXPECT_FALSE(window->segmentTable().Row(2).ilsl.IsSet());
}

TEST_F(DetailsTest, CancelledExportsLeaveNoFileAndAnEarlierOneAsItWas) {
    ThreeSegments();
    const std::string earlier = PathIn("earlier.pdf");
    { std::ofstream(earlier) << "the sheets of yesterday"; }

    prompts.choices = {std::nullopt};  // at the question
    Export()->trigger();
    // The cancelled question ended the export before any file dialog; the one counted here came
    // from starting the project.
    EXPECT_TRUE(prompts.dialogs.size() == 1);  // only New Project's

    prompts.choices = {1};
    prompts.files = {std::nullopt};  // at the file dialog
    Export()->trigger();

    prompts.choices = {1};
    prompts.files = {earlier};
    prompts.answers = {MessageAnswer::Cancel};  // at the overwrite question
    Export()->trigger();
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"File exists! Do you want to overwrite this file?"});

    // During the export, once its progress shows.
    for (const std::string& path : {earlier, PathIn("new.pdf")}) {
        prompts.choices = {1};
        prompts.files = {path};
        // Only the file that exists brings up the overwrite question, so only that pass queues an
        // answer.
        if (path == earlier) {
            prompts.answers = {MessageAnswer::Ok};
        }
        bool cancelled = false;
        clock.stepPerReading = 0.5;  // every sheet a slice of its own
        clock.onReading = [&] {
            auto* progress = window->findChild<QProgressDialog*>("sheetExportProgress");
            // The dialog may not exist yet or may still be hidden at a reading. The flag keeps the
            // click to a single one, even if the clock is read again while the click is handled.
            if (progress != nullptr && progress->isVisible() && !cancelled) {
                cancelled = true;
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            }
        };
        Export()->trigger();
        // Lets the cancelled export finish while the hook and the flag it refers to are still in
        // place.
        Settle();
        clock.onReading = nullptr;
        EXPECT_TRUE(cancelled) << path;
    }
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString())) {
        files.insert(entry.path().filename().string());
    }
    // Comparing the whole folder also catches a half-written or temporary file left under another
    // name, not just "new.pdf".
    EXPECT_EQ(files, std::set<std::string>{"earlier.pdf"});
    EXPECT_EQ(ReadFile("earlier.pdf"), "the sheets of yesterday");
}

TEST_F(DetailsTest, AFailedExportSaysWhyAndLeavesNothing) {
    ThreeSegments();
    prompts.choices = {1};
    prompts.files = {PathIn("no such folder/sheets.pdf")};
    Export()->trigger();
    // Stops here if there is no message, since the lines below index the first one.
    ASSERT_EQ(prompts.messages.size(), 1u);
    // Only the start is compared, because the reason after the colon may be worded differently
    // from system to system.
    EXPECT_TRUE(prompts.messages[0].text.starts_with("Cannot write " +
                                                     PathIn("no such folder/sheets.pdf") + ": "))
        << prompts.messages[0].text;
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    // The export must not create the missing folder to make the path work.
    EXPECT_FALSE(std::filesystem::exists(PathIn("no such folder")));
}

// Named after the sheets, a named pipe stays a pipe once "File exists!" is
// answered with OK: the export says why it wrote nothing.
TEST_F(DetailsTest, AnExportOverANamedPipeIsRefusedWithItsReason) {
    ThreeSegments();
    const std::string pipe = PathIn("sheets.pdf");
    // Opening a pipe for writing normally blocks until something reads from it, and renaming a
    // finished file onto it would replace it. The refusal has to come before either.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    prompts.choices = {1};
    prompts.files = {pipe};
    prompts.answers = {MessageAnswer::Ok};
    Export()->trigger();
    // The last message, because the overwrite question came before it.
    EXPECT_EQ(prompts.messages.back(),
              (Message{"Cannot write " + pipe + ": is a named pipe, not a regular file",
                       "Tessary - Beta", MessageIcon::Warning}));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace
}  // namespace tessary::ui::testing
