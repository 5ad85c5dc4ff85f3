// Edit > Undo as a designer leans on it: the project is unsaved exactly when
// the undo stack has left the state saved or loaded.
#include <QAction>

#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

class UndoTest : public WindowTest {
  protected:
    QAction* Command(const char* name) { return Find<QAction>(name); }
    bool Unsaved() const { return window->programState().unsavedChanges; }

    // Two calculated segments, saved.
    void SavedTwoSegments() {
        StartProject("project.tsy");
        EnterSegment(Channel("10", "0.01", "2", "3", "5", "1+00", "2+00"));
        Click("NewChannel");
        EnterSegment(Channel("20", "0.01", "2", "3", "5", "2+00", "3+00"));
        prompts.files.push_back(PathIn("project.tsy"));
        Ctrl(Qt::Key_O);
        ASSERT_FALSE(Unsaved());
        ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    }
};

TEST_F(UndoTest, UndoingBackToWhatWasSavedLeavesNothingUnsaved) {
    SavedTwoSegments();
    const struct {
        const char* command;
        const char* change;
    } changes[] = {{"newSeg", "New Segment"},
                   {"deleteSegmentCmd", "Delete Segment 2"},
                   {"insertSegmentCmd", "Insert Segment 2"},
                   {"duplicateSegmentCmd", "Duplicate Segment 2"}};
    for (const auto& [command, change] : changes) {
        Command(command)->trigger();
        EXPECT_TRUE(Unsaved()) << command;
        EXPECT_TRUE(window->isWindowModified()) << command;
        EXPECT_EQ(Command("undoCmd")->text(), QStringLiteral("&Undo ") + QLatin1String(change));
        Command("undoCmd")->trigger();
        EXPECT_FALSE(Unsaved()) << command;
        EXPECT_FALSE(window->isWindowModified()) << command;
        Command("redoCmd")->trigger();
        EXPECT_TRUE(Unsaved()) << command;
        Command("undoCmd")->trigger();
    }
    // Nothing to lose: the window closes without a question.
    window->close();
    Settle();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.messages.empty());
}

// After a Load the loaded state is the clean one; undo past a save stays
// unsaved, and a save there is the new clean state.
TEST_F(UndoTest, TheCleanStateIsTheOneLastSavedOrLoaded) {
    SavedTwoSegments();
    Command("deleteSegmentCmd")->trigger();
    prompts.files.push_back(PathIn("one.tsy"));
    Ctrl(Qt::Key_O);
    ASSERT_FALSE(Unsaved());
    Command("undoCmd")->trigger();
    EXPECT_TRUE(Unsaved());
    Command("redoCmd")->trigger();
    EXPECT_FALSE(Unsaved());

    prompts.files.push_back(PathIn("project.tsy"));
    Ctrl(Qt::Key_L);
    ASSERT_EQ(window->segmentTable().SegmentCount(), 2);
    Command("duplicateSegmentCmd")->trigger();
    EXPECT_TRUE(Unsaved());
    Command("undoCmd")->trigger();
    EXPECT_FALSE(Unsaved());
    EXPECT_FALSE(Command("undoCmd")->isEnabled());
}

// Undoing the Calculate of a new segment takes its row back and leaves what
// was typed in the fields, geometry and location with it, so that the next
// Calculate stores the same row again.
TEST_F(UndoTest, UndoingACalculateShowsTheFieldsAsTheyWereTyped) {
    SavedTwoSegments();
    Click("NewChannel");
    SegmentFields typed = Channel("30", ".015", "2", "3", "4", "3+00", "4+50");
    typed.side = "LT";
    FillSegment(typed);
    Click("OKCmd");
    const Segment stored = window->segmentTable().Row(2);
    ASSERT_EQ(stored.q, "30.00");

    Command("undoCmd")->trigger();
    EXPECT_EQ(window->segmentTable().Row(2), Segment{});
    EXPECT_EQ(Status(2), QStringLiteral("SN: 3"));
    for (const auto& [name, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"ilsl", "3+00"},
                                                                    {"q", "30"},
                                                                    {"s", ".015"},
                                                                    {"ei", "4"},
                                                                    {"cg", "Trapezoidal"},
                                                                    {"side", "LT"}}) {
        EXPECT_EQ(Text(name), QString::fromLatin1(text)) << name;
    }
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: "));
    Click("OKCmd");
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    EXPECT_EQ(window->segmentTable().Row(2), stored);

    // A segment calculated again: undone, the row it held before, the
    // fields as typed for the second run; done again, the new row.
    Click("BackBttn");
    TypeInto("q", QStringLiteral("25"));
    Click("OKCmd");
    Command("undoCmd")->trigger();
    EXPECT_EQ(window->segmentTable().Row(1).q, "20.00");
    EXPECT_EQ(Text("q"), QStringLiteral("25"));
    Command("redoCmd")->trigger();
    EXPECT_EQ(window->segmentTable().Row(1).q, "25.00");
    EXPECT_EQ(Text("q"), QStringLiteral("25.00"));
}

// Insert Segment Before keeps the geometry and the location on screen, as
// New Record does, also when done again.
TEST_F(UndoTest, AnInsertedSegmentKeepsGeometryAndLocation) {
    SavedTwoSegments();
    TypeInto("side", QStringLiteral("MED"));
    Command("insertSegmentCmd")->trigger();
    EXPECT_EQ(Status(2), QStringLiteral("SN: 2"));
    EXPECT_EQ(Text("cg"), QStringLiteral("Trapezoidal"));
    EXPECT_EQ(Text("side"), QStringLiteral("MED"));
    EXPECT_EQ(Text("q"), QString());
    FillSegment(Channel("15", "0.01", "2", "3", "5", "1+50", "2+00"));
    TypeInto("side", QStringLiteral("MED"));
    Click("OKCmd");
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    EXPECT_EQ(window->segmentTable().Row(1).side, "MED");

    Command("undoCmd")->trigger();  // the Calculate
    Command("undoCmd")->trigger();  // the insert
    Command("redoCmd")->trigger();
    EXPECT_EQ(Text("side"), QStringLiteral("MED"));
    EXPECT_EQ(Text("cg"), QStringLiteral("Trapezoidal"));
    EXPECT_EQ(Text("ilsl"), QString());
}

}  // namespace
}  // namespace tessary::ui::testing
