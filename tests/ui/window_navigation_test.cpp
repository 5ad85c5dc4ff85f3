// Project entry and moving between segments.
#include <QAction>
#include <QGroupBox>

#include <fstream>

#include "files/project_file.h"
#include "model/segment_table.h"
#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

using NavigationTest = WindowTest;

// The text goes into drp before any project exists and is read back after StartProject(), so the
// test fails if opening a new project clears that box.
TEST_F(NavigationTest, NewProjectOpensTheFramesAndKeepsCountyAndReturnPeriod) {
    TypeInto("drp", QStringLiteral("50"));  // hidden boxes still hold their texts
    StartProject();
    EXPECT_EQ(window->state(), WindowState::Open);
    EXPECT_EQ(Status(1), QString::fromStdString("Active File: " + PathIn("project.tsy")));
    EXPECT_EQ(Status(2), QStringLiteral("SN: 1"));
    EXPECT_TRUE(Find<QWidget>("Frame1")->isVisible());
    EXPECT_TRUE(Find<QWidget>("Frame2")->isVisible());
    EXPECT_TRUE(Find<QWidget>("Frame3")->isVisible());
    EXPECT_TRUE(Find<QWidget>("Label12")->isEnabled());
    EXPECT_EQ(Text("drp"), QStringLiteral("50"));
    EXPECT_EQ(window->programState().activeFile, PathIn("project.tsy"));
    // The file is only named; nothing is written until a save.
    EXPECT_FALSE(std::filesystem::exists(PathIn("project.tsy")));
}

// The same existing file is offered twice: Cancel must leave the window Empty, and OK must open a
// project under that name with the file's content still in place.
TEST_F(NavigationTest, NewProjectOnAnExistingFileAsksAndLeavesTheFile) {
    { std::ofstream(PathIn("old.tsy")) << "keep"; }
    // File names and answers are queued before the click, because the command asks for them while
    // the click is being handled.
    prompts.files.push_back(PathIn("old.tsy"));
    prompts.answers.push_back(MessageAnswer::Cancel);
    Click("NewProject");
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"File exists! Do you want to overwrite this file?"});
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(prompts.messages[0].title, "Tessary - Beta");
    EXPECT_EQ(window->state(), WindowState::Empty);

    prompts.files.push_back(PathIn("old.tsy"));
    prompts.answers.push_back(MessageAnswer::Ok);
    Click("NewProject");
    EXPECT_EQ(window->state(), WindowState::Open);
    EXPECT_EQ(window->programState().activeFile, PathIn("old.tsy"));
    // "keep" was written without a line end, so getline reads up to the end of the file. A file
    // that had been emptied or removed would leave content empty and fail the comparison.
    std::ifstream file(PathIn("old.tsy"));
    std::string content;
    std::getline(file, content);
    EXPECT_EQ(content, "keep");
}

// Row 1 is calculated and row 2 is never stored, which gives both kinds of row to move between.
// The steps build on each other: each starts from the segment and the typed text the one before
// left behind.
TEST_F(NavigationTest, RowsFollowNewRecordPreviousAndNext) {
    StartProject();
    Ctrl(Qt::Key_S);  // New Record on a never-stored row reuses it
    EXPECT_EQ(Status(2), QStringLiteral("SN: 1"));
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: "));
    EnterSegment(Channel("10", "0.01", "2", "3", "5", "1+00", "2+00"));
    Click("NewChannel");
    EXPECT_EQ(window->segmentTable().SegmentCount(), 2);
    EXPECT_EQ(Status(2), QStringLiteral("SN: 2"));
    EXPECT_EQ(Text("ilsl"), QString());
    EXPECT_EQ(Text("side"), QStringLiteral("RT"));  // kept for the new segment
    // Row 2 has no stored result yet, so a second New Record stays on it and the count remains 2.
    Click("NewChannel");
    EXPECT_EQ(window->segmentTable().SegmentCount(), 2);

    TypeInto("q", QStringLiteral("typed, not calculated"));
    prompts.answers.push_back(MessageAnswer::Discard);  // the question on leaving it
    Click("BackBttn");
    EXPECT_EQ(Status(2), QStringLiteral("SN: 1"));
    EXPECT_EQ(Text("ilsl"), QStringLiteral("1+00"));
    // The segment was entered with "10"; reading "10.00" shows that the box was filled from the
    // stored row and not from the text once typed.
    EXPECT_EQ(Text("q"), QStringLiteral("10.00"));
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: Grass"));
    EXPECT_TRUE(HasFocus("ilsl"));

    // The word is a marker: if Previous reloaded segment 1, the stored "2+00" would replace it.
    TypeInto("iusl", QStringLiteral("stays"));
    Ctrl(Qt::Key_R);  // Previous on segment 1 shows nothing new
    EXPECT_EQ(Text("iusl"), QStringLiteral("stays"));
    EXPECT_EQ(Status(2), QStringLiteral("SN: 1"));

    // The marker in iusl is still an edit that was not calculated, so going on to segment 2 needs
    // an answer as well.
    prompts.answers.push_back(MessageAnswer::Discard);
    Ctrl(Qt::Key_T);  // Next onto the never-stored row empties everything
    EXPECT_EQ(Status(2), QStringLiteral("SN: 2"));
    EXPECT_EQ(Text("q"), QString());
    EXPECT_EQ(Text("cg"), QString());
    // Moving onto the empty row clears side too, whereas New Record had kept "RT" in it.
    EXPECT_EQ(Text("side"), QString());
    EXPECT_EQ(Text("RuffCoeV"), QStringLiteral("N: "));
    TypeInto("ilsl", QStringLiteral("stays"));
    Click("ForwardBttn");
    EXPECT_EQ(Text("ilsl"), QStringLiteral("stays"));
    EXPECT_EQ(Status(2), QStringLiteral("SN: 2"));
    // The header stays locked from the first Calculate on.
    EXPECT_FALSE(Box("pn")->isEnabled());
}

TEST_F(NavigationTest, CustomDesignShowsTheLiningAndLocksTheHeader) {
    StartProject();
    Ctrl(Qt::Key_G);
    // isHidden() reads the widget's own hidden state, so the result does not depend on whether its
    // parents are on screen.
    EXPECT_FALSE(Find<QWidget>("lining")->isHidden());
    EXPECT_FALSE(Find<QWidget>("Label12")->isHidden());
    EXPECT_EQ(Find<QGroupBox>("Frame1")->title(),
              QStringLiteral("Modified Channel Design Criteria:"));
    EXPECT_FALSE(Box("pn")->isEnabled());
    EXPECT_TRUE(HasFocus("ilsl"));
    EXPECT_TRUE(window->programState().designerMode);

    // New Record ends designer mode and hides the lining again, but the title of Frame1 keeps the
    // wording that Custom Design gave it.
    Click("NewChannel");
    EXPECT_TRUE(Find<QWidget>("lining")->isHidden());
    EXPECT_FALSE(window->programState().designerMode);
    EXPECT_EQ(Find<QGroupBox>("Frame1")->title(),
              QStringLiteral("Modified Channel Design Criteria:"));
}

TEST_F(NavigationTest, LeavingTheDescriptionCleansItAndChecksTheHeader) {
    prompts.files.push_back(PathIn("p.tsy"));
    Click("NewProject");
    TypeInto("lsl", QStringLiteral("1+00"));
    TypeInto("ProjectDesc", QStringLiteral("Ditch \"A\""));
    Press(Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(Focused(), QStringLiteral("line 2"));
    Press(Qt::Key_Return);
    // Double quotes become single ones, so "A" turns into 'A', while the line break is kept.
    EXPECT_EQ(Find<QPlainTextEdit>("ProjectDesc")->toPlainText(),
              QStringLiteral("Ditch 'A'\nline 2"));
    EXPECT_EQ(prompts.MessageTexts(),
              (std::vector<std::string>{"Field Upper Station Limit is empty!",
                                        "Field Project Number is empty!"}));
    EXPECT_TRUE(HasFocus("pn"));
}

TEST_F(NavigationTest, NewRecordOnAFullTableShowsTheMessageAndAddsNothing) {
    // A full project, the last row in use, as a load would bring it.
    SegmentTable full;
    full.ResizePreserving(SegmentTable::kMaxSegments);
    Segment last;
    // One filled field is enough for the last row to count as in use; a never-stored row could be
    // reused by New Record instead of being refused.
    last.ilsl = "99+00";
    full.StoreRow(SegmentTable::kMaxSegments - 1, last);
    const std::string file = PathIn("full.tsy");
    {
        Project header;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before LoadFile reads it. Binary mode keeps the line ends as WriteProjectFile
        // gave them.
        std::ofstream(file, std::ios::binary) << WriteProjectFile(header, full, "1/2/2026");
    }
    prompts.files.push_back(file);
    Click("LoadFile");
    // Without a full table after the load, New Record would simply add a row and the checks below
    // would say nothing about the limit.
    ASSERT_EQ(window->segmentTable().SegmentCount(), SegmentTable::kMaxSegments);
    Click("NewChannel");
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{std::string(SegmentTable::kTableFullMessage)});
    EXPECT_EQ(window->segmentTable().SegmentCount(), SegmentTable::kMaxSegments);
    EXPECT_EQ(Status(2), QStringLiteral("SN: 1"));
}

// With Options > Continue Stations, kept between runs, New Record starts the
// new segment where the one before it ends, selected so that typing replaces it.
TEST_F(NavigationTest, ContinueStationsStartsANewSegmentWhereTheLastOneEnds) {
    StartProject();
    EnterSegment(Channel("10", "0.01", "2", "3", "5", "10+00", "12+50"));
    Click("NewChannel");
    EXPECT_EQ(Text("ilsl"), QString());  // off unless chosen
    QAction* option = Find<QAction>("continueStationsCmd");
    EXPECT_FALSE(option->isChecked());
    option->trigger();
    // Segment 2 is still unstored, so this New Record reuses it and now fills its start with
    // "12+50", the end of segment 1.
    Click("NewChannel");
    EXPECT_EQ(Text("ilsl"), QStringLiteral("12+50"));
    EXPECT_TRUE(HasFocus("ilsl"));
    // The keys are sent without clearing the box first: were the text not selected, they would be
    // added to "12+50" instead of replacing it.
    QTest::keyClicks(Focused(), QStringLiteral("13+00"));
    EXPECT_EQ(Text("ilsl"), QStringLiteral("13+00"));

    window = MakeWindow();
    EXPECT_TRUE(Find<QAction>("continueStationsCmd")->isChecked());
}

}  // namespace
}  // namespace tessary::ui::testing
