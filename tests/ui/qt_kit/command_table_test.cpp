// The window's commands: enabled by their rule in each state of the window,
// laid out by identity, and their shortcuts winning over a field's own keys.
#include "ui/qt_kit/command_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/qt_kit/command_keys.h"

namespace tessary::ui {
namespace {

class CommandTableTest : public testing::Test {
  protected:
    QWidget window;
    CommandTable commands{window};
};

TEST_F(CommandTableTest, EachCommandIsEnabledAsItsRowSays) {
    const struct {
        bool open;
        bool idle;
        bool save;
        bool compute;
    } states[] = {
        {false, true, true, false}, {true, true, true, true}, {true, false, false, false}};
    commands[commands::ExportSheets]->setEnabled(false);  // its feature's rule
    for (const auto& s : states) {
        commands.applyState(s.open, s.idle);
        EXPECT_TRUE(commands[commands::UserGuide]->isEnabled());
        EXPECT_EQ(commands[commands::Save]->isEnabled(), s.save);
        EXPECT_EQ(commands[commands::Calculate]->isEnabled(), s.compute);
        EXPECT_FALSE(commands[commands::ExportSheets]->isEnabled());
    }
}

TEST_F(CommandTableTest, MenusAndButtonRowsTakeTheCommandsByIdentity) {
    QMenuBar bar;
    QMenu* menu = commands.addMenu(bar, "fileCmd", QStringLiteral("&File"),
                                   {commands::Save, kSeparator, commands::Calculate});
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->objectName(), QStringLiteral("fileCmd"));
    EXPECT_EQ(menu->actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_TRUE(menu->actions()[1]->isSeparator());

    QFrame* row = commands.buttonRow(&window, "Frame4", {commands::UserGuide, commands::Save},
                                     RowAlignment::Left);
    auto* save = row->findChild<QToolButton*>(QStringLiteral("SaveFile"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->toolTip(), QStringLiteral("Save"));
    commands.applyState(true, false);
    EXPECT_FALSE(save->isEnabled());  // with its command
    EXPECT_EQ(menu->actions()[0]->objectName(), QStringLiteral("saveCmd"));
}

// The names that tests and accessibility look up find one command each, and
// a key runs one command whichever keys are in use.
TEST_F(CommandTableTest, EachCommandHasNamesAndKeysOfItsOwn) {
    std::set<std::string> names;
    for (const CommandRow& row : CommandRows()) {
        EXPECT_TRUE(names.insert(row.actionName).second) << row.actionName;
        if (row.buttonName != nullptr) {
            EXPECT_TRUE(names.insert(row.buttonName).second) << row.buttonName;
        }
    }
    for (const bool standard : {false, true}) {
        commands.useStandardKeys(standard);
        std::map<QKeySequence, QString> taken;
        for (const QAction* action : commands.actions()) {
            for (const QKeySequence& key : action->shortcuts()) {
                const auto [earlier, added] = taken.emplace(key, action->objectName());
                EXPECT_TRUE(added)
                    << key.toString().toStdString() << ": " << earlier->second.toStdString()
                    << " and " << action->objectName().toStdString();
            }
        }
    }
    // A dock gives its toggle; until then the command has no action.
    EXPECT_EQ(commands[commands::SegmentList], nullptr);
    QAction toggle;
    commands.addToggle(commands::SegmentList, &toggle);
    EXPECT_EQ(commands[commands::SegmentList], &toggle);
    EXPECT_EQ(toggle.objectName(), QStringLiteral("segmentListCmd"));
    EXPECT_EQ(commands.toggles(), std::vector<QAction*>{&toggle});
}

TEST_F(CommandTableTest, AnEnabledCommandsShortcutWinsOverAFieldsOwnKeys) {
    auto* field = new QLineEdit(QStringLiteral("12.5"), &window);
    CommandKeys keys(commands, &window);
    keys.giveCommandsPriorityWithin(&window);
    int computed = 0;
    QObject::connect(commands[commands::Calculate], &QAction::triggered, [&] { ++computed; });
    window.show();
    field->setFocus();
    field->selectAll();
    commands.applyState(true, true);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(computed, 1);
    // A held command leaves the key to the field: its own copy, here.
    commands.applyState(true, false);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(computed, 1);
}

}  // namespace
}  // namespace tessary::ui
