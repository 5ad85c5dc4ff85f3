// Save as every desktop program saves with Standard Editing Keys: into the
// project's own file without a dialog, and Save As for another name.
#include <QAction>
#include <fstream>

#include "support/window_fixture.h"

namespace tessary::ui::testing {
namespace {

class SaveTest : public WindowTest {
  protected:
    QAction* Command(const char* name) { return Find<QAction>(name); }
    bool Unsaved() const { return window->programState().unsavedChanges; }
    std::string FileBytes(const std::string& name) const { return ReadAll(PathIn(name)); }
    void StandardKeys() {
        Command("standardKeysCmd")->trigger();
        ASSERT_TRUE(Command("standardKeysCmd")->isChecked());
    }
    void ChangeDischarge(const char* q) {
        TypeInto("q", QString::fromLatin1(q));
        Click("OKCmd");
        ASSERT_TRUE(Unsaved());
    }
};

// Ctrl+S writes the file New Project named, each time without a dialog; a
// file another program wrote since is overwritten only when the designer says so.
TEST_F(SaveTest, SaveWritesTheProjectsOwnFileAndAsksOnlyWhenItChangedOnDisk) {
    StandardKeys();
    StartProject("own.tsy");
    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    Ctrl(Qt::Key_S);
    EXPECT_FALSE(Unsaved());
    EXPECT_NE(FileBytes("own.tsy").find("\"10.00\""), std::string::npos);
    ChangeDischarge("12");
    Ctrl(Qt::Key_S);
    EXPECT_FALSE(Unsaved());
    EXPECT_NE(FileBytes("own.tsy").find("\"12.00\""), std::string::npos);
    EXPECT_EQ(prompts.dialogs.size(), 1u);  // New Project's only
    EXPECT_TRUE(prompts.messages.empty());

    { std::ofstream(PathIn("own.tsy"), std::ios::binary) << "written by another program"; }
    ChangeDischarge("14");
    prompts.answers.push_back(MessageAnswer::Cancel);
    Ctrl(Qt::Key_S);
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"File exists! Do you want to overwrite this file?"});
    EXPECT_EQ(FileBytes("own.tsy"), "written by another program");
    EXPECT_TRUE(Unsaved());
    prompts.answers.push_back(MessageAnswer::Ok);
    Ctrl(Qt::Key_S);
    EXPECT_NE(FileBytes("own.tsy").find("\"14.00\""), std::string::npos);
    EXPECT_FALSE(Unsaved());
    EXPECT_EQ(prompts.dialogs.size(), 1u);

    // The close question's Save saves the same way.
    ChangeDischarge("16");
    prompts.answers.push_back(MessageAnswer::Save);
    window->close();
    Settle();
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(FileBytes("own.tsy").find("\"16.00\""), std::string::npos);
    EXPECT_EQ(prompts.messages.size(), 3u);
}

// A loaded project is saved back into its file; Save As asks for a name and
// the project goes on under it.
TEST_F(SaveTest, SaveAsAsksForANameAndTheProjectTakesIt) {
    StartProject("first.tsy");
    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    prompts.files.push_back(PathIn("first.tsy"));
    Ctrl(Qt::Key_O);
    window = MakeWindow();
    StandardKeys();
    prompts.files.push_back(PathIn("first.tsy"));
    Ctrl(Qt::Key_O);  // Load, with these keys
    ASSERT_EQ(window->programState().activeFile, PathIn("first.tsy"));
    ChangeDischarge("20");
    Ctrl(Qt::Key_S);
    EXPECT_NE(FileBytes("first.tsy").find("\"20.00\""), std::string::npos);
    const std::size_t dialogs = prompts.dialogs.size();

    ChangeDischarge("30");
    prompts.files.push_back(PathIn("second.tsy"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(prompts.dialogs.size(), dialogs + 1);
    EXPECT_EQ(prompts.dialogs.back(),
              (FileDialogRequest{FileDialogMode::Save, "Save file as...", PathIn("first.tsy"),
                                 "Tessary projects (*.tessary);;All files (*)"}));
    EXPECT_NE(FileBytes("second.tsy").find("\"30.00\""), std::string::npos);
    EXPECT_NE(FileBytes("first.tsy").find("\"20.00\""), std::string::npos);
    EXPECT_EQ(Status(1), QString::fromStdString("Active File: " + PathIn("second.tsy")));
    ChangeDischarge("40");
    Ctrl(Qt::Key_S);
    EXPECT_NE(FileBytes("second.tsy").find("\"40.00\""), std::string::npos);

    // Over a file that is there, Save As asks first.
    prompts.files.push_back(PathIn("first.tsy"));
    prompts.answers.push_back(MessageAnswer::Cancel);
    Command("saveAsCmd")->trigger();
    Settle();
    EXPECT_NE(FileBytes("first.tsy").find("\"20.00\""), std::string::npos);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// With the classic keys Save asks for the name every time, as it always has;
// Save As is there with the same key.
TEST_F(SaveTest, TheClassicKeysKeepSavesDialog) {
    StartProject("classic.tsy");
    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    prompts.files.push_back(PathIn("classic.tsy"));
    Ctrl(Qt::Key_O);
    EXPECT_FALSE(Unsaved());
    ChangeDischarge("12");
    prompts.files.push_back(PathIn("classic.tsy"));
    prompts.answers.push_back(MessageAnswer::Ok);
    Ctrl(Qt::Key_O);
    EXPECT_EQ(prompts.dialogs.size(), 3u);
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"File exists! Do you want to overwrite this file?"});
    EXPECT_EQ(Command("saveAsCmd")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
}

}  // namespace
}  // namespace tessary::ui::testing
