// The window as it opens: controls, captions, lists, the Empty state and the
// command map.
#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>
#include <filesystem>

#include "files/project_file.h"
#include "ui/form/county_list.h"
#include "ui/support/commands.h"
#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

using StartTest = WindowTest;

// The boxes already hold their first texts while the frames around them are hidden, so the
// defaults can be read before any project is open.
TEST_F(StartTest, OpensEmptyWithCaptionStatusAndInitialTexts) {
    // As the window system shows it: the mark of unsaved work stands after
    // it only while there is some.
    EXPECT_EQ(window->windowHandle()->title(),
              QStringLiteral("Orvane Tessary - Version 1.0.2 BETA"));
    EXPECT_EQ(window->state(), WindowState::Empty);
    for (const char* frame : {"Frame1", "Frame2", "Frame3"}) {
        // A child of a hidden parent does not count as hidden here unless it was hidden itself, so
        // this checks each frame's own state. Visible, asked of Frame4 below, also needs the
        // window to be shown.
        EXPECT_TRUE(Find<QWidget>(frame)->isHidden()) << frame;
    }
    EXPECT_TRUE(Find<QWidget>("Frame4")->isVisible());
    EXPECT_EQ(Status(1), QString());
    EXPECT_EQ(Status(2), QStringLiteral("SN: 1"));
    EXPECT_EQ(Status(3), QString::fromStdString(TodayShortDate()));
    // The menu's own action is asked, so Options is closed as a whole while no project is open,
    // whatever the state of its entries.
    EXPECT_FALSE(Find<QMenu>("opCmd")->menuAction()->isEnabled());

    EXPECT_EQ(Text("drp"), QStringLiteral("25"));
    EXPECT_EQ(Text("cg"), QStringLiteral("Trapezoidal"));
    EXPECT_EQ(Text("side"), QStringLiteral("RT"));
    EXPECT_EQ(Text("lining"), QStringLiteral("GRASS"));
    EXPECT_EQ(Text("EntryDate"), QStringLiteral("Last Entry Date:"));
    EXPECT_EQ(Find<QGroupBox>("Frame1")->title(),
              QStringLiteral(" Channel Design Criteria and Result Recommendation:"));
    EXPECT_TRUE(Find<QWidget>("screen")->isHidden());
    // The box is hidden although it already holds GRASS, as read above: its text and its being
    // shown are separate.
    EXPECT_TRUE(Find<QWidget>("lining")->isHidden());
    EXPECT_TRUE(Find<QWidget>("Label12")->isHidden());
    EXPECT_TRUE(Find<QWidget>("PrintCmd")->isHidden());
    // The alignment also carries a vertical part. A box set to right and vertically centred would
    // not equal AlignRight without the mask.
    EXPECT_EQ(Box("pn")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// Equal names stand side by side in a sorted list, so the search for equal neighbours finds a
// duplicate anywhere in it. It relies on the sorting checked just before.
TEST_F(StartTest, CountyListIsAlphabeticalAndStartsTheBox) {
    const auto& names = CountyNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    QComboBox* co = Combo("co");
    // Stops the test on a wrong count, as the last name is read by its index, 157, below.
    ASSERT_EQ(co->count(), 158);
    // The length is passed with the characters, so the name need not end in a null character.
    EXPECT_EQ(co->currentText(), QString::fromLatin1(names.front().data(), names.front().size()));
    EXPECT_EQ(co->itemText(157), QString::fromLatin1(names.back().data(), names.back().size()));
    EXPECT_TRUE(co->isEditable());
    EXPECT_EQ(Combo("side")->count(), 3);
    EXPECT_EQ(Combo("lining")->count(), 6);
}

// The pictures carry no words, so the tip is the button's name for the eye and the accessible name
// gives the same words to a screen reader.
TEST_F(StartTest, PictureButtonsCarryTheirToolTipsAndPictures) {
    const std::pair<const char*, const char*> buttons[] = {
        {"NewProject", "New Project"},
        {"LoadFile", "Load Project"},
        {"SaveFile", "Save"},
        {"ViewFile", "View Report"},
        {"PrintFile", "Print Report"},
        {"ExitCmd", "Exit"},
        {"HelpFile", "Help"},
        {"MakeChanges", "Custom Design Channel"},
        {"NewChannel", "New Record"},
        {"OKCmd", "Calculate Data"},
        {"BackBttn", "Previous Record"},
        {"ForwardBttn", "Next Record"},
        {"SoftBttn1", "Flip Display"},
    };
    for (const auto& [name, tip] : buttons) {
        auto* button = Find<QToolButton>(name);
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(tip)) << name;
        EXPECT_EQ(button->accessibleName(), QString::fromLatin1(tip)) << name;
        // An icon made from a file that cannot be read is still not null itself. Asking for a
        // picture of 32 by 32 shows that there is something to draw.
        EXPECT_FALSE(button->icon().pixmap(32, 32).isNull()) << name;
        // A tool button takes over the text of its default action, so a text is allowed as long as
        // the style keeps it from being shown.
        EXPECT_TRUE(button->text().isEmpty() ||
                    button->toolButtonStyle() == Qt::ToolButtonIconOnly);
    }
}

TEST_F(StartTest, MenusHoldTheirEntriesAccessKeysAndShortcuts) {
    // Menu and name are object names, and an ampersand in the caption marks the access key. An
    // empty shortcut means that the entry must have none.
    struct Entry {
        const char* menu;
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // The captions are those of a window just opened: Undo, for one, adds the name of the change
    // once there is something to undo. The order of the rows is free, as the positions are checked
    // further down.
    const Entry entries[] = {
        {"fileCmd", "newCmd", "&New Project", "Ctrl+N"},
        {"fileCmd", "loadCmd", "&Load Project", "Ctrl+L"},
        {"fileCmd", "saveCmd", "Save Pr&oject", "Ctrl+O"},
        {"fileCmd", "saveAsCmd", "Save &As...", "Ctrl+Shift+S"},
        {"fileCmd", "saveOlderCopyCmd", "Save a &Copy in the Older Format...", ""},
        {"fileCmd", "viewCmd", "&View Report", "Ctrl+V"},
        {"fileCmd", "printerCmd", "&Print Report", "Ctrl+P"},
        {"fileCmd", "unloadCmd", "&Exit", "Ctrl+E"},
        {"fileCmd", "importSegmentsCmd", "&Import Segments from CSV...", "Ctrl+I"},
        {"fileCmd", "exportResultsCmd", "Export &Results as CSV...", "Ctrl+Shift+E"},
        {"fileCmd", "exportSheetsCmd", "Export Design S&heets as PDF...", "Ctrl+Shift+P"},
        {"fileCmd", "exportQuantitiesCmd", "Export &Quantities as CSV...", "Ctrl+Shift+Q"},
        {"fileCmd", "exportSummaryCmd", "Export Quantities S&ummary as PDF...", "Ctrl+Shift+M"},
        {"viewMenu", "segmentDetailsCmd", "Segment &Details", "Ctrl+Shift+D"},
        {"viewMenu", "segmentListCmd", "Segment &List", "Ctrl+Shift+L"},
        {"viewMenu", "projectOverviewCmd", "Project &Overview", "Ctrl+Shift+O"},
        {"viewMenu", "overviewLayoutCmd", "Overview L&ayout", ""},
        {"viewMenu", "goToSegmentCmd", "&Go to Segment...", "Ctrl+J"},
        {"opCmd", "newSeg", "New &Segment", "Ctrl+S"},
        {"opCmd", "compCmd", "&Compute", "Ctrl+C"},
        {"opCmd", "typeCmd", "Chan&ge Type", "Ctrl+G"},
        {"opCmd", "editHeaderCmd", "Edit Project &Header", "Ctrl+Shift+H"},
        {"opCmd", "prevCmd", "P&revious", "Ctrl+R"},
        {"opCmd", "nextCmd", "Nex&t", "Ctrl+T"},
        {"opCmd", "dispCmd", "&Display", "Ctrl+D"},
        {"opCmd", "quantityAssumptionsCmd", "&Quantity Assumptions...", "Ctrl+Shift+T"},
        {"opCmd", "reposeAngleCmd", "A&ngle of Repose...", ""},
        {"opCmd", "projectRainfallCmd", "&Project Rainfall...", "Ctrl+Shift+R"},
        {"helpCmd", "userCmd", "&User Guide", "Ctrl+U"},
        {"helpCmd", "aboutCmd", "&About", "Ctrl+A"},
        {"editMenu", "undoCmd", "&Undo", "Ctrl+Z"},
        {"opCmd", "insertSegmentCmd", "&Insert Segment Before", "Ctrl+Shift+I"},
        {"opCmd", "duplicateSegmentCmd", "D&uplicate Segment", "Ctrl+Shift+C"},
        {"opCmd", "deleteSegmentCmd", "De&lete Segment", "Ctrl+Shift+K"},
        {"opCmd", "continueStationsCmd", "C&ontinue Stations", ""},
        {"opCmd", "standardKeysCmd", "Standard &Editing Keys", ""},
        {"opCmd", "askOlderFormatCmd", "&Ask Before Saving in the Older Format", ""},
    };
    for (const Entry& e : entries) {
        auto* menu = Find<QMenu>(e.menu);
        auto* action = Find<QAction>(e.name);
        // Looks at the menu's direct entries, so a command moved into a submenu fails here.
        EXPECT_TRUE(menu->actions().contains(action)) << e.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(e.caption));
        // An empty string makes an empty key sequence, which equals that of an action without a
        // shortcut. Rows with "" therefore fail if a key is given to them.
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(e.shortcut)));
    }
    // The Edit menu stands between File and Options, the View menu between
    // Options and Help.
    const QList<QAction*> menus = window->menuBar()->actions();
    // The entries are read by index below, so a wrong count must end the test here.
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Edit"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("&Options"));
    EXPECT_EQ(menus[4]->text(), QStringLiteral("&Help"));
    // The File menu's eight first entries keep their order (nullptr: a
    // separator), Open Recent below Load, Save As and Save a Copy below Save;
    // the groups added since stand before the separator above Exit.
    const QList<QAction*> file = Find<QMenu>("fileCmd")->actions();
    ASSERT_GE(file.size(), 11);
    // Positions 0 to 9 of the menu. A new entry among them moves the ones after it and must be
    // added here too, which also moves the start of the group checked below.
    const std::array<const char*, 10> head = {
        "newCmd",           "loadCmd", "openRecentCmd", "saveCmd",    "saveAsCmd",
        "saveOlderCopyCmd", nullptr,   "viewCmd",       "printerCmd", nullptr};
    for (size_t i = 0; i < head.size(); ++i) {
        const QAction* entry = file[static_cast<qsizetype>(i)];
        EXPECT_EQ(entry->isSeparator(), head[i] == nullptr) << i;
        // A null pointer gives an empty string, and a separator has no object name, so one
        // comparison serves both kinds of entry.
        EXPECT_EQ(entry->objectName(), QString::fromLatin1(head[i])) << i;
    }
    // Counted from the end, so groups added higher up do not disturb the check that Exit stands
    // last behind a separator.
    EXPECT_TRUE(file[file.size() - 2]->isSeparator());
    EXPECT_EQ(file.back()->objectName(), QStringLiteral("unloadCmd"));
    // The CSV commands and the design sheets form a group of their own, and
    // the quantities another.
    const std::array<const char*, 7> group = {"importSegmentsCmd",
                                              "exportResultsCmd",
                                              "exportSheetsCmd",
                                              nullptr,
                                              "exportQuantitiesCmd",
                                              "exportSummaryCmd",
                                              nullptr};
    for (size_t i = 0; i < group.size(); ++i) {
        // The group starts right behind the head, at index 10: the import is 10, the first
        // separator 13, the quantities 14 and 15, and the closing separator 16.
        EXPECT_EQ(file[static_cast<qsizetype>(head.size() + i)]->objectName(),
                  QString::fromLatin1(group[i]))
            << i;
    }
    const QList<QAction*> view = Find<QMenu>("viewMenu")->actions();
    // The three entries before the separator at index 3 are covered by the table above, which
    // checks that they are in this menu but not their order.
    ASSERT_EQ(view.size(), 9);
    EXPECT_TRUE(view[3]->isSeparator());
    EXPECT_EQ(view[4]->objectName(), QStringLiteral("overviewLayoutCmd"));
    EXPECT_TRUE(view[5]->isSeparator());
    EXPECT_EQ(view[6]->objectName(), QStringLiteral("goToSegmentCmd"));
    // Units last, after a separator: two exclusive entries, no shortcut.
    EXPECT_TRUE(view[7]->isSeparator());
    // Units is an entry that opens a submenu. Without the submenu the next lines would have
    // nothing to read, so the test stops here.
    ASSERT_NE(view[8]->menu(), nullptr);
    EXPECT_EQ(view[8]->text(), QStringLiteral("&Units"));
    const QList<QAction*> units = view[8]->menu()->actions();
    ASSERT_EQ(units.size(), 2);
    EXPECT_EQ(units[0]->text(), QStringLiteral("&U.S. Customary"));
    EXPECT_EQ(units[1]->text(), QStringLiteral("&SI"));
    for (const QAction* entry : units) {
        EXPECT_TRUE(entry->isCheckable());
        EXPECT_TRUE(entry->shortcut().isEmpty());
        ASSERT_NE(entry->actionGroup(), nullptr);
        // In an exclusive group, checking one entry clears the other, so the window cannot show
        // both systems as chosen.
        EXPECT_TRUE(entry->actionGroup()->isExclusive());
    }
    EXPECT_TRUE(units[0]->isChecked());
    // The eight first entries, then Edit Project Header and the project's
    // assumptions, angle and rainfall after a separator each of their own,
    // then the segment edits and the three options.
    const QList<QAction*> options = Find<QMenu>("opCmd")->actions();
    // The whole menu with its separators. The count is compared as well, so an entry added
    // anywhere in Options, even at the end, must be added here in its place.
    const std::array<const char*, 22> optionEntries = {"newSeg",
                                                       "compCmd",
                                                       "typeCmd",
                                                       nullptr,
                                                       "prevCmd",
                                                       "nextCmd",
                                                       nullptr,
                                                       "dispCmd",
                                                       nullptr,
                                                       "editHeaderCmd",
                                                       nullptr,
                                                       "quantityAssumptionsCmd",
                                                       "reposeAngleCmd",
                                                       "projectRainfallCmd",
                                                       nullptr,
                                                       "insertSegmentCmd",
                                                       "duplicateSegmentCmd",
                                                       "deleteSegmentCmd",
                                                       nullptr,
                                                       "continueStationsCmd",
                                                       "standardKeysCmd",
                                                       "askOlderFormatCmd"};
    ASSERT_EQ(options.size(), static_cast<qsizetype>(optionEntries.size()));
    for (size_t i = 0; i < optionEntries.size(); ++i) {
        EXPECT_EQ(options[static_cast<qsizetype>(i)]->objectName(),
                  QString::fromLatin1(optionEntries[i] != nullptr ? optionEntries[i] : ""))
            << i;
    }
    EXPECT_EQ(Find<QMenu>("helpCmd")->actions().size(), 3);
}

// Every command of the table is made, or given by its dock, and stands in
// one menu of the bar under the object name of its row.
TEST_F(StartTest, EveryCommandStandsInOneMenu) {
    // The rows come from the command table itself, so a new command is tested without a change
    // here.
    for (const CommandRow& row : CommandRows()) {
        int entries = 0;
        // The search goes down through submenus too, so an entry counts wherever it stands under
        // the bar. The sum must be 1: 0 means the command was not put in a menu, 2 that it stands
        // in two places or that two actions share a name.
        for (const QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
            const QList<QAction*> actions = menu->actions();
            entries += static_cast<int>(
                std::count_if(actions.begin(), actions.end(), [&](const QAction* action) {
                    return action->objectName() == QLatin1String(row.actionName);
                }));
        }
        EXPECT_EQ(entries, 1) << row.actionName;
    }
}

// A button and its menu entry are one command: the button runs the entry's
// action and is enabled exactly when the action is.
TEST_F(StartTest, EveryButtonTakesTheActionOfItsMenuEntry) {
    // The same thirteen buttons as in the tool tip test, each with the object name of the menu
    // entry it must run.
    const std::pair<const char*, const char*> commands[] = {
        {"NewProject", "newCmd"}, {"LoadFile", "loadCmd"},     {"SaveFile", "saveCmd"},
        {"ViewFile", "viewCmd"},  {"PrintFile", "printerCmd"}, {"ExitCmd", "unloadCmd"},
        {"HelpFile", "userCmd"},  {"MakeChanges", "typeCmd"},  {"NewChannel", "newSeg"},
        {"OKCmd", "compCmd"},     {"BackBttn", "prevCmd"},     {"ForwardBttn", "nextCmd"},
        {"SoftBttn1", "dispCmd"},
    };
    // Run once without a project and once with one, since a button could match its entry in one
    // state and miss the change to the other. The text in when tells which run failed.
    const auto expectButtonsFollowEntries = [&](const char* when) {
        for (const auto& [name, entry] : commands) {
            auto* button = Find<QToolButton>(name);
            auto* action = Find<QAction>(entry);
            // The very same action object, not one with equal properties: that is what makes the
            // button follow when the entry is enabled or disabled.
            EXPECT_EQ(button->defaultAction(), action) << name;
            EXPECT_EQ(button->isEnabled(), action->isEnabled()) << when << ": " << name;
            // The picture stays the button's when the action changes, and the
            // menu entry gets none: a menu would make room for it.
            EXPECT_FALSE(button->icon().isNull()) << when << ": " << name;
            EXPECT_TRUE(action->icon().isNull()) << name;
        }
    };
    expectButtonsFollowEntries("empty");
    // The comparison alone would also hold if button and action were both stuck. This line and the
    // one after StartProject show that the state does change.
    EXPECT_FALSE(Find<QToolButton>("OKCmd")->isEnabled());
    StartProject();
    expectButtonsFollowEntries("open");
    EXPECT_TRUE(Find<QToolButton>("OKCmd")->isEnabled());
}

TEST_F(StartTest, EmptyStateRefusesOptionsAndSaveDoesNothing) {
    // Takes the keys to the window itself. A text box with the focus could use some of them for
    // its own editing, such as Ctrl+C for copying.
    window->setFocus();
    // The keys of Options: Compute, New Segment, Change Type, Previous, Next and Display. Save is
    // tried apart, by its key and by its button.
    for (const int key : {Qt::Key_C, Qt::Key_S, Qt::Key_G, Qt::Key_R, Qt::Key_T, Qt::Key_D}) {
        Ctrl(key);
    }
    Ctrl(Qt::Key_O);
    Click("SaveFile");
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(prompts.dialogs.empty());
    EXPECT_EQ(window->state(), WindowState::Empty);
    EXPECT_TRUE(Find<QWidget>("screen")->isHidden());
    // An empty window already holds one row, so 1 means that Ctrl+S added no segment.
    EXPECT_EQ(window->segmentTable().SegmentCount(), 1);
}

TEST_F(StartTest, NewProjectCancelledStaysEmpty) {
    // An answer without a value stands for a file dialog that was cancelled.
    prompts.files.push_back(std::nullopt);
    Ctrl(Qt::Key_N);
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    // The whole request is compared, so a change to the title or the filter shows here. It is a
    // dialog for saving, as a new project names a file that is yet to be made; two semicolons part
    // the filters.
    EXPECT_EQ(prompts.dialogs[0],
              (FileDialogRequest{FileDialogMode::Save, "Create a new file to store your new data.",
                                 "", "Tessary projects (*.tessary);;All files (*)"}));
    EXPECT_EQ(window->state(), WindowState::Empty);
    EXPECT_EQ(Status(1), QString());
    EXPECT_TRUE(Find<QWidget>("Frame1")->isHidden());
}

// Key and button must turn the same switch. If the button kept a state of its own, its first click
// would show the screen again instead of hiding what the key had shown.
TEST_F(StartTest, MenuEntryAndButtonDoTheSame) {
    StartProject();
    QWidget* screen = Find<QWidget>("screen");
    Ctrl(Qt::Key_D);
    EXPECT_FALSE(screen->isHidden());
    Click("SoftBttn1");
    EXPECT_TRUE(screen->isHidden());
    // Two presses bring the screen back to hidden, so the key hides as well as shows.
    Ctrl(Qt::Key_D);
    Ctrl(Qt::Key_D);
    EXPECT_TRUE(screen->isHidden());
}

// Every input field and result box says what it holds and in which unit; the
// geometry box keeps its own tip and its label explains it.
TEST_F(StartTest, EveryFieldAndResultBoxHasAToolTipWithItsMeaningAndUnit) {
    // The second text is a part the tip must contain, mostly its unit, so the wording around it
    // can change freely. Values without a unit must say "no unit".
    const std::pair<const char*, const char*> tips[] = {
        {"pn", "Project number"},
        {"co", "County"},
        {"drp", "years"},
        {"lsl", "ft"},
        {"usl", "ft"},
        {"ProjectDesc", "Shift+Enter"},
        {"ilsl", "ft"},
        {"iusl", "ft"},
        {"da", "acres"},
        {"q", "cfs"},
        {"s", "ft/ft"},
        {"ei", "no unit"},
        {"b", "ft"},
        {"z1", "ft/ft"},
        {"z2", "ft/ft"},
        {"side", "RT"},
        {"lining", "CONC"},
        {"Label17", "geometry"},
        {"RuffCoeV", "no unit"},
        {"VelocityV", "ft/s"},
        {"DeepV", "ft"},
        {"DpV", "ft"},
        {"D50V", "ft"},
        {"TypeV", "Lining"},
        {"screen", "ft/s"},
    };
    for (const auto& [name, part] : tips) {
        EXPECT_TRUE(Find<QWidget>(name)->toolTip().contains(QString::fromUtf8(part)))
            << name << ": " << Find<QWidget>(name)->toolTip().toStdString();
    }
    // This tip is compared in full. The explanation of the geometry is asked of Label17 in the
    // table above.
    EXPECT_EQ(Find<QWidget>("cg")->toolTip(), QStringLiteral("Right now, there is only one type."));
}

// The layout is kept once a close is accepted. A window destroyed while it is
// shown (as every test ends) keeps nothing: saving then would read a window
// half taken apart.
TEST_F(StartTest, TheLayoutIsKeptWhenTheWindowClosesNotWhenItIsDestroyed) {
    const std::filesystem::path settings = PathIn("settings.ini");
    // Makes the next step mean something: the window must still be shown when it is destroyed,
    // without a close before it.
    ASSERT_TRUE(window->isVisible());
    window.reset();
    EXPECT_FALSE(std::filesystem::exists(settings));

    window = MakeWindow();
    // Makes the size differ from the one a new window starts with, so the last check cannot pass
    // on the default size.
    window->resize(window->width() - 40, window->height() - 30);
    // Read back instead of worked out, because the window's minimum size can limit what resize
    // gives.
    const QSize kept = window->size();
    // Nothing is unsaved, so the close is accepted without a question, and the layout must be in
    // the file right after it.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(std::filesystem::exists(settings));
    // The new window is made before the assignment destroys the old one, so what it reads was
    // written by the close and not by the old window's end.
    window = MakeWindow();
    // Width and height are each cut to the free screen area, as a small test screen may not hold
    // the kept size. On a screen with 800 by 600 free, a kept 1000 by 500 is expected back as 800
    // by 500.
    EXPECT_EQ(window->size(), kept.boundedTo(window->screen()->availableGeometry().size()));
}

}  // namespace
}  // namespace tessary::ui::testing
