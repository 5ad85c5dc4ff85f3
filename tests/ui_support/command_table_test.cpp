// The window's commands: enabled by their rule in each state of the window,
// laid out by name, and their shortcuts winning over a field's own keys.
#include "ui/support/command_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <stdexcept>

#include "ui/support/command_keys.h"

namespace tessary::ui {
namespace {

// One row for each way of enabling that the tests need. The first two rows also name a button,
// such as "SaveFile", which differs from the name of its command; the other two leave those fields
// at their defaults.
constexpr CommandRow kRows[] = {
    {"helpCmd", "&Help", "Ctrl+U", CommandAvailability::Always, "HelpFile", "help", "Help"},
    {"saveCmd", "&Save", "Ctrl+O", CommandAvailability::Idle, "SaveFile", "save", "Save"},
    {"compCmd", "&Compute", "Ctrl+C", CommandAvailability::OpenAndIdle},
    {"sheetsCmd", "S&heets", "Ctrl+Shift+P", CommandAvailability::OwnRule},
};

// Adds the rows one by one to an empty table, so each test starts with the same four commands.
class CommandTableTest : public testing::Test {
  protected:
    CommandTableTest() {
        for (const CommandRow& row : kRows) {
            commands.add(row);
        }
    }

    // Declared before the table, which is constructed with it and must be destroyed first.
    QWidget window;
    CommandTable commands{window};
};

TEST_F(CommandTableTest, EachCommandIsEnabledAsItsRowSays) {
    // Save depends on idle alone, while Compute needs an open project as well. In the last state a
    // project is open but work is running, so both are off.
    const struct {
        bool open;
        bool idle;
        bool save;
        bool compute;
    } states[] = {
        {false, true, true, false}, {true, true, true, true}, {true, false, false, false}};
    commands["sheetsCmd"]->setEnabled(false);  // its feature's rule
    for (const auto& s : states) {
        commands.applyState(s.open, s.idle);
        EXPECT_TRUE(commands["helpCmd"]->isEnabled());
        EXPECT_EQ(commands["saveCmd"]->isEnabled(), s.save);
        EXPECT_EQ(commands["compCmd"]->isEnabled(), s.compute);
        // applyState must leave a command with its own rule as its feature set it, in all three
        // states.
        EXPECT_FALSE(commands["sheetsCmd"]->isEnabled());
    }
    // A misspelt command name throws instead of giving a null action.
    EXPECT_THROW((void)commands["noSuchCmd"], std::logic_error);
}

TEST_F(CommandTableTest, MenusAndButtonRowsTakeTheCommandsByName) {
    QMenuBar bar;
    // The null between the names becomes a separator, which is why the menu has three actions for
    // two commands.
    QMenu* menu =
        commands.addMenu(bar, "fileCmd", QStringLiteral("&File"), {"saveCmd", nullptr, "compCmd"});
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->objectName(), QStringLiteral("fileCmd"));
    EXPECT_EQ(menu->actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_TRUE(menu->actions()[1]->isSeparator());

    QFrame* row = commands.buttonRow(&window, "Frame4", {"helpCmd", "saveCmd"}, RowAlignment::Left);
    // The button is found by the button name in its row of the table, not by "saveCmd".
    auto* save = row->findChild<QToolButton*>(QStringLiteral("SaveFile"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->toolTip(), QStringLiteral("Save"));
    // Only the command's state changes here; the button follows because it shows the same command.
    commands.applyState(true, false);
    EXPECT_FALSE(save->isEnabled());  // with its command
}

TEST_F(CommandTableTest, AnEnabledCommandsShortcutWinsOverAFieldsOwnKeys) {
    auto* field = new QLineEdit(QStringLiteral("12.5"), &window);
    CommandKeys keys(commands, &window);
    keys.giveCommandsPriorityWithin(&window);
    int computed = 0;
    QObject::connect(commands["compCmd"], &QAction::triggered, [&] { ++computed; });
    window.show();
    field->setFocus();
    // With text selected, Ctrl+C means something to the field too, so the command and the field
    // really compete for the key.
    field->selectAll();
    commands.applyState(true, true);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(computed, 1);
    // A held command leaves the key to the field: its own copy, here.
    commands.applyState(true, false);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    // Still 1 from the first press: the disabled command did not run.
    EXPECT_EQ(computed, 1);
}

}  // namespace
}  // namespace tessary::ui
