// The two project files in the window: what Load takes from each, which one
// Save writes and what it asks first, the copy in the older format, and the
// project's own quantity assumptions and angle of repose.
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QUrl>
#include <fstream>

#include "files/project_store.h"
#include "ui/details/segment_details_panel.h"
#include "ui/overview/quantity_assumptions_dialog.h"
#include "ui/overview/repose_angle_dialog.h"
#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

constexpr const char* kTessaryFilter = "Tessary projects (*.tessary);;All files (*)";

QuantityAssumptions Thicker() {
    QuantityAssumptions thicker;
    thicker.tp1ThicknessFt = 2;
    thicker.filterFabric = false;
    return thicker;
}

class ProjectFormatsTest : public WindowTest {
  protected:
    QAction* Command(const char* name) { return Find<QAction>(name); }
    ProjectDocument& Document() { return window->document(); }
    bool Unsaved() const { return window->programState().unsavedChanges; }

    // A Tessary project file of one calculated segment, designed for a
    // 50-year storm, with assumptions and an angle of its own.
    void WriteTessaryProject(const std::string& name, const LaterItems& later = {},
                             const LaterMembers& rowMembers = {}) {
        Project header;
        header.pn = "R-3307";
        header.drp = "50";
        header.lsl = "10+00";
        header.usl = "20+00";
        SegmentTable table;
        table.ResetToOneEmptyRow();
        Segment row;
        row.ilsl = "10+00";
        row.iusl = "12+50";
        row.side = "RT";
        row.da = "2.50";
        row.q = "20.00";
        row.s = "0.0500";
        row.b = "5";
        row.z1 = "2";
        row.z2 = "2";
        row.ei = "4.0";
        row.cg = "Trapezoidal";
        row.Type = "RRTP3";
        row.SN = 0;
        row.laterMembers = rowMembers;
        table.StoreRow(0, row);
        const ProjectSettings settings{Thicker(), 35};
        const ProjectFileBytes bytes =
            WriteProject(ProjectFormat::Tessary, ProjectParts{header, table, settings, {}, later},
                         EntryDateText("3/5/2026"));
        std::ofstream(PathIn(name), std::ios::binary) << bytes.bytes;
    }

    void Load(const std::string& name) {
        prompts.files.push_back(PathIn(name));
        Command("loadCmd")->trigger();
        Settle();
    }

    void OpenRecent(const std::string& name) {
        for (QAction* entry : Find<QMenu>("recentMenu")->actions()) {
            if (entry->text().endsWith(QString::fromStdString(PathIn(name)))) {
                entry->trigger();
                Settle();
                return;
            }
        }
        ADD_FAILURE() << name << " is not a recent project";
    }

    void Drop(const std::string& name) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(PathIn(name)))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        Settle();
    }

    void StandardKeys() {
        Command("standardKeysCmd")->trigger();
        Settle();
        ASSERT_TRUE(Command("standardKeysCmd")->isChecked());
    }

    // A window whose settings give new projects these defaults.
    void RestartWithDefaults(double reposeDegrees, double tp1ThicknessFt) {
        window.reset();
        QSettings settings(QString::fromStdString(PathIn("settings.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("comparison/stoneReposeDegrees"), reposeDegrees);
        settings.setValue(QStringLiteral("quantityAssumptions/tp1ThicknessFt"),
                          QString::number(tp1ThicknessFt));
        settings.sync();
        window = MakeWindow();
    }

    template <typename Dialog>
    Dialog* OpenDialog(const char* command, const char* name) {
        Command(command)->trigger();
        Settle();
        auto* dialog = Find<Dialog>(name);
        EXPECT_TRUE(dialog != nullptr && dialog->isVisible());
        return dialog;
    }

    static void PressIn(QDialog* dialog, QDialogButtonBox::StandardButton which) {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
        if (!dialog->isVisible()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void SetReposeAngle(const char* degrees, bool useAsDefault = false) {
        auto* dialog = OpenDialog<ReposeAngleDialog>("reposeAngleCmd", "ReposeAngle");
        dialog->findChild<QLineEdit*>(QStringLiteral("reposeAngle"))->setText(degrees);
        dialog->findChild<QCheckBox*>(QStringLiteral("useAsDefault"))->setChecked(useAsDefault);
        PressIn(dialog, QDialogButtonBox::Ok);
    }

    // The return period and the assumptions, which the older file cannot keep.
    void HoldMoreThanTheOlderFileKeeps() {
        Command("editHeaderCmd")->trigger();  // Calculate has locked it
        Settle();
        TypeInto("drp", QStringLiteral("50"));
        Document().changeSettings({Thicker(), kDefaultStoneReposeDegrees});
    }

    [[nodiscard]] ProjectFormat FormatOfFile(const std::string& name) const {
        const ProjectLoad loaded = LoadProject(PathIn(name));
        EXPECT_TRUE(loaded) << loaded.Failure();
        return loaded ? loaded->format : ProjectFormat::Older;
    }
};

// Load, Open Recent and a dropped file: a Tessary project file sets the
// return period, the assumptions and the angle; an older file leaves the
// return period as it is, says so, and takes the defaults of a new project.
TEST_F(ProjectFormatsTest, LoadTakesWhatEachFileKeeps) {
    RestartWithDefaults(38, 1.5);
    WriteTessaryProject("route.tessary");
    const std::vector<std::function<void()>> loads = {
        [this] { Load("route.tessary"); },
        [this] { OpenRecent("route.tessary"); },
        [this] { Drop("route.tessary"); },
    };
    StartProject();
    for (std::size_t i = 0; i < loads.size(); ++i) {
        TypeInto("drp", QStringLiteral("10"));
        prompts.answers.push_back(MessageAnswer::DontSave);
        LoadOlderProject();
        EXPECT_EQ(Text("drp"), QStringLiteral("10"));
        EXPECT_EQ(window->statusBar()->currentMessage(),
                  QStringLiteral("An older project file does not store the design return "
                                 "period: it stays as it was, 10 years."));
        EXPECT_EQ(Document().settings().stoneReposeDegrees, 38);
        EXPECT_EQ(Document().quantityAssumptions().tp1ThicknessFt, 1.5);
        EXPECT_EQ(Document().fileFormat(), ProjectFormat::Older);
        loads[i]();
        EXPECT_EQ(Text("drp"), QStringLiteral("50")) << i;
        EXPECT_EQ(Document().settings(), (ProjectSettings{Thicker(), 35})) << i;
        EXPECT_EQ(Document().comparison().stoneReposeDegrees, 35) << i;
        EXPECT_EQ(Document().fileFormat(), ProjectFormat::Tessary) << i;
        EXPECT_EQ(window->statusBar()->currentMessage(), QString()) << i;
        EXPECT_FALSE(Unsaved()) << i;
    }
    // The older file after the Tessary one: the return period stays 50.
    LoadOlderProject();
    EXPECT_EQ(Text("drp"), QStringLiteral("50"));
    EXPECT_EQ(Document().settings().stoneReposeDegrees, 38);
}

// What a later version of the file adds to a segment stays with it through
// Calculate and Undo, and is saved again with what the file adds elsewhere.
TEST_F(ProjectFormatsTest, ALaterVersionsItemsSurviveCalculateUndoAndSave) {
    const LaterMembers rowMembers = {{"rainfall", R"({"intensity_in_per_hr":4.2})"}};
    LaterItems later;
    later.document = {{"drawings", R"(["sheet 12"])"}};
    WriteTessaryProject("route.tessary", later, rowMembers);
    ASSERT_EQ(LoadProject(PathIn("route.tessary"))->table.Row(0).laterMembers, rowMembers);
    Load("route.tessary");
    TypeInto("q", QStringLiteral("24"));
    Click("OKCmd");
    ASSERT_EQ(window->segmentTable().Row(0).q, "24.00");
    EXPECT_EQ(window->segmentTable().Row(0).laterMembers, rowMembers);
    Command("undoCmd")->trigger();
    Settle();
    Command("redoCmd")->trigger();
    Settle();
    EXPECT_EQ(window->segmentTable().Row(0).laterMembers, rowMembers);

    StandardKeys();
    Ctrl(Qt::Key_S);
    const ProjectLoad saved = LoadProject(PathIn("route.tessary"));
    ASSERT_TRUE(saved) << saved.Failure();
    EXPECT_EQ(saved->table.Row(0).q, "24.00");
    EXPECT_EQ(saved->table.Row(0).laterMembers, rowMembers);
    EXPECT_EQ(saved->later, later);
    EXPECT_TRUE(prompts.messages.empty());
}

// A Tessary project file keeps double quotes: Save says nothing of them.
TEST_F(ProjectFormatsTest, ANewProjectIsSavedAsATessaryProjectFileThatKeepsQuotes) {
    StandardKeys();
    StartProject("route.tessary");
    TypeInto("drp", QStringLiteral("50"));
    EnterSegment(Channel("10", "0.01", "2", "3", "5", "10+00\"", "12+50"));
    Ctrl(Qt::Key_S);
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    const ProjectLoad saved = LoadProject(PathIn("route.tessary"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->format, ProjectFormat::Tessary);
    EXPECT_EQ(saved->header.drp, "50");
    EXPECT_EQ(saved->table.Row(0).ilsl, "10+00\"");
}

// A project of an older file that holds what that file cannot keep: Save
// asks once; Cancel writes nothing, Keep the Older Format writes it as it
// came, Save as Tessary Project... offers a Tessary project file beside it.
TEST_F(ProjectFormatsTest, SaveAsksBeforeAnOlderFileLosesWhatTheProjectHolds) {
    const Message question{
        "This project holds what the older project format cannot keep: the return period 50, "
        "the quantity assumptions.",
        "Tessary - Beta", MessageIcon::Warning, MessageButtons::TessaryOlderCancel};
    StandardKeys();
    LoadOlderProject("route.tsy");
    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    Ctrl(Qt::Key_S);  // nothing it cannot keep: no question
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(FormatOfFile("route.tsy"), ProjectFormat::Older);

    HoldMoreThanTheOlderFileKeeps();
    const std::string before = ReadAll(PathIn("route.tsy"));
    prompts.answers.push_back(MessageAnswer::Cancel);
    Ctrl(Qt::Key_S);
    EXPECT_EQ(prompts.messages, std::vector<Message>{question});
    EXPECT_EQ(prompts.checkBoxes, std::vector<std::string>{"Do not ask again"});
    EXPECT_EQ(ReadAll(PathIn("route.tsy")), before);
    EXPECT_TRUE(Unsaved());

    prompts.answers.push_back(MessageAnswer::KeepOlderFormat);
    Ctrl(Qt::Key_S);
    EXPECT_FALSE(Unsaved());
    EXPECT_EQ(FormatOfFile("route.tsy"), ProjectFormat::Older);
    // Asked once for the project.
    TypeInto("q", QStringLiteral("12"));
    Click("OKCmd");
    Ctrl(Qt::Key_S);
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_FALSE(Unsaved());

    LoadOlderProject("route.tsy");
    HoldMoreThanTheOlderFileKeeps();
    prompts.files.push_back(std::nullopt);  // the dialog cancelled: asked again
    prompts.answers = {MessageAnswer::SaveAsTessary, MessageAnswer::SaveAsTessary};
    Ctrl(Qt::Key_S);
    prompts.files.push_back(PathIn("route.tessary"));
    Ctrl(Qt::Key_S);
    EXPECT_EQ(prompts.dialogs.back(), (FileDialogRequest{FileDialogMode::Save, "Save file as...",
                                                         PathIn("route.tessary"), kTessaryFilter}));
    EXPECT_EQ(prompts.messages.size(), 4u);
    EXPECT_EQ(FormatOfFile("route.tessary"), ProjectFormat::Tessary);
    EXPECT_EQ(Document().fileFormat(), ProjectFormat::Tessary);
    EXPECT_EQ(window->programState().activeFile, PathIn("route.tessary"));
    EXPECT_EQ(FormatOfFile("route.tsy"), ProjectFormat::Older);
    // From now on a Tessary project: saved without a question.
    Ctrl(Qt::Key_S);
    EXPECT_EQ(prompts.messages.size(), 4u);
}

// Do not ask again keeps the answer, for the next run too, until Options
// puts the question back.
TEST_F(ProjectFormatsTest, DoNotAskAgainKeepsTheAnswerUntilOptionsAsksAgain) {
    StandardKeys();
    LoadOlderProject("route.tsy");
    HoldMoreThanTheOlderFileKeeps();
    EXPECT_TRUE(Command("askOlderFormatCmd")->isChecked());
    prompts.answers.push_back(MessageAnswer::KeepOlderFormat);
    prompts.ticks.push_back(true);
    Ctrl(Qt::Key_S);
    EXPECT_FALSE(Command("askOlderFormatCmd")->isChecked());

    window = MakeWindow();
    ASSERT_TRUE(Command("standardKeysCmd")->isChecked());  // kept as well
    EXPECT_FALSE(Command("askOlderFormatCmd")->isChecked());
    LoadOlderProject("route.tsy");
    HoldMoreThanTheOlderFileKeeps();
    Ctrl(Qt::Key_S);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_FALSE(Unsaved());
    EXPECT_EQ(FormatOfFile("route.tsy"), ProjectFormat::Older);

    Command("askOlderFormatCmd")->trigger();
    Settle();
    LoadOlderProject("route.tsy");
    HoldMoreThanTheOlderFileKeeps();
    prompts.answers.push_back(MessageAnswer::Cancel);
    Ctrl(Qt::Key_S);
    EXPECT_EQ(prompts.messages.size(), 2u);
}

// File > Save a Copy in the Older Format writes an older file beside the
// project's and says what it could not keep; the project's own file, its
// format and its unsaved work stay as they were.
TEST_F(ProjectFormatsTest, ACopyInTheOlderFormatSaysWhatItCannotKeep) {
    StandardKeys();
    StartProject("route.tessary");
    TypeInto("pn", QStringLiteral("R-12\"A"));
    TypeInto("drp", QStringLiteral("50"));
    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    ASSERT_TRUE(Unsaved());

    prompts.files.push_back(PathIn("route.tsy"));
    Command("saveOlderCopyCmd")->trigger();
    Settle();
    EXPECT_EQ(prompts.dialogs.back(),
              (FileDialogRequest{FileDialogMode::Save, "Save a Copy in the Older Format",
                                 PathIn("route.tsy"), "*.*"}));
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{
                  "This project holds what the older project format cannot keep: the return "
                  "period 50.\n\nDouble quotes cannot be stored in a project file and were saved "
                  "as apostrophes in: project number."});
    const ProjectLoad copy = LoadProject(PathIn("route.tsy"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->format, ProjectFormat::Older);
    EXPECT_EQ(copy->header.pn, "R-12'A");
    EXPECT_EQ(copy->table, window->segmentTable());
    EXPECT_EQ(window->programState().activeFile, PathIn("route.tessary"));
    EXPECT_EQ(Document().fileFormat(), ProjectFormat::Tessary);
    EXPECT_TRUE(Unsaved());
    EXPECT_FALSE(std::filesystem::exists(PathIn("route.tessary")));

    Ctrl(Qt::Key_S);
    EXPECT_EQ(FormatOfFile("route.tessary"), ProjectFormat::Tessary);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// The angle of repose is the project's: the dialog's change is one that Undo
// takes back, the details follow it, and the settings keep it only as the
// default of new projects, and of older files loaded, when asked to.
TEST_F(ProjectFormatsTest, TheAngleOfReposeIsTheProjectsOwnChange) {
    StartSavedProject();
    Press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);  // the details
    FillSegment(Channel("20", "0.05", "5", "2", "4"));
    auto* details = Find<SegmentDetailsPanel>("segmentDetailsPanel");
    const auto judged = [&] {
        details->updateNow();
        return details->details().comparison;
    };
    details->updateNow();
    const SegmentFields typed = details->details().view.fields;
    ASSERT_EQ(judged(), CompareLinings(typed, ComparisonSettings{}));
    ASSERT_NE(judged(), CompareLinings(typed, ComparisonSettings{35}));

    SetReposeAngle("90");  // refused: the dialog stays
    auto* dialog = Find<ReposeAngleDialog>("ReposeAngle");
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("reposeAngleRefusal"))->isVisible());
    PressIn(dialog, QDialogButtonBox::Cancel);
    EXPECT_FALSE(Unsaved());

    SetReposeAngle("35");
    EXPECT_EQ(Document().settings().stoneReposeDegrees, 35);
    EXPECT_EQ(judged(), CompareLinings(typed, ComparisonSettings{35}));
    EXPECT_TRUE(Unsaved());
    EXPECT_EQ(Command("undoCmd")->text(), QStringLiteral("&Undo Angle of Repose Change"));
    Command("undoCmd")->trigger();
    Settle();
    EXPECT_EQ(judged(), CompareLinings(typed, ComparisonSettings{}));
    EXPECT_FALSE(Unsaved());

    // Not kept for the next project unless asked to.
    Command("redoCmd")->trigger();
    Settle();
    prompts.answers.push_back(MessageAnswer::DontSave);
    StartProject("next.tessary");
    EXPECT_EQ(Document().settings().stoneReposeDegrees, kDefaultStoneReposeDegrees);
    SetReposeAngle("36", true);
    window = MakeWindow();
    StartProject("third.tessary");
    EXPECT_EQ(Document().settings().stoneReposeDegrees, 36);
    prompts.answers.push_back(MessageAnswer::DontSave);
    LoadOlderProject();
    EXPECT_EQ(Document().settings().stoneReposeDegrees, 36);
}

// The assumptions as the angle: the project's change, kept for new projects
// on request only.
TEST_F(ProjectFormatsTest, TheAssumptionsDialogKeepsDefaultsOnlyWhenAsked) {
    const auto setConcrete = [this](const char* inches, bool useAsDefault) {
        auto* dialog =
            OpenDialog<QuantityAssumptionsDialog>("quantityAssumptionsCmd", "QuantityAssumptions");
        dialog->findChild<QLineEdit*>(QStringLiteral("concreteThickness"))->setText(inches);
        dialog->findChild<QCheckBox*>(QStringLiteral("useAsDefault"))->setChecked(useAsDefault);
        PressIn(dialog, QDialogButtonBox::Ok);
    };
    StartSavedProject();
    setConcrete("6", false);
    EXPECT_EQ(Document().quantityAssumptions().concreteThicknessFt, 0.5);
    window = MakeWindow();
    StartProject("second.tessary");
    EXPECT_EQ(Document().quantityAssumptions(), QuantityAssumptions{});
    setConcrete("5", true);
    window = MakeWindow();
    StartProject("third.tessary");
    EXPECT_EQ(Document().quantityAssumptions().concreteThicknessFt, 5.0 / 12);
}

}  // namespace
}  // namespace tessary::ui::testing
