// Save, load, the automatic backup and closing, with the faults of the old
// behaviour mended: no result is dropped by a save that did not happen, and a
// failed load leaves the open project as it was.
#include <sys/stat.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSettings>
#include <QUrl>
#include <QWindow>
#include <fstream>

#include "files/project_file.h"
#include "files/project_store.h"
#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

class FilesTest : public WindowTest {
  protected:
    // A project of three calculated segments typed with the Enter chain.
    void EnterThreeSegments() {
        StartProject("project.tsy");
        TypeInto("ProjectDesc", QStringLiteral("North ditch"));
        Press(Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(Focused(), QStringLiteral("second line"));
        EnterSegment(Channel("10", "0.01", "2", "3", "5", "10+00", "12+50"));
        Ctrl(Qt::Key_S);
        EnterSegment(Channel("50", "0.02", "2", "3", "5", "12+50", "15+00"));
        Click("NewChannel");
        SegmentFields third = Channel("50", "0.1", "2", "3", "5", "15+00", "17+00");
        third.side = "LT";
        EnterSegment(third);
        ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    }

    void SaveAs(const std::string& name) {
        prompts.files.push_back(PathIn(name));
        Ctrl(Qt::Key_O);
    }

    void Load(const std::string& name) {
        prompts.files.push_back(PathIn(name));
        Ctrl(Qt::Key_L);
    }

    QPoint FrameSurface() {
        // Just inside the frame's border, away from its controls.
        return {3, Find<QWidget>("Frame1")->height() - 3};
    }
};

TEST_F(FilesTest, ThreeSegmentsSavedAndLoadedIntoAFreshWindowComeBackFieldByField) {
    EnterThreeSegments();
    EXPECT_EQ(window->segmentTable().Row(2).Type, "CONC");
    Click("BackBttn");
    Click("BackBttn");
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: Grass"));
    Click("ForwardBttn");
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: BTGFM"));

    // A new project is a Tessary project file, offered by its project number.
    SaveAs("saved.tessary");
    ASSERT_EQ(prompts.dialogs.size(), 2u);
    EXPECT_EQ(prompts.dialogs[1],
              (FileDialogRequest{FileDialogMode::Save, "Save file as...", PathIn("R-2291.tessary"),
                                 "Tessary projects (*.tessary);;All files (*)"}));
    EXPECT_FALSE(window->programState().unsavedChanges);
    EXPECT_EQ(Status(1), QString::fromStdString("Active File: " + PathIn("saved.tessary")));
    const std::string saved = ReadAll(PathIn("saved.tessary"));
    EXPECT_NE(saved.find("\"description\": \"North ditch\\r\\nsecond line\""), std::string::npos);
    EXPECT_NE(saved.find("\"entry_date\": \"Last Entry Date: " + TodayShortDate() + "\""),
              std::string::npos);

    const SegmentTable table = window->segmentTable();
    const std::array<QString, 4> header = {Text("pn"), Text("co"), Text("lsl"), Text("usl")};
    window = MakeWindow();
    TypeInto("drp", QStringLiteral("10"));
    Load("saved.tessary");
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(window->state(), WindowState::Open);
    EXPECT_EQ(window->segmentTable(), table);
    EXPECT_EQ((std::array<QString, 4>{Text("pn"), Text("co"), Text("lsl"), Text("usl")}), header);
    EXPECT_EQ(Text("ProjectDesc"), QStringLiteral("North ditch\nsecond line"));
    EXPECT_EQ(Text("drp"), QStringLiteral("25"));  // the file keeps it
    EXPECT_EQ(Text("EntryDate"), QString::fromStdString("Last Entry Date: " + TodayShortDate()));
    EXPECT_EQ(Status(2), QStringLiteral("SN: 1"));
    EXPECT_TRUE(HasFocus("ilsl"));
    EXPECT_EQ(Text("ilsl"), QStringLiteral("10+00"));
    EXPECT_EQ(Text("da"), QStringLiteral("2.50"));
    EXPECT_EQ(Text("TypeV"), QStringLiteral("Lining Type: Grass"));
    EXPECT_TRUE(Box("pn")->isEnabled());
    Ctrl(Qt::Key_T);
    Ctrl(Qt::Key_T);
    EXPECT_EQ(Text("side"), QStringLiteral("LT"));
    EXPECT_EQ(Text("RuffCoeV"), QStringLiteral("N: 0.013"));
    EXPECT_EQ(prompts.dialogs.back(),
              (FileDialogRequest{FileDialogMode::Open, "Which file you want to load?", "", "*.*"}));
}

TEST_F(FilesTest, SaveAsksBeforeOverwritingAndReportsAFailedWrite) {
    StartProject();
    { std::ofstream(PathIn("there.tsy")) << "old"; }
    prompts.answers.push_back(MessageAnswer::Cancel);
    SaveAs("there.tsy");
    EXPECT_EQ(ReadAll(PathIn("there.tsy")), "old");
    EXPECT_EQ(window->programState().activeFile, PathIn("project.tsy"));

    prompts.messages.clear();
    SaveAs("no-such-folder/p.tsy");
    EXPECT_EQ(prompts.messages.back(),
              (Message{"No file save performed.", "Tessary - Beta", MessageIcon::Information,
                       MessageButtons::Ok,
                       PathIn("no-such-folder/p.tsy") +
                           ": creating a file in its folder failed: no such file or directory"}));
    EXPECT_EQ(window->programState().activeFile, PathIn("no-such-folder/p.tsy"));
    EXPECT_EQ(Status(1), QString::fromStdString("Active File: " + PathIn("project.tsy")));

    prompts.answers.push_back(MessageAnswer::Ok);
    SaveAs("there.tsy");
    const ProjectLoad there = LoadProject(PathIn("there.tsy"));
    ASSERT_TRUE(there);
    EXPECT_EQ(there->header.pn, "R-2291");
    // The dialog offers the project number in the folder chosen last: the
    // project was never written.
    EXPECT_EQ(prompts.dialogs.back().fileName, PathIn("no-such-folder/R-2291.tessary"));
}

// The file chosen is a named pipe: nothing takes its place, and the box says why.
TEST_F(FilesTest, SaveOverWhatIsNotARegularFileShowsWhyItFailed) {
    StartProject();
    ASSERT_EQ(::mkfifo(PathIn("pipe").c_str(), 0600), 0);
    prompts.answers.push_back(MessageAnswer::Ok);  // over the file there
    SaveAs("pipe");
    EXPECT_EQ(
        prompts.messages.back(),
        (Message{"No file save performed.", "Tessary - Beta", MessageIcon::Information,
                 MessageButtons::Ok, PathIn("pipe") + ": is a named pipe, not a regular file"}));
    EXPECT_EQ(std::filesystem::status(PathIn("pipe")).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(Status(1), QString::fromStdString("Active File: " + PathIn("project.tsy")));
}

// The project is saved, and the designer is told which fields lost characters.
TEST_F(FilesTest, SaveNamesTheFieldsWhoseCharactersBecameQuestionMarks) {
    StartProject();
    // Set, not typed: the test's key input knows only Latin keys.
    Box("pn")->setText(QString::fromUtf8("\xCE\xA9-7"));
    FillSegment(Channel("10", "0.01", "2", "3", "5"));
    Box("ilsl")->setText(QString::fromUtf8("10+00 \xE4\xB8\xAD\xE6\x96\x87"));
    Click("OKCmd");
    ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    SaveAs("saved.tsy");
    const Message warning{
        "Some characters cannot be stored in a project file and were saved as \"?\" in: "
        "project number, start station of segment 1.",
        "Tessary - Beta", MessageIcon::Warning, MessageButtons::Ok};
    EXPECT_EQ(prompts.messages, std::vector<Message>{warning});
    EXPECT_FALSE(window->programState().unsavedChanges);
    EXPECT_NE(ReadAll(PathIn("saved.tsy")).find("\"?-7\""), std::string::npos);
}

// In an older project file a double quote is saved as an apostrophe, and the
// designer is told where; with characters the code page lacks as well, one
// box says both.
TEST_F(FilesTest, SaveNamesTheFieldsWhoseDoubleQuotesBecameApostrophes) {
    LoadOlderProject();
    TypeInto("pn", QStringLiteral("R-12\"A"));
    EnterSegment(Channel("10", "0.01", "2", "3", "5", "10+00\"", "12+50"));
    ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    SaveAs("saved.tsy");
    const Message warning{
        "Double quotes cannot be stored in a project file and were saved as "
        "apostrophes in: project number, start station of segment 1.",
        "Tessary - Beta", MessageIcon::Warning, MessageButtons::Ok};
    EXPECT_EQ(prompts.messages, std::vector<Message>{warning});
    EXPECT_FALSE(window->programState().unsavedChanges);
    const ProjectLoad loaded = LoadProjectFile(PathIn("saved.tsy"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header.pn, "R-12'A");
    EXPECT_EQ(loaded->table.Row(0).ilsl, "10+00'");

    Click("NewChannel");
    EnterSegment(Channel("10", "0.01", "2", "3", "5", "12+50", "15+00"));
    Box("iusl")->setText(QString::fromUtf8("15+00 \xE4\xB8\xAD"));
    Click("OKCmd");
    prompts.messages.clear();
    prompts.answers.push_back(MessageAnswer::Ok);  // over the file there
    SaveAs("saved.tsy");
    EXPECT_EQ(prompts.MessageTexts().back(),
              "Some characters cannot be stored in a project file and were saved as \"?\" in: "
              "end station of segment 2.\n\n"
              "Double quotes cannot be stored in a project file and were saved as apostrophes in: "
              "project number, start station of segment 1.");
}

TEST_F(FilesTest, FailedLoadLeavesTheOpenProjectAsItWas) {
    EnterThreeSegments();
    const SegmentTable before = window->segmentTable();
    const QString ilsl = Text("ilsl");
    {
        std::ofstream bad(PathIn("short.tsy"), std::ios::binary);
        bad << "\"P\",\"C\",\"1\",\"2\",\"D\",3,\"Last Entry Date: 1/1/2026\"\r\n"
            << ",,,,,,,,,,,,,,,,,,\r\n";
    }
    prompts.answers.push_back(MessageAnswer::DontSave);
    Load("short.tsy");
    EXPECT_EQ(prompts.MessageTexts(),
              (std::vector<std::string>{"Do you want to save the data?",
                                        "Loading Error. Check file format."}));
    EXPECT_EQ(prompts.messages[1].icon, MessageIcon::Critical);
    EXPECT_EQ(prompts.messages[1].detail,
              PathIn("short.tsy") +
                  ": the segment count is 3, more segment records than the rest of the file holds");
    EXPECT_EQ(window->segmentTable(), before);
    EXPECT_EQ(Text("pn"), QStringLiteral("R-2291"));
    EXPECT_EQ(Text("ilsl"), ilsl);
    EXPECT_EQ(window->programState().activeFile, PathIn("project.tsy"));
    EXPECT_EQ(window->programState().currentSN, 2);
    // Load's first step has unlocked the header.
    EXPECT_TRUE(Box("pn")->isEnabled());

    prompts.messages.clear();
    prompts.answers.push_back(MessageAnswer::DontSave);
    Load("missing.tsy");
    EXPECT_EQ(prompts.messages.back(), (Message{"File does not exists!", "Tessary - Beta",
                                                MessageIcon::Critical, MessageButtons::Ok}));
    EXPECT_EQ(prompts.dialogs.back().filter, "*.*");
}

// A file holding more than its count, with a double quote typed inside a
// station: Load says what it could not read, and Save over that file asks
// first, since the file would hold less; saved once, it holds what it shows.
TEST_F(FilesTest, LoadTellsWhatItCouldNotReadAndSaveOverItAsksFirst) {
    EnterThreeSegments();
    SaveAs("project.tessary");
    std::string bytes =
        WriteProjectFile(window->document().header(), window->segmentTable(), "1/2/2026");
    bytes.replace(bytes.find(",3,"), 3, ",2,");
    bytes.replace(bytes.find("\"12+50\""), 7, "\"12\"+50\"");
    { std::ofstream(PathIn("more.tsy"), std::ios::binary) << bytes; }
    const std::string expected =
        "Not all of the file was read: the file holds 3 segment records, its count says 2: 1 was "
        "not read; segment 1, item 2: text after the closing quote was not read.";

    prompts.messages.clear();
    Load("more.tsy");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0], (Message{expected, "Tessary - Beta", MessageIcon::Warning,
                                            MessageButtons::Ok, PathIn("more.tsy")}));
    EXPECT_EQ(window->segmentTable().SegmentCount(), 2);

    // "File exists!", then the question: Cancel writes nothing.
    prompts.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
    SaveAs("more.tsy");
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[2].text,
              "This file holds more than the project loaded from it (the file holds 3 segment "
              "records, its count says 2: 1 was not read; segment 1, item 2: text after the "
              "closing quote was not read). Saving replaces it with the project as it is. Save "
              "anyway?");
    EXPECT_EQ(prompts.messages[2].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(ReadAll(PathIn("more.tsy")), bytes);

    // Another name is no loss; the loaded file, once the designer says so.
    prompts.messages.clear();
    SaveAs("elsewhere.tsy");
    EXPECT_TRUE(prompts.messages.empty());
    prompts.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    SaveAs("more.tsy");
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(ReadAll(PathIn("more.tsy")), ReadAll(PathIn("elsewhere.tsy")));
    prompts.messages.clear();
    prompts.answers = {MessageAnswer::Ok};
    SaveAs("more.tsy");
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"File exists! Do you want to overwrite this file?"});
}

TEST_F(FilesTest, NewProjectAndLoadOfferToSaveUnsavedResults) {
    EnterThreeSegments();
    // Save, then the save dialog cancelled: the command does not go on.
    prompts.answers.push_back(MessageAnswer::Save);
    prompts.files.push_back(std::nullopt);
    Ctrl(Qt::Key_N);
    EXPECT_EQ(window->segmentTable().SegmentCount(), 3);
    EXPECT_EQ(prompts.dialogs.back().title, "Save file as...");

    // Save, and saved: the new project follows.
    prompts.answers.push_back(MessageAnswer::Save);
    prompts.files.push_back(PathIn("kept.tsy"));
    prompts.files.push_back(PathIn("next.tsy"));
    Ctrl(Qt::Key_N);
    EXPECT_TRUE(std::filesystem::exists(PathIn("kept.tsy")));
    EXPECT_EQ(window->segmentTable().SegmentCount(), 1);
    EXPECT_EQ(window->programState().activeFile, PathIn("next.tsy"));
    EXPECT_TRUE(Box("pn")->isEnabled());  // New Project unlocks the header
    EXPECT_FALSE(window->programState().unsavedChanges);

    // Don't Save drops the results and goes on.
    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    prompts.answers.push_back(MessageAnswer::DontSave);
    Load("kept.tsy");
    EXPECT_EQ(window->segmentTable().SegmentCount(), 3);
    EXPECT_EQ(prompts.MessageTexts(), (std::vector<std::string>{"Do you want to save the data?",
                                                                "Do you want to save the data?",
                                                                "Do you want to save the data?"}));
    for (const Message& question : prompts.messages) {
        EXPECT_EQ(question.buttons, MessageButtons::SaveDontSaveCancel);
    }
}

// Cancel in the question stops New Project and Load before their file dialog,
// with the project, its unsaved state and its locked header as they were.
TEST_F(FilesTest, CancelInTheSaveQuestionStopsTheCommandAndChangesNothing) {
    EnterThreeSegments();
    Click("BackBttn");
    const SegmentTable before = window->segmentTable();
    for (const int key : {Qt::Key_N, Qt::Key_L}) {
        prompts.answers.push_back(MessageAnswer::Cancel);
        Ctrl(key);
        EXPECT_EQ(prompts.dialogs.size(), 1u) << "no file dialog after Cancel";
        EXPECT_EQ(window->segmentTable(), before);
        EXPECT_EQ(window->programState().activeFile, PathIn("project.tsy"));
        EXPECT_EQ(window->programState().currentSN, 1);
        EXPECT_TRUE(window->programState().unsavedChanges);
        EXPECT_EQ(Text("pn"), QStringLiteral("R-2291"));
        EXPECT_FALSE(Box("pn")->isEnabled());
        EXPECT_EQ(window->state(), WindowState::Open);
    }
    EXPECT_EQ(prompts.messages.size(), 2u);
}

// A Load whose file dialog is cancelled leaves a calculated project's header
// locked, as it leaves everything else.
TEST_F(FilesTest, ACancelledLoadDialogLeavesTheHeaderLocked) {
    EnterThreeSegments();
    SaveAs("saved.tsy");
    ASSERT_FALSE(window->programState().unsavedChanges);
    prompts.files.push_back(std::nullopt);
    Ctrl(Qt::Key_L);
    EXPECT_FALSE(Box("pn")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("Frame3")->isEnabled());
    EXPECT_EQ(window->programState().activeFile, PathIn("saved.tsy"));
    EXPECT_EQ(window->segmentTable().SegmentCount(), 3);
}

TEST_F(FilesTest, ClosingKeepsTheWindowOpenWhenTheSaveDidNotHappen) {
    EnterThreeSegments();
    prompts.answers.push_back(MessageAnswer::Save);
    prompts.files.push_back(std::nullopt);
    Click("ExitCmd");
    EXPECT_TRUE(window->isVisible());

    { std::ofstream(PathIn("there.tsy")) << "old"; }
    prompts.answers.push_back(MessageAnswer::Save);
    prompts.files.push_back(PathIn("there.tsy"));
    prompts.answers.push_back(MessageAnswer::Cancel);  // not over the file there
    Ctrl(Qt::Key_E);
    EXPECT_TRUE(window->isVisible());

    prompts.answers.push_back(MessageAnswer::Save);
    prompts.files.push_back(PathIn("closing.tsy"));
    window->close();
    Settle();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(std::filesystem::exists(PathIn("closing.tsy")));
}

// The close question: Save saves, Don't Save closes without saving, and Cancel
// keeps the window open with everything as it was.
TEST_F(FilesTest, ClosingAsksOnlyAfterAChangeAndCancelKeepsTheWindowOpen) {
    prompts.files.push_back(PathIn("project.tsy"));
    Click("NewProject");
    window->close();
    Settle();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.messages.empty());

    window = MakeWindow();
    StartProject();
    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    const SegmentTable before = window->segmentTable();
    const size_t dialogs = prompts.dialogs.size();
    prompts.answers.push_back(MessageAnswer::Cancel);
    Click("ExitCmd");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Do you want to save the data?"});
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::SaveDontSaveCancel);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(prompts.dialogs.size(), dialogs) << "no save dialog after Cancel";
    EXPECT_EQ(window->segmentTable(), before);
    EXPECT_TRUE(window->programState().unsavedChanges);
    EXPECT_EQ(window->state(), WindowState::Open);

    prompts.answers.push_back(MessageAnswer::DontSave);
    Click("ExitCmd");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(PathIn("project.tsy")));
}

TEST_F(FilesTest, BackupFollowsTheMouseOverTheFrameAtMostOnceAMinute) {
    StartProject();
    QWidget* frame = Find<QWidget>("Frame1");
    const double start = clock.now;
    MoveMouseOver(frame, FrameSurface());
    EXPECT_FALSE(std::filesystem::exists(backupFile));  // less than a minute since start-up

    clock.now = start + 61;
    MoveMouseOver(Box("q"), {5, 5});  // over a box inside the frame: no backup
    EXPECT_FALSE(std::filesystem::exists(backupFile));
    MoveMouseOver(frame, FrameSurface());
    ASSERT_TRUE(std::filesystem::exists(backupFile));
    const std::string backup = ReadAll(backupFile);
    const ProjectLoad backedUp = LoadProject(backupFile);
    ASSERT_TRUE(backedUp);
    EXPECT_EQ(backedUp->table.SegmentCount(), 1);
    EXPECT_EQ(backedUp->table.Row(0), Segment{});

    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    clock.now += 30;
    MoveMouseOver(frame, FrameSurface());
    EXPECT_EQ(ReadAll(backupFile), backup);
    clock.now += 31;
    MoveMouseOver(frame, FrameSurface());
    EXPECT_NE(ReadAll(backupFile), backup);
    // The backup is not a save: the close question still comes.
    EXPECT_TRUE(window->programState().unsavedChanges);

    // A backup and a save of the same project on the same day are the same bytes.
    SaveAs("same.tsy");
    EXPECT_EQ(ReadAll(PathIn("same.tsy")), ReadAll(backupFile));
    EXPECT_TRUE(prompts.messages.empty());
}

// The backup starts by itself while the designer may be typing: a key that
// comes while it writes is typed all the same.
TEST_F(FilesTest, KeysTypedWhileTheBackupWritesAreKept) {
    StartProject();
    clock.now += 61;
    QLineEdit* discharge = Box("q");
    discharge->setFocus();
    // Waiting in the queue when the backup starts.
    QCoreApplication::postEvent(
        discharge, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    MoveMouseOver(Find<QWidget>("Frame1"), FrameSurface());
    ASSERT_TRUE(std::filesystem::exists(backupFile));
    QCoreApplication::processEvents();
    EXPECT_EQ(discharge->text(), QStringLiteral("7"));
}

// The frame is disabled while a design run holds the window: moving over it
// then neither writes the backup nor starts the minute again.
TEST_F(FilesTest, NoBackupWhileADesignRunHoldsTheFrame) {
    StartProject();
    FillSegment(Channel("50", "0.1", "2", "3", "5"));
    QWidget* frame = Find<QWidget>("Frame1");
    const double start = clock.now;
    bool moved = false;
    clock.onReading = [&] {
        if (window->state() == WindowState::Computing && !moved) {
            moved = true;
            clock.now = start + 61;
            MoveMouseOver(frame, FrameSurface());
        }
    };
    Click("OKCmd");
    clock.onReading = nullptr;
    ASSERT_TRUE(moved);
    EXPECT_FALSE(std::filesystem::exists(backupFile));

    MoveMouseOver(frame, FrameSurface());
    ASSERT_TRUE(std::filesystem::exists(backupFile));
    EXPECT_NE(ReadAll(backupFile).find("\"CONC\""), std::string::npos);
}

TEST_F(FilesTest, FailingBackupReportsAtMostOnceAMinute) {
    { std::ofstream(PathIn("data")) << "a file where the folder should be"; }
    StartProject();
    QWidget* frame = Find<QWidget>("Frame1");
    const Message failed{"Automatic Back-up File Save failed. Save your file manually.",
                         "Tessary - Beta", MessageIcon::Information, MessageButtons::Ok,
                         backupFile.string() + ": checking the file failed: not a directory"};
    clock.now += 61;
    MoveMouseOver(frame, FrameSurface());
    MoveMouseOver(frame, FrameSurface());
    clock.now += 59;
    MoveMouseOver(frame, FrameSurface());
    EXPECT_EQ(prompts.messages, std::vector<Message>{failed});
    clock.now += 2;
    MoveMouseOver(frame, FrameSurface());
    EXPECT_EQ(prompts.messages, (std::vector<Message>{failed, failed}));
}

// The flag of unsaved work follows the project: New Project, Load and a
// successful Save clear it, and the window system shows it with the file.
TEST_F(FilesTest, NewProjectLoadAndSaveLeaveNothingUnsavedAndTheWindowShowsIt) {
    EnterThreeSegments();
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->windowHandle()->title(),
              QStringLiteral("Orvane Tessary - Version 1.0.2 BETA*"));
    EXPECT_EQ(window->windowFilePath(), QString::fromStdString(PathIn("project.tsy")));
    SaveAs("saved.tsy");
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->windowFilePath(), QString::fromStdString(PathIn("saved.tsy")));
    EXPECT_EQ(window->windowHandle()->title(),
              QStringLiteral("Orvane Tessary - Version 1.0.2 BETA"));

    EnterSegment(Channel("10", "0.01", "2", "3", "5", "17+00", "19+00"));
    prompts.answers.push_back(MessageAnswer::DontSave);
    Load("saved.tsy");
    EXPECT_FALSE(window->programState().unsavedChanges);
    EXPECT_FALSE(window->isWindowModified());

    EnterSegment(Channel("10", "0.01", "2", "3", "5", "17+00", "19+00"));
    prompts.answers.push_back(MessageAnswer::DontSave);
    prompts.files.push_back(PathIn("fresh.tsy"));
    Click("NewProject");
    EXPECT_FALSE(window->programState().unsavedChanges);
    const std::size_t asked = prompts.messages.size();
    window->close();
    Settle();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(prompts.messages.size(), asked);  // nothing to lose, nothing asked
}

// A new project's dialogs offer Tessary projects; Save offers the project's
// own name whatever a dialog showed before, also from the close question:
// by its number until it is written, then the file it was written to.
TEST_F(FilesTest, SaveOffersTheProjectsNameAndNewProjectsAreTessaryProjects) {
    const std::string tessaryFilter = "Tessary projects (*.tessary);;All files (*)";
    EnterThreeSegments();
    EXPECT_EQ(prompts.dialogs.front().filter, tessaryFilter);
    prompts.answers.push_back(MessageAnswer::DontSave);
    prompts.files.push_back(std::nullopt);
    Click("NewProject");
    EXPECT_EQ(prompts.dialogs.back().filter, tessaryFilter);
    prompts.answers.push_back(MessageAnswer::Save);
    prompts.files.push_back(std::nullopt);
    window->close();
    Settle();
    EXPECT_EQ(prompts.dialogs.back(), (FileDialogRequest{FileDialogMode::Save, "Save file as...",
                                                         PathIn("R-2291.tessary"), tessaryFilter}));
    // A name without an extension is kept as typed.
    SaveAs("R-2291");
    EXPECT_TRUE(std::filesystem::exists(PathIn("R-2291")));
    EXPECT_EQ(window->programState().activeFile, PathIn("R-2291"));
    EXPECT_EQ(LoadProject(PathIn("R-2291"))->format, ProjectFormat::Tessary);
    prompts.answers.push_back(MessageAnswer::Cancel);  // not over the file there
    SaveAs("R-2291");
    EXPECT_EQ(prompts.dialogs.back().fileName, PathIn("R-2291"));
}

// File > Open Recent: the last eight projects loaded or saved, newest first,
// kept for the next run; one that has gone is said so and taken off.
TEST_F(FilesTest, OpenRecentListsTheLastEightProjectsAndChecksEachOne) {
    EnterThreeSegments();
    for (int i = 0; i < 9; ++i) {
        SaveAs("p" + std::to_string(i) + ".tsy");
    }
    const auto entries = [this] {
        QMenu* recent = Find<QMenu>("recentMenu");
        emit recent->aboutToShow();
        QStringList names;
        for (const QAction* entry : recent->actions()) {
            names << entry->text();
        }
        return names;
    };
    QStringList names = entries();
    ASSERT_EQ(names.size(), 8);
    EXPECT_EQ(names.front(), QStringLiteral("&1 ") + QString::fromStdString(PathIn("p8.tsy")));
    EXPECT_EQ(names.back(), QStringLiteral("&8 ") + QString::fromStdString(PathIn("p1.tsy")));

    // Said at once, before any question on the work open, which stays.
    std::filesystem::remove(PathIn("p8.tsy"));
    TypeInto("q", QStringLiteral("77"));
    Click("OKCmd");
    ASSERT_TRUE(window->programState().unsavedChanges);
    prompts.messages.clear();
    Find<QMenu>("recentMenu")->actions().front()->trigger();
    Settle();
    ASSERT_EQ(prompts.MessageTexts(), std::vector<std::string>{"File does not exists!"});
    EXPECT_EQ(window->programState().activeFile, PathIn("p8.tsy"));
    EXPECT_EQ(entries().size(), 7);

    window = MakeWindow();
    names = entries();
    ASSERT_EQ(names.size(), 7);
    Find<QMenu>("recentMenu")->actions()[4]->trigger();  // p3
    Settle();
    EXPECT_EQ(window->programState().activeFile, PathIn("p3.tsy"));
    EXPECT_EQ(window->segmentTable().SegmentCount(), 3);
    EXPECT_EQ(entries().front(), QStringLiteral("&1 ") + QString::fromStdString(PathIn("p3.tsy")));

    // A list that a hand made long shows its first eight, and keeps them only.
    window.reset();
    {
        QSettings settings(QString::fromStdString(PathIn("settings.ini")), QSettings::IniFormat);
        QStringList hostile;
        for (int i = 0; i < 2003; ++i) {
            hostile << QString::fromStdString(PathIn("p" + std::to_string(i % 8) + ".tsy"));
        }
        settings.setValue(QStringLiteral("files/recentProjects"), hostile);
    }
    window = MakeWindow();
    names = entries();
    ASSERT_EQ(names.size(), 8);
    EXPECT_EQ(names.back(), QStringLiteral("&8 ") + QString::fromStdString(PathIn("p7.tsy")));
    Load("p3.tsy");
    EXPECT_EQ(entries().size(), 8);
    EXPECT_EQ(QSettings(QString::fromStdString(PathIn("settings.ini")), QSettings::IniFormat)
                  .value(QStringLiteral("files/recentProjects"))
                  .toStringList()
                  .size(),
              8);
}

// A project file dropped on the window loads, after the question on unsaved
// work; a CSV dropped on it is imported.
TEST_F(FilesTest, ADroppedProjectLoadsAndADroppedCsvIsImported) {
    EnterThreeSegments();
    SaveAs("saved.tsy");
    prompts.files.push_back(PathIn("other.tsy"));
    Click("NewProject");
    const auto drop = [this](const std::string& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        Settle();
    };
    drop(PathIn("saved.tsy"));
    EXPECT_EQ(window->programState().activeFile, PathIn("saved.tsy"));
    EXPECT_EQ(window->segmentTable().SegmentCount(), 3);

    std::ofstream(PathIn("more.CSV"), std::ios::binary)
        << "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
           "bottom_width,left_side_slope,right_side_slope,lining\r\n"
           "20+00,22+00,RT,2.5,10,0.01,5,2,3,3,\r\n";
    drop(PathIn("more.CSV"));
    EXPECT_EQ(window->segmentTable().SegmentCount(), 4);
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_TRUE(prompts.messages.back().text.starts_with("Stored 1 of 1 row"))
        << prompts.messages.back().text;
}

}  // namespace
}  // namespace tessary::ui::testing
