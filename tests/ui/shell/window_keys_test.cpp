// The editing keys of a text field beside the window's command keys: the
// classic keys stay, the platform's other editing keys edit, and Standard
// Editing Keys gives the common keys their common meaning.
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <set>

#include "support/window_fixture.h"

namespace tessary::ui::testing {
namespace {

class KeysTest : public WindowTest {
  protected:
    QAction* StandardKeys() { return Find<QAction>("standardKeysCmd"); }
    QLineEdit* Edit(const char* name) {
        QLineEdit* box = Box(name);
        box->setFocus();
        return box;
    }
    // Every shortcut of the window's commands, each once.
    void ExpectShortcutsDistinct() {
        std::set<QString> shortcuts;
        for (const QAction* action : window->findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts()) {
                EXPECT_TRUE(shortcuts.insert(key.toString()).second)
                    << key.toString().toStdString();
            }
        }
    }
};

// With the classic keys, Ctrl+Insert, Shift+Insert and Shift+Delete copy,
// paste and cut in a field, and the context menu does too.
TEST_F(KeysTest, ThePlatformsOtherEditingKeysEditInEveryField) {
    StartProject();
    QApplication::clipboard()->clear();
    QLineEdit* start = Edit("ilsl");
    QTest::keyClicks(start, QStringLiteral("10+00"));
    start->selectAll();
    Press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("10+00"));
    Edit("iusl");
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Text("iusl"), QStringLiteral("10+00"));
    Box("iusl")->selectAll();
    Press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Text("iusl"), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("10+00"));
    // Undo within the field: nothing in the table to take back yet.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text("iusl"), QStringLiteral("10+00"));

    QApplication::clipboard()->setText(QStringLiteral("12+50"));
    QMenu* menu = Box("iusl")->createStandardContextMenu();
    const QList<QAction*> entries = menu->actions();
    Box("iusl")->selectAll();
    const auto paste = std::find_if(entries.begin(), entries.end(), [](const QAction* entry) {
        return QString(entry->text()).remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste"));
    });
    ASSERT_NE(paste, entries.end());
    (*paste)->trigger();
    EXPECT_EQ(Text("iusl"), QStringLiteral("12+50"));
    delete menu;
    EXPECT_TRUE(prompts.messages.empty());
}

// The first classic key that runs its command over selected text says, in
// the status bar, how to copy instead; once a run.
TEST_F(KeysTest, AClassicKeyOverSelectedTextSaysOnceHowToCopy) {
    StartProject();
    QLineEdit* start = Edit("ilsl");
    QTest::keyClicks(start, QStringLiteral("10+00"));
    start->deselect();
    Press(Qt::Key_C, Qt::ControlModifier);  // nothing selected: Compute, no hint
    EXPECT_EQ(window->statusBar()->currentMessage(), QString());
    Edit("ilsl")->selectAll();
    Press(Qt::Key_C, Qt::ControlModifier);  // Compute
    const QString hint = window->statusBar()->currentMessage();
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Ctrl+C ran Compute. To copy use Ctrl+Ins")))
        << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral("Options > Standard Editing Keys")));
    window->statusBar()->clearMessage();
    Edit("ilsl")->selectAll();
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(window->statusBar()->currentMessage(), QString());
}

// With Standard Editing Keys the common keys mean what they mean elsewhere;
// the commands that had them move to keys no other command uses, and the
// menus show them. The choice is kept for the next run.
TEST_F(KeysTest, StandardEditingKeysGiveTheCommonKeysTheirCommonMeaning) {
    ExpectShortcutsDistinct();
    EXPECT_FALSE(StandardKeys()->isChecked());
    StartProject("keys.tsy");
    StandardKeys()->trigger();
    ExpectShortcutsDistinct();
    const std::pair<const char*, const char*> moved[] = {
        {"compCmd", "F9"},          {"viewCmd", "F5"},       {"aboutCmd", "Shift+F1"},
        {"newSeg", "Ctrl+Shift+N"}, {"saveCmd", "Ctrl+S"},   {"loadCmd", "Ctrl+O"},
        {"newCmd", "Ctrl+N"},       {"printerCmd", "Ctrl+P"}};
    for (const auto& [name, key] : moved) {
        EXPECT_EQ(Find<QAction>(name)->shortcut(), QKeySequence(QString::fromLatin1(key))) << name;
    }

    QLineEdit* start = Edit("ilsl");
    QTest::keyClicks(start, QStringLiteral("10+00"));
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(start->selectedText(), QStringLiteral("10+00"));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("10+00"));
    Edit("iusl");
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text("iusl"), QStringLiteral("10+00"));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text("iusl"), QString());
    EXPECT_TRUE(prompts.messages.empty());  // neither Compute nor About ran

    FillSegment(Channel("10", "0.01", "2", "3", "5"));
    Press(Qt::Key_F9);
    EXPECT_EQ(window->segmentTable().Row(0).Type, "Grass");
    // Saved into the project's own file without a dialog.
    const std::size_t dialogs = prompts.dialogs.size();
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window->programState().unsavedChanges);
    EXPECT_EQ(prompts.dialogs.size(), dialogs);
    prompts.files.push_back(PathIn("keys.tsy"));
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(prompts.dialogs.back().title, "Which file you want to load?");

    window = MakeWindow();
    EXPECT_TRUE(StandardKeys()->isChecked());
    EXPECT_EQ(Find<QAction>("compCmd")->shortcut(), QKeySequence(Qt::Key_F9));
    StandardKeys()->trigger();
    EXPECT_EQ(Find<QAction>("compCmd")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(Find<QAction>("saveCmd")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
}

}  // namespace
}  // namespace tessary::ui::testing
