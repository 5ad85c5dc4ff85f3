// The program's real questions: message boxes as the designer sees them and
// the one file dialog, answered by a helper once they are open.
#include "ui/support/qt_prompts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <fstream>
#include <functional>

#include "files/project_file.h"
#include "files/project_store.h"
#include "support/ui_fakes.h"
#include "support/work_aside_wait.h"
#include "ui/document/window_settings.h"
#include "ui/printing/preview_window.h"
#include "ui/printing/report_windows.h"
#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

// Runs `answer` on the modal dialog once it is open.
template <typename Dialog>
void AnswerWhenOpen(std::function<void(Dialog&)> answer) {
    // The zero timer is queued before the blocking call and fires inside the event loop that the
    // open dialog runs, so each test calls this first and the prompt second. The answer is
    // captured by copy because this function has returned long before the timer fires.
    QTimer::singleShot(0, [answer] {
        // The cast gives null when no modal widget is open, and also when the one in front is of
        // another type, such as a message box where a file dialog was expected.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

// As the designer types a name into the open dialog.
void TypeFileName(QFileDialog& dialog, const std::string& path) {
    // The edit is found by the object name it has in Qt's own file dialog, so these tests depend
    // on that dialog being shown and not the platform's native one.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(path));
}

// The platform tells a window it became active a moment after it asked.
bool WaitUntilActive(QWidget* window) {
    // Events are handled in slices of at most 20 ms until the window is active or 2 seconds have
    // passed. Without handling them here the activation could not arrive at all.
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != window && waited.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The loop also ends when time runs out, so the state is looked at once more and the caller
    // asserts on the result.
    return QApplication::activeWindow() == window;
}

using QtPromptsTest = WindowTest;

// Three boxes in turn: an empty title that falls back to the program's own, a given title with a
// warning icon, and a message with a reason. Each one is answered by clicking a button, and the
// call must return the answer belonging to that button.
TEST_F(QtPromptsTest, MessageBoxCarriesTextTitleIconAndButtons) {
    // The real prompts are asked directly here, with the fixture's window only as the parent of
    // their boxes.
    QtPrompts real;
    real.setParent(window.get());
    AnswerWhenOpen<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("Do you want to save the data?"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Tessary - Beta"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_NE(box.button(QMessageBox::Ok), nullptr);
        EXPECT_EQ(box.detailedText(), QString());
        // The click comes last in each helper: it closes the box and lets the waiting ShowMessage
        // return, after which the box must not be touched.
        box.button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(real.ShowMessage(Message{"Do you want to save the data?", "", MessageIcon::None,
                                       MessageButtons::OkCancel}),
              MessageAnswer::Cancel);

    AnswerWhenOpen<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Empty Field Error"));
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        // With MessageButtons::Ok there must be no Cancel at all, which button() reports as null.
        EXPECT_EQ(box.button(QMessageBox::Cancel), nullptr);
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(real.ShowMessage(Message{"Field Discharge (cfs) is empty!", "Empty Field Error",
                                       MessageIcon::Warning, MessageButtons::Ok}),
              MessageAnswer::Ok);

    // The reason stands under the unchanged message, shown on request.
    AnswerWhenOpen<QMessageBox>([](QMessageBox& box) {
        // The fifth member of Message goes to the box's detailed text and leaves the main text as
        // it was; the first box above, given no reason, has an empty one.
        EXPECT_EQ(box.text(), QStringLiteral("No file save performed."));
        EXPECT_EQ(box.detailedText(), QStringLiteral("/x/p.tsy: is write-protected"));
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(real.ShowMessage(Message{"No file save performed.", "", MessageIcon::Information,
                                       MessageButtons::Ok, "/x/p.tsy: is write-protected"}),
              MessageAnswer::Ok);
}

// The question before unsaved results are dropped: Save, Don't Save and
// Cancel, with Enter on Save and Escape on Cancel.
TEST_F(QtPromptsTest, TheSaveQuestionOffersSaveDontSaveAndCancel) {
    QtPrompts real;
    real.setParent(window.get());
    const Message question{"Do you want to save the data?", "", MessageIcon::None,
                           MessageButtons::SaveDontSaveCancel};
    // Each pair names the Qt button to press and the answer it must give. The question is asked
    // once per pair, because a box can be answered only once.
    const std::pair<QMessageBox::StandardButton, MessageAnswer> answers[] = {
        {QMessageBox::Save, MessageAnswer::Save},
        {QMessageBox::Discard, MessageAnswer::DontSave},
        {QMessageBox::Cancel, MessageAnswer::Cancel},
    };
    for (const auto& [button, answer] : answers) {
        // The init-capture gives the lambda a copy under the same name, since a structured binding
        // cannot be captured directly before C++20.
        AnswerWhenOpen<QMessageBox>([button = button](QMessageBox& box) {
            EXPECT_EQ(box.text(), QStringLiteral("Do you want to save the data?"));
            EXPECT_EQ(box.buttons().size(), 3);
            // Captions are compared whole, so a mnemonic ampersand or the platform's own wording
            // for the button would fail here.
            EXPECT_EQ(box.button(QMessageBox::Save)->text(), "Save");
            EXPECT_EQ(box.button(QMessageBox::Discard)->text(), "Don't Save");
            // Qt presses the default button on Enter and the escape button on Escape, so these two
            // checks cover the keys without sending them.
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Save));
            EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::Cancel));
            box.button(button)->click();
        });
        EXPECT_EQ(real.ShowMessage(question), answer);
    }
}

// The offer at start of work a run left unsaved: Recover on Enter, Discard
// on Escape.
TEST_F(QtPromptsTest, TheRecoveryQuestionOffersRecoverAndDiscard) {
    QtPrompts real;
    real.setParent(window.get());
    const Message question{
        "Tessary closed without saving your work. Recover the project from 3/5/2026 2:31 PM?", "",
        MessageIcon::Warning, MessageButtons::RecoverDiscard};
    // Qt has no Recover button, so Open carries that caption. Discard answers Discard here but
    // DontSave in the save question: the meaning of a Qt button depends on the set of buttons
    // asked for.
    const std::pair<QMessageBox::StandardButton, MessageAnswer> answers[] = {
        {QMessageBox::Open, MessageAnswer::Recover},
        {QMessageBox::Discard, MessageAnswer::Discard},
    };
    for (const auto& [button, answer] : answers) {
        AnswerWhenOpen<QMessageBox>([button = button](QMessageBox& box) {
            EXPECT_EQ(box.icon(), QMessageBox::Warning);
            EXPECT_EQ(box.buttons().size(), 2);
            EXPECT_EQ(box.button(QMessageBox::Open)->text(), "Recover");
            EXPECT_EQ(box.button(QMessageBox::Discard)->text(), "Discard");
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Open));
            // This question has no Cancel, so Escape has to fall to one of its two answers.
            EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::Discard));
            box.button(button)->click();
        });
        EXPECT_EQ(real.ShowMessage(question), answer);
    }
}

// The question before edits that were not calculated give way: Calculate on
// Enter, Discard, and Cancel on Escape.
TEST_F(QtPromptsTest, TheLeaveQuestionOffersCalculateDiscardAndCancel) {
    QtPrompts real;
    real.setParent(window.get());
    const Message question{"Segment 4 was changed but not calculated.", "", MessageIcon::None,
                           MessageButtons::CalculateDiscardCancel};
    // Apply is the button that carries Calculate, and it is also the default, so Enter leads to
    // the calculation and not to the loss of the edits.
    const std::pair<QMessageBox::StandardButton, MessageAnswer> answers[] = {
        {QMessageBox::Apply, MessageAnswer::Calculate},
        {QMessageBox::Discard, MessageAnswer::Discard},
        {QMessageBox::Cancel, MessageAnswer::Cancel},
    };
    for (const auto& [button, answer] : answers) {
        AnswerWhenOpen<QMessageBox>([button = button](QMessageBox& box) {
            EXPECT_EQ(box.buttons().size(), 3);
            EXPECT_EQ(box.button(QMessageBox::Apply)->text(), "Calculate");
            EXPECT_EQ(box.button(QMessageBox::Discard)->text(), "Discard");
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Apply));
            EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::Cancel));
            box.button(button)->click();
        });
        EXPECT_EQ(real.ShowMessage(question), answer);
    }
}

// A message whose list can be saved or copied: OK on Enter and Escape.
TEST_F(QtPromptsTest, AListMessageOffersSaveListAndCopyBesideOk) {
    QtPrompts real;
    real.setParent(window.get());
    const Message message{"Stored 1 of 15 rows as segment 2.", "Import Segments from CSV",
                          MessageIcon::Warning, MessageButtons::OkSaveListCopy};
    // Save and Apply are borrowed again, now for SaveList and Copy. A caller that compares with
    // MessageAnswer::Save would therefore miss the list's button.
    const std::pair<QMessageBox::StandardButton, MessageAnswer> answers[] = {
        {QMessageBox::Save, MessageAnswer::SaveList},
        {QMessageBox::Apply, MessageAnswer::Copy},
        {QMessageBox::Ok, MessageAnswer::Ok},
    };
    for (const auto& [button, answer] : answers) {
        AnswerWhenOpen<QMessageBox>([button = button](QMessageBox& box) {
            EXPECT_EQ(box.buttons().size(), 3);
            EXPECT_EQ(box.button(QMessageBox::Save)->text(), "Save List...");
            EXPECT_EQ(box.button(QMessageBox::Apply)->text(), "Copy");
            // OK is both the default and the escape button, so neither key saves or copies
            // anything by accident.
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Ok));
            EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::Ok));
            box.button(button)->click();
        });
        EXPECT_EQ(real.ShowMessage(message), answer);
    }
}

TEST_F(QtPromptsTest, FileDialogLeavesTheOverwriteQuestionToTheWindow) {
    QtPrompts real;
    real.setParent(window.get());
    // The file has to be on disk before the dialog opens, or no overwrite question could arise;
    // the stream's own block closes it in time.
    const std::string existing = PathIn("there.tsy");
    { std::ofstream(existing) << "old"; }
    AnswerWhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save file as..."));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        // Without this option, accepting an existing name would make Qt open a confirmation of its
        // own, a second modal box that nothing in this test answers.
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        TypeFileName(dialog, existing);
        // QFileDialog declares accept() protected while QDialog has it public, hence the cast. The
        // call is virtual, so Qt's file dialog still runs its own checks on the typed name.
        static_cast<QDialog&>(dialog).accept();  // as the dialog's own Save or Open
    });
    EXPECT_EQ(real.ChooseFile({FileDialogMode::Save, "Save file as...", "", ""}), existing);

    // Open also takes a name that does not exist: the window reports it itself.
    const std::string missing = PathIn("missing.tsy");
    // A dialog limited to existing files would warn about this name and stay open, so getting the
    // path back shows that the name passes unchecked.
    AnswerWhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        TypeFileName(dialog, missing);
        static_cast<QDialog&>(dialog).accept();  // as the dialog's own Save or Open
    });
    EXPECT_EQ(real.ChooseFile({FileDialogMode::Open, "Which file you want to load?", "", ""}),
              missing);

    // A dismissed dialog must come back as no value, distinct from an empty path.
    AnswerWhenOpen<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(real.ChooseFile({FileDialogMode::Open, "Which file you want to load?", "", "*.*"}),
              std::nullopt);
}

// A choice question: one button per choice in order, the first the default,
// and Cancel.
TEST_F(QtPromptsTest, ChoiceQuestionAnswersWithTheButtonPressed) {
    QtPrompts real;
    real.setParent(window.get());
    const ChoiceQuestion question{
        "Which design sheets do you want to export?", "", {"&Segment on Screen", "&Every Sheet"}};
    // The answer is the index into the choices: pressing "&Every Sheet" gives 1, "&Segment on
    // Screen" gives 0, and Cancel gives no value. Asking for 1 first shows that the result is not
    // merely the default button.
    for (const std::optional<std::size_t> answer :
         {std::optional<std::size_t>(1), std::optional<std::size_t>(0),
          std::optional<std::size_t>()}) {
        AnswerWhenOpen<QMessageBox>([answer, &question](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Tessary - Beta"));
            EXPECT_EQ(box.text(), QStringLiteral("Which design sheets do you want to export?"));
            const QList<QAbstractButton*> buttons = box.buttons();
            // Two choices and Cancel make three.
            ASSERT_EQ(buttons.size(), 3);
            EXPECT_EQ(box.defaultButton()->text(), QStringLiteral("&Segment on Screen"));
            if (!answer) {
                box.button(QMessageBox::Cancel)->click();
                return;
            }
            // The button is matched by its caption, ampersand included, so the test does not rely
            // on the order in which the box lists its buttons.
            for (QAbstractButton* button : buttons) {
                if (button->text() == QString::fromStdString(question.choices[*answer])) {
                    button->click();
                }
            }
        });
        EXPECT_EQ(real.AskChoice(question), answer);
    }
}

// A text question starts with its text selected, so that typing replaces it;
// Cancel answers nothing.
TEST_F(QtPromptsTest, TextQuestionAnswersWithTheTextTyped) {
    QtPrompts real;
    real.setParent(window.get());
    const TextQuestion question{"Segment number (1 to 12):", "Go to Segment", "4"};
    // The first round types "11" over the offered text; the second, with no value, dismisses the
    // dialog.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>("11"), std::optional<std::string>()}) {
        AnswerWhenOpen<QInputDialog>([answer](QInputDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Go to Segment"));
            EXPECT_EQ(dialog.labelText(), QStringLiteral("Segment number (1 to 12):"));
            // The offered text is "4" in both rounds, so the "11" typed in the first must not be
            // carried into the second.
            EXPECT_EQ(dialog.textValue(), QStringLiteral("4"));
            if (!answer) {
                dialog.reject();
                return;
            }
            dialog.setTextValue(QString::fromStdString(*answer));
            dialog.accept();
        });
        EXPECT_EQ(real.AskText(question), answer);
    }
}

// New Project clears the name: the dialog then offers none, though it opens in
// the folder of the name chosen before.
TEST_F(QtPromptsTest, ClearedNameIsNotOfferedAgainButTheFolderIs) {
    // Both dialogs are asked for through this one object, since the folder is remembered between
    // its calls.
    QtPrompts real;
    real.setParent(window.get());
    // The folder must exist for a dialog to open in it. The file itself is never written, because
    // ChooseFile only returns a name.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("jobs")));
    const std::string chosen = PathIn("jobs/first.tsy");
    AnswerWhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        TypeFileName(dialog, chosen);
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_EQ(real.ChooseFile({FileDialogMode::Save, "Save file as...", "", ""}), chosen);

    AnswerWhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The request carries an empty name, so the edit must be empty although "jobs/first.tsy"
        // was chosen just before; only its folder, "jobs", is left over.
        EXPECT_EQ(name->text(), QString());
        EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(PathIn("jobs")));
        dialog.reject();
    });
    EXPECT_EQ(real.ChooseFile(
                  {FileDialogMode::Save, "Create a new file to store your new data.", "", ""}),
              std::nullopt);
}

// The folder last used is kept in the settings: the next run's dialogs open there.
TEST_F(QtPromptsTest, TheNextRunsDialogsOpenInTheFolderLastUsed) {
    WindowSettings settings(PathIn("prompts.ini"));
    // The prompts call this with the folder to remember. It refers to the settings, which are
    // declared first and so outlive both prompt objects.
    const auto keep = [&settings](const QString& chosen) { settings.setDialogFolder(chosen); };
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("jobs")));
    {
        // The first run's prompts end with this block, so the settings are the only way for the
        // folder to reach the next ones.
        QtPrompts run;
        run.keepFolder(settings.dialogFolder(), keep);
        run.setParent(window.get());
        AnswerWhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            TypeFileName(dialog, PathIn("jobs/route.tsy"));
            static_cast<QDialog&>(dialog).accept();
        });
        ASSERT_TRUE(run.ChooseFile({FileDialogMode::Save, "Save file as...", "", "*.*"}));
    }
    QtPrompts next;
    // The folder is read from the settings again here, after the first run has stored "jobs" in
    // them.
    next.keepFolder(settings.dialogFolder(), keep);
    next.setParent(window.get());
    AnswerWhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(PathIn("jobs")));
        dialog.reject();
    });
    EXPECT_EQ(next.ChooseFile({FileDialogMode::Open, "Which file you want to load?", "", "*.*"}),
              std::nullopt);
}

// "*.*" stands for every file, also one without a dot such as the backup,
// and the dialog says so.
TEST_F(QtPromptsTest, LoadFilterLetsEveryNameThrough) {
    QtPrompts real;
    real.setParent(window.get());
    AnswerWhenOpen<QFileDialog>([](QFileDialog& dialog) {
        // The whole list is compared, so the raw pattern left in place or a second filter beside
        // it would fail.
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("All files (*)")});
        dialog.reject();
    });
    EXPECT_EQ(real.ChooseFile({FileDialogMode::Open, "Which file you want to load?", "", "*.*"}),
              std::nullopt);
}

// The question before an older project file loses what the project holds,
// in the window with its real boxes: its three buttons and Do not ask again;
// Keep the Older Format saves as before, Save as Tessary Project... goes on to
// the save dialog with the Tessary project file offered beside the older one.
TEST_F(QtPromptsTest, TheOlderFormatsQuestionInTheWindow) {
    QtPrompts real;
    // The fixture's window asks through the recording prompts. It is replaced by one built on the
    // real ones, and ended first so that two windows never share the clock, the backup file and
    // the settings.
    window.reset();
    window = std::make_unique<MainWindow>(
        WindowServices{real, clock, backupFile, PathIn("settings.ini")});
    real.setParent(window.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    WriteOlderProject("route.tsy");
    // The helper is queued before the command is triggered, because the trigger does not return
    // until the file dialog is closed.
    AnswerWhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        TypeFileName(dialog, PathIn("route.tsy"));
        static_cast<QDialog&>(dialog).accept();
    });
    Find<QAction>("loadCmd")->trigger();
    Settle();
    ASSERT_EQ(window->document().fileFormat(), ProjectFormat::Older);
    // The platform gives the keyboard back to the window once the dialog is gone.
    window->activateWindow();
    ASSERT_TRUE(WaitUntilActive(window.get()));
    // This return period is what the older format cannot hold, so it is what makes the next save
    // ask.
    TypeInto("drp", QStringLiteral("50"));
    // With the standard keys Ctrl+S saves into the project's own file without a file dialog; with
    // the classic ones saving would ask for a name first.
    Find<QAction>("standardKeysCmd")->trigger();
    Settle();

    // When no caption matches, the failure is recorded and Cancel is returned, so that the box is
    // still closed and the test does not hang in it.
    const auto button = [](QMessageBox& box, const char* caption) -> QAbstractButton* {
        for (QAbstractButton* each : box.buttons()) {
            if (each->text() == QLatin1String(caption)) {
                return each;
            }
        }
        ADD_FAILURE() << "no button " << caption;
        return box.button(QMessageBox::Cancel);
    };
    AnswerWhenOpen<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("This project holds what the older project format "
                                             "cannot keep: the return period 50."));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Tessary - Beta"));
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.buttons().size(), 3);
        EXPECT_EQ(box.defaultButton(), button(box, "Save as Tessary Project..."));
        EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::Cancel));
        ASSERT_NE(box.checkBox(), nullptr);
        EXPECT_EQ(box.checkBox()->text(), QStringLiteral("Do not ask again"));
        EXPECT_FALSE(box.checkBox()->isChecked());
        // The tick must come before the button, whose click closes the box.
        QTest::mouseClick(box.checkBox(), Qt::LeftButton);
        QTest::mouseClick(button(box, "Keep the Older Format"), Qt::LeftButton);
    });
    Ctrl(Qt::Key_S);
    // The file is read back from disk, so this checks what was written and not what the window
    // believes.
    EXPECT_EQ(LoadProject(PathIn("route.tsy"))->format, ProjectFormat::Older);
    EXPECT_FALSE(window->programState().unsavedChanges);
    // Ticking Do not ask again has to show in the menu as well, where the command is the way to
    // undo it.
    EXPECT_FALSE(Find<QAction>("askOlderFormatCmd")->isChecked());

    // Triggering the unchecked command turns the question on again. Otherwise the second Ctrl+S
    // would save silently and the helper below would find no box.
    Find<QAction>("askOlderFormatCmd")->trigger();
    Settle();
    window->activateWindow();
    ASSERT_TRUE(WaitUntilActive(window.get()));
    AnswerWhenOpen<QMessageBox>([&](QMessageBox& box) {
        QTest::mouseClick(button(box, "Save as Tessary Project..."), Qt::LeftButton);
        // The second helper is queued only after the click has answered the box. Queued together
        // with the first, it could fire while the message box was still in front and find no file
        // dialog.
        AnswerWhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                      QStringLiteral("route.tessary"));
            EXPECT_EQ(dialog.nameFilters(),
                      (QStringList{QStringLiteral("Tessary projects (*.tessary)"),
                                   QStringLiteral("All files (*)")}));
            // Nothing is typed: the offered "route.tessary" is accepted as it stands and must land
            // beside "route.tsy".
            static_cast<QDialog&>(dialog).accept();
        });
    });
    Ctrl(Qt::Key_S);
    const ProjectLoad saved = LoadProject(PathIn("route.tessary"));
    ASSERT_TRUE(saved) << saved.Failure();
    EXPECT_EQ(saved->format, ProjectFormat::Tessary);
    // The value that the older format would have lost is kept in the new file.
    EXPECT_EQ(saved->header.drp, "50");
    // The project goes on under the new name, as after any Save As.
    EXPECT_EQ(window->programState().activeFile, PathIn("route.tessary"));
    window.reset();  // before the prompts it asks through
}

// Printing from the preview asks over the preview, and the preview stays in
// front with the keyboard afterwards, also after saving a PDF.
TEST_F(QtPromptsTest, ThePreviewStaysInFrontAfterItsPrint) {
    QtPrompts real;
    real.setParent(window.get());
    test::RecordingPrintDevice device;
    // With no printer the print command asks with a message box, and its OK leads to the file
    // dialog for a PDF.
    device.hasPrinter = false;
    // The report windows receive the prompts, this object and the device by reference, so all
    // three are declared before them and are destroyed after them.
    WorkAside aside;
    ReportWindows companions(real, aside, device, window.get());
    const Project project = test::SampleProject();
    const SegmentTable table = test::TableOf(3, 3);
    companions.viewReport(project, table, "/work/route.tsy");
    // The report may still be in preparation beside the window, so the preview is fetched only
    // once that work has ended.
    test::WaitForWorkAside(aside);
    PreviewWindow* preview = companions.preview();
    ASSERT_TRUE(WaitUntilActive(preview));

    // This stays null if no box opens, and the comparison with the preview then fails.
    QWidget* askedOver = nullptr;
    AnswerWhenOpen<QMessageBox>([&](QMessageBox& box) {
        askedOver = box.parentWidget();
        box.button(QMessageBox::Ok)->click();
        AnswerWhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            TypeFileName(dialog, PathIn("route.pdf"));
            static_cast<QDialog&>(dialog).accept();
        });
    });
    // The click returns only after the box and the file dialog nested in its handling have both
    // been answered, so the job can be checked straight after it.
    QTest::mouseClick(preview->findChild<QToolButton*>(QStringLiteral("PrintFile")),
                      Qt::LeftButton);
    // Exactly one job must reach the device, carrying the path typed into the dialog.
    ASSERT_EQ(device.jobs.size(), 1U);
    EXPECT_EQ(device.jobs[0].pdfPath, PathIn("route.pdf"));
    // The parent has to be the preview and not the main window given to the prompts at the start;
    // a box over the main window could bring that one to the front.
    EXPECT_EQ(askedOver, preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(WaitUntilActive(preview));
    preview->close();
}

}  // namespace
}  // namespace tessary::ui::testing
