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
    ASSERT_EQ(window->segmentTable().segmentCount(), 2);
    Command("duplicateSegmentCmd")->trigger();
    EXPECT_TRUE(Unsaved());
    Command("undoCmd")->trigger();
    EXPECT_FALSE(Unsaved());
    EXPECT_FALSE(Command("undoCmd")->isEnabled());
}

}  // namespace
}  // namespace tessary::ui::testing
