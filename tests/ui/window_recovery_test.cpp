// Work typed from the keyboard alone is backed up by the window's timer, and
// work that a run left unsaved is offered back at the next start.
#include <fstream>
#include <regex>

#include "files/project_file.h"
#include "files/project_store.h"
#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

constexpr const char* kQuestionStart =
    "Tessary closed without saving your work. Recover the project from ";

class RecoveryTest : public WindowTest {
  protected:
    // A header and three segments typed with Enter and New Segment's
    // key, the mouse never moved.
    void TypeThreeSegments() {
        StartProject("project.tsy");
        EnterSegment(Channel("10", "0.01", "2", "3", "5", "10+00", "12+50"));
        Ctrl(Qt::Key_S);
        EnterSegment(Channel("50", "0.02", "2", "3", "5", "12+50", "15+00"));
        Ctrl(Qt::Key_S);
        EnterSegment(Channel("50", "0.1", "2", "3", "5", "15+00", "17+00"));
        ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
        ASSERT_EQ(window->segmentTable().SegmentCount(), 3);
    }

    // The window ends as a program that is killed: nothing is closed.
    void Crash() { window.reset(); }

    bool BackedUp() const { return std::filesystem::exists(backupFile); }
};

TEST_F(RecoveryTest, KeyboardWorkIsBackedUpByTheTimerAtMostOnceAMinute) {
    TypeThreeSegments();
    EXPECT_FALSE(BackedUp());  // less than a minute since start-up
    clock.Advance(61);
    ASSERT_TRUE(BackedUp());
    EXPECT_NE(ReadAll(backupFile).find("\"CONC\""), std::string::npos);

    // Nothing new: no backup, however long the designer thinks.
    std::filesystem::remove(backupFile);
    clock.Advance(61);
    clock.Advance(61);
    EXPECT_FALSE(BackedUp());

    // A change, backed up at the timer's next look.
    TypeInto("q", QStringLiteral("60"));
    Ctrl(Qt::Key_C);
    ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    clock.Advance(5);
    ASSERT_TRUE(BackedUp());
    EXPECT_NE(ReadAll(backupFile).find("\"60.00\""), std::string::npos);

    // The next change waits for the minute to be over.
    TypeInto("q", QStringLiteral("70"));
    Ctrl(Qt::Key_C);
    std::filesystem::remove(backupFile);
    clock.Advance(30);
    EXPECT_FALSE(BackedUp());
    clock.Advance(35);
    ASSERT_TRUE(BackedUp());
    EXPECT_NE(ReadAll(backupFile).find("\"70.00\""), std::string::npos);

    // Saved: nothing left to back up.
    TypeInto("q", QStringLiteral("80"));
    Ctrl(Qt::Key_C);
    prompts.files.push_back(PathIn("project.tsy"));
    Ctrl(Qt::Key_O);
    ASSERT_FALSE(window->programState().unsavedChanges);
    std::filesystem::remove(backupFile);
    clock.Advance(120);
    EXPECT_FALSE(BackedUp());
    EXPECT_TRUE(prompts.messages.empty());
}

// The timer's tick during a design run writes nothing; the backup comes at the
// next tick after it.
TEST_F(RecoveryTest, NoTimerBackupWhileADesignRunHoldsTheWindow) {
    StartProject();
    FillSegment(Channel("50", "0.1", "2", "3", "5"));
    bool ticked = false;
    clock.onReading = [&] {
        if (window->state() == WindowState::Computing && !ticked) {
            ticked = true;
            clock.Advance(61);
        }
    };
    Click("OKCmd");
    clock.onReading = nullptr;
    ASSERT_TRUE(ticked);
    EXPECT_FALSE(BackedUp());
    clock.Advance(5);
    ASSERT_TRUE(BackedUp());
    EXPECT_NE(ReadAll(backupFile).find("\"CONC\""), std::string::npos);
}

TEST_F(RecoveryTest, AFailingTimerBackupSaysSoAtMostOnceAMinute) {
    { std::ofstream(PathIn("data")) << "a file where the folder should be"; }
    StartProject();
    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    for (int i = 0; i < 15; ++i) {
        clock.Advance(10);
    }
    const std::vector<std::string> failed(2, std::string(kBackupErrorMessage));
    EXPECT_EQ(prompts.MessageTexts(), failed);
}

// After a crash the next start offers the work back: unsaved, under its
// project's own name, which the next Save offers.
TEST_F(RecoveryTest, WorkLeftUnsavedByACrashIsOfferedAtTheNextStart) {
    TypeThreeSegments();
    clock.Advance(61);
    const SegmentTable typed = window->segmentTable();
    Crash();

    prompts.answers.push_back(MessageAnswer::Recover);
    window = MakeWindow();
    ASSERT_EQ(prompts.messages.size(), 1u);
    const Message& question = prompts.messages[0];
    EXPECT_EQ(question.buttons, MessageButtons::RecoverDiscard);
    EXPECT_EQ(question.icon, MessageIcon::Warning);
    EXPECT_EQ(question.title, "Tessary - Beta");
    EXPECT_TRUE(std::regex_match(question.text,
                                 std::regex(std::string(kQuestionStart) +
                                            "[0-9]{1,2}/[0-9]{1,2}/[0-9]{4} [0-9]{1,2}:[0-9]{2} "
                                            "(AM|PM)\\?")))
        << question.text;

    EXPECT_EQ(window->state(), WindowState::Open);
    EXPECT_EQ(window->segmentTable(), typed);
    EXPECT_EQ(Text("pn"), QStringLiteral("R-2291"));
    EXPECT_EQ(Text("ilsl"), QStringLiteral("10+00"));
    EXPECT_TRUE(window->programState().unsavedChanges);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->programState().activeFile, PathIn("project.tsy"));
    EXPECT_EQ(Status(1), QString::fromStdString("Active File: " + PathIn("project.tsy")));

    // Crashed again before any change: offered again.
    Crash();
    prompts.answers.push_back(MessageAnswer::Recover);
    window = MakeWindow();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(window->segmentTable(), typed);

    // Its Save offers a new project's name, as it was never written; saved,
    // nothing is offered.
    prompts.files.push_back(PathIn("project.tsy"));
    Ctrl(Qt::Key_O);
    EXPECT_EQ(prompts.dialogs.back().fileName, PathIn("R-2291.tessary"));
    EXPECT_EQ(LoadProject(PathIn("project.tsy"))->table, typed);
    Crash();
    window = MakeWindow();
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(window->state(), WindowState::Empty);
}

// The backup is a Tessary project file: the work comes back with its return
// period and its angle of repose, which an older file would lose, and goes
// on being saved in its own file's format. A backup an earlier version left
// in the older file is read too.
TEST_F(RecoveryTest, TheBackupKeepsAllTheProjectHoldsAndAnOlderOneRecoversToo) {
    LoadOlderProject("route.tsy");
    TypeInto("drp", QStringLiteral("50"));
    window->document().changeSettings({QuantityAssumptions{}, 35});
    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    clock.Advance(61);
    const ProjectLoad backup = LoadProject(backupFile);
    ASSERT_TRUE(backup) << backup.Failure();
    EXPECT_EQ(backup->format, ProjectFormat::Tessary);
    EXPECT_EQ(backup->header.drp, "50");
    EXPECT_EQ(backup->settings.stoneReposeDegrees, 35);
    const SegmentTable typed = window->segmentTable();
    Crash();

    prompts.answers.push_back(MessageAnswer::Recover);
    window = MakeWindow();
    EXPECT_EQ(window->segmentTable(), typed);
    EXPECT_EQ(Text("drp"), QStringLiteral("50"));
    EXPECT_EQ(window->document().settings().stoneReposeDegrees, 35);
    EXPECT_EQ(window->document().fileFormat(), ProjectFormat::Older);
    EXPECT_EQ(window->programState().activeFile, PathIn("route.tsy"));

    // The note and the backup of an earlier version.
    Crash();
    Project header;
    header.pn = "R-1001";
    SegmentTable older;
    older.ResetToOneEmptyRow();
    std::ofstream(backupFile, std::ios::binary) << WriteProjectFile(header, older, "1/5/2026");
    std::ofstream(backupFile.string() + ".note", std::ios::binary)
        << R"({"project": ")" << PathIn("old.tsy")
        << R"(", "work": "unsaved", "written": "2026-01-05T10:00:00"})";
    prompts.answers.push_back(MessageAnswer::Recover);
    window = MakeWindow();
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(Text("pn"), QStringLiteral("R-1001"));
    EXPECT_EQ(window->document().fileFormat(), ProjectFormat::Older);
    EXPECT_EQ(window->programState().activeFile, PathIn("old.tsy"));
}

// Discard starts as an empty window, and the backup is not offered again;
// the file stays for a Load by hand until the next backup.
TEST_F(RecoveryTest, DiscardedWorkIsNotOfferedAgain) {
    TypeThreeSegments();
    clock.Advance(61);
    Crash();
    prompts.answers.push_back(MessageAnswer::Discard);
    window = MakeWindow();
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(window->state(), WindowState::Empty);
    EXPECT_TRUE(BackedUp());
    Crash();
    window = MakeWindow();
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// Work that was saved, or dropped at the close question, is never offered.
TEST_F(RecoveryTest, WorkSavedOrClosedNormallyIsNotOffered) {
    TypeThreeSegments();
    clock.Advance(61);
    prompts.files.push_back(PathIn("saved.tsy"));
    Ctrl(Qt::Key_O);
    Crash();
    window = MakeWindow();
    EXPECT_TRUE(prompts.messages.empty());

    TypeThreeSegments();
    clock.Advance(61);
    ASSERT_TRUE(BackedUp());
    prompts.answers.push_back(MessageAnswer::DontSave);
    window->close();
    Settle();
    ASSERT_FALSE(window->isVisible());
    window = MakeWindow();
    EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Do you want to save the data?"});

    // A Load after Don't Save drops the work the backup holds.
    prompts.messages.clear();
    TypeThreeSegments();
    clock.Advance(61);
    prompts.answers.push_back(MessageAnswer::DontSave);
    prompts.files.push_back(PathIn("saved.tsy"));
    Ctrl(Qt::Key_L);
    Crash();
    window = MakeWindow();
    EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Do you want to save the data?"});
}

// Each window keeps its own backup: a second window's slot holds nothing of
// the first one's work, and offers nothing.
TEST_F(RecoveryTest, EachWindowOffersOnlyTheWorkOfItsOwnBackup) {
    TypeThreeSegments();
    clock.Advance(61);
    ASSERT_TRUE(BackedUp());
    const std::filesystem::path other = backupFile.parent_path() / "backup-2";
    {
        MainWindow second(WindowServices{prompts, clock, other, PathIn("settings.ini")});
        second.show();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(second.state(), WindowState::Empty);
    }
    Crash();
    prompts.answers.push_back(MessageAnswer::Recover);
    window = MakeWindow();
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(window->segmentTable().SegmentCount(), 3);
}

}  // namespace
}  // namespace tessary::ui::testing
