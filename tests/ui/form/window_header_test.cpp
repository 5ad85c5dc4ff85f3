// The project header as the designer edits it: every change is unsaved and
// undoable, one change per field typed.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "support/window_fixture.h"

namespace tessary::ui::testing {
namespace {

class HeaderTest : public WindowTest {
  protected:
    QAction* Command(const char* name) { return Find<QAction>(name); }
    bool Unsaved() const { return window->programState().unsavedChanges; }

    // A saved project of one calculated segment, loaded into a fresh window.
    void LoadSavedProject() {
        StartProject("saved.tsy");
        EnterSegment(Channel("10", "0.01", "2", "3", "5", "10+00", "12+50"));
        prompts.files.push_back(PathIn("saved.tsy"));
        Ctrl(Qt::Key_O);
        window = MakeWindow();
        prompts.files.push_back(PathIn("saved.tsy"));
        Ctrl(Qt::Key_L);
        ASSERT_FALSE(Unsaved());
        ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    }
};

// Changes of the number and of a station limit after a Load: Exit asks, and
// undoing both leaves nothing to ask about.
TEST_F(HeaderTest, HeaderChangesAreUnsavedAndUndoneOneFieldAtATime) {
    LoadSavedProject();
    TypeInto("pn", QStringLiteral("R-2292"));
    TypeInto("usl", QStringLiteral("45+00"));
    EXPECT_TRUE(Unsaved());
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->document().header().usl, "45+00");

    prompts.answers.push_back(MessageAnswer::Cancel);
    Ctrl(Qt::Key_E);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Do you want to save the data?"});

    // The whole typing of a field is one change.
    EXPECT_EQ(Command("undoCmd")->text(), QStringLiteral("&Undo Upper Station Limit Change"));
    Command("undoCmd")->trigger();
    EXPECT_EQ(Text("usl"), QStringLiteral("42+50"));
    EXPECT_EQ(Text("pn"), QStringLiteral("R-2292"));
    EXPECT_EQ(Command("undoCmd")->text(), QStringLiteral("&Undo Project Number Change"));
    EXPECT_EQ(Command("redoCmd")->text(), QStringLiteral("&Redo Upper Station Limit Change"));
    Command("undoCmd")->trigger();
    EXPECT_EQ(Text("pn"), QStringLiteral("R-2291"));
    EXPECT_EQ(window->document().header().pn, "R-2291");
    EXPECT_FALSE(Unsaved());
    EXPECT_FALSE(Command("undoCmd")->isEnabled());
    // Undoing the header leaves the segment on screen as it was typed.
    EXPECT_EQ(Text("ilsl"), QStringLiteral("10+00"));

    Command("redoCmd")->trigger();
    EXPECT_EQ(Text("pn"), QStringLiteral("R-2292"));
    EXPECT_TRUE(Unsaved());
    Command("undoCmd")->trigger();
    window->close();
    Settle();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// Every header field is a change of its own name; a field typed back to what
// it held is no change.
TEST_F(HeaderTest, EachFieldIsAChangeOfItsOwnAndTypingBackIsNone) {
    LoadSavedProject();
    const struct {
        const char* field;
        const char* text;
        const char* change;
    } fields[] = {
        {"pn", "R-7", "Project Number Change"},
        {"co", "Wake", "County Change"},
        {"drp", "50", "Return Period Change"},
        {"lsl", "11+00", "Lower Station Limit Change"},
        {"usl", "40+00", "Upper Station Limit Change"},
        {"ProjectDesc", "South ditch", "Description Change"},
    };
    for (const auto& [field, text, change] : fields) {
        const QString before = Text(field);
        TypeInto(field, QString::fromLatin1(text));
        EXPECT_TRUE(Unsaved()) << field;
        EXPECT_EQ(Command("undoCmd")->text(), QStringLiteral("&Undo ") + QLatin1String(change));
        TypeInto(field, before);
        EXPECT_FALSE(Unsaved()) << field;
        EXPECT_FALSE(Command("undoCmd")->isEnabled()) << field;
    }
    // The description's lines stay as typed through its change and undo.
    Find<QWidget>("ProjectDesc")->setFocus();
    QTest::keyClicks(Focused(), QStringLiteral(" and more"));
    Command("undoCmd")->trigger();
    EXPECT_EQ(Text("ProjectDesc"), QString());
    Command("redoCmd")->trigger();
    EXPECT_EQ(Text("ProjectDesc"), QStringLiteral(" and more"));
}

// Options > Edit Project Header unlocks a header the first Calculate locked,
// with either set of keys, until Enter leaves the description or the next
// Calculate; the corrections are changes of the project.
TEST_F(HeaderTest, EditProjectHeaderUnlocksTheHeaderForACorrection) {
    QAction* edit = Command("editHeaderCmd");
    EXPECT_EQ(edit->text(), QStringLiteral("Edit Project &Header"));
    EXPECT_TRUE(Find<QMenu>("opCmd")->actions().contains(edit));
    StartSavedProject();
    EnterSegment(Channel("10", "0.01", "2", "3", "5", "10+00", "12+50"));
    prompts.files.push_back(PathIn("project.tsy"));
    prompts.answers.push_back(MessageAnswer::Ok);  // over the file saved before
    Ctrl(Qt::Key_O);
    ASSERT_FALSE(Unsaved());
    ASSERT_FALSE(Box("pn")->isEnabled());
    prompts.messages.clear();

    Press(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Box("pn")->isEnabled());
    EXPECT_TRUE(HasFocus("pn"));
    QTest::keyClicks(Focused(), QStringLiteral("R-2292"));  // over the selected number
    EXPECT_EQ(window->document().header().pn, "R-2292");
    EXPECT_TRUE(Unsaved());
    EXPECT_EQ(Command("undoCmd")->text(), QStringLiteral("&Undo Project Number Change"));
    // Enter on to the description and out of it: locked again, typing goes on in the segment.
    for (int field = 0; field < 5; ++field) {
        Press(Qt::Key_Return);
        EXPECT_TRUE(Box("pn")->isEnabled()) << field;
    }
    ASSERT_TRUE(HasFocus("ProjectDesc"));
    Press(Qt::Key_Return);
    EXPECT_TRUE(HasFocus("ilsl"));
    EXPECT_FALSE(Box("pn")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("Frame3")->isEnabled());

    // With Standard Editing Keys the same key; a Calculate locks it again.
    Command("standardKeysCmd")->trigger();
    Press(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(Box("usl")->isEnabled());
    TypeInto("usl", QStringLiteral("45+00"));
    Find<QWidget>("q")->setFocus();
    Press(Qt::Key_F9);
    EXPECT_FALSE(Box("usl")->isEnabled());
    EXPECT_EQ(window->document().header().usl, "45+00");
    Command("undoCmd")->trigger();  // the Calculate
    Command("undoCmd")->trigger();  // the station limit
    EXPECT_EQ(window->document().header().usl, "42+50");
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
}

// Before the first Calculate the header stays open: Enter out of the
// description does not lock it.
TEST_F(HeaderTest, EnterOutOfAnOpenHeaderLeavesItOpen) {
    StartProject();
    Press(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(HasFocus("pn"));
    Find<QWidget>("ProjectDesc")->setFocus();
    Press(Qt::Key_Return);
    EXPECT_TRUE(HasFocus("ilsl"));
    EXPECT_TRUE(Box("pn")->isEnabled());
}

}  // namespace
}  // namespace tessary::ui::testing
