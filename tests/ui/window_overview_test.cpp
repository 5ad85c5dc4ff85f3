// The Project Overview dock, the segment list's quantities, the quantity
// assumptions and the quantities exports of the File menu.
#include <sys/stat.h>

#include <QAbstractProxyModel>
#include <QAction>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <cmath>
#include <fstream>
#include <sstream>

#include "batch/batch_commands.h"
#include "batch/quantities_command.h"
#include "model/number_text.h"
#include "support/mixed_segment_rows.h"
#include "ui/details/segment_details_panel.h"
#include "ui/overview/along_road_view.h"
#include "ui/overview/project_overview_panel.h"
#include "ui/overview/quantity_assumptions_dialog.h"
#include "ui/segment_list/segment_list_model.h"
#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

constexpr char kHeader[] =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope,lining\r\n";

// Besides the mixed rows (grass, *Grass, a designer's riprap, concrete):
// riprap TP1, a side of its own and a start that is no station.
constexpr char kMoreRows[] =
    "27+50,30+00,MED,36.2,103.4,0.0625,4.5,4,3,2,\r\n"
    "30+00,31+00,ditch B,4.2,12.5,0.012,3,2,3,3,\r\n"
    "ramp A,33+00,RT,4.2,12.5,0.012,3,2,3,3,\r\n";

// The list's quantity columns, after the safety factor.
constexpr int kLength = 18;
constexpr int kArea = 19;
constexpr int kRiprapTons = 20;
constexpr int kConcrete = 21;

class OverviewTest : public WindowTest {
  protected:
    QAction* Command(const char* name) { return Find<QAction>(name); }
    QDockWidget* Dock() { return Find<QDockWidget>("ProjectOverviewDock"); }
    ProjectOverviewPanel* Panel() { return Find<ProjectOverviewPanel>("ProjectOverview"); }
    QTableView* List() { return Find<QTableView>("segmentList"); }
    int OverviewRows() { return Panel()->overview()->RowCount(); }

    void ShowDock() {
        if (!Command("projectOverviewCmd")->isChecked()) {
            Press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        }
        ASSERT_TRUE(Dock()->isVisible());
    }

    // The totals table's cell of a pay item ("Concrete ditch paving") in a
    // column (2 LT, 3 RT, 4 MED, 5 other, 6 total).
    QString Total(const QString& item, int column) {
        const auto* totals = Find<QTableWidget>("quantityTotals");
        for (int row = 0; row < totals->rowCount(); ++row) {
            if (totals->item(row, 0)->text() == item) {
                return totals->item(row, column)->text();
            }
        }
        return QStringLiteral("no line");
    }

    QString ListText(int row, int column) {
        return List()->model()->index(row, column).data().toString();
    }

    std::string FileBytes(const std::string& name) const {
        std::ifstream in(PathIn(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void Import(const std::string& rows) {
        std::ofstream(PathIn("segments.csv"), std::ios::binary) << kHeader << rows;
        prompts.files.push_back(PathIn("segments.csv"));
        Command("importSegmentsCmd")->trigger();
        Settle();
        // The keyboard goes back to the window once the import's progress is gone.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The mixed rows and the others, imported into a new project and saved.
    void MixedProject() {
        StartProject("route.tsy");
        Import(std::string(test::kMixedRows) + kMoreRows);
        prompts.messages.clear();
        prompts.files.push_back(PathIn("route.tsy"));
        Ctrl(Qt::Key_O);
        ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    }

    QuantityAssumptionsDialog* OpenAssumptions() {
        Press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = Find<QuantityAssumptionsDialog>("QuantityAssumptions");
        EXPECT_TRUE(dialog != nullptr && dialog->isVisible());
        return dialog;
    }

    void PressIn(QDialog* dialog, QDialogButtonBox::StandardButton which) {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
        if (!dialog->isVisible()) {
            // Closed, it is gone with the next events.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        Settle();
    }

    std::string BatchQuantities(bool totals, const QuantityAssumptions& assumptions = {}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunQuantitiesCommand({PathIn("route.tsy"), totals, assumptions}, out, err),
                  ExitCode::Ok);
        return out.str();
    }
};

TEST_F(OverviewTest, DockWaitsInTheViewMenuAndShowsNothingUntilAProjectIsOpen) {
    EXPECT_TRUE(Dock()->isHidden());
    EXPECT_TRUE(Command("projectOverviewCmd")->isEnabled());
    EXPECT_TRUE(Command("projectOverviewCmd")->isCheckable());
    EXPECT_EQ(Dock()->windowTitle(), QStringLiteral("Project Overview"));
    for (const char* name : {"exportQuantitiesCmd", "exportSummaryCmd", "quantityAssumptionsCmd"}) {
        EXPECT_FALSE(Command(name)->isEnabled()) << name;
    }
    ShowDock();
    EXPECT_FALSE(Panel()->isEnabled());
    StartProject();
    EXPECT_TRUE(Panel()->isEnabled());
    for (const char* name : {"exportQuantitiesCmd", "exportSummaryCmd", "quantityAssumptionsCmd"}) {
        EXPECT_TRUE(Command(name)->isEnabled()) << name;
    }
}

// Each command changes the document alone; the shown overview follows at
// once, a hidden one when it is shown again.
TEST_F(OverviewTest, DockFollowsCalculateNewRecordImportLoadAndNewProject) {
    ShowDock();
    StartProject("route.tsy");
    EXPECT_EQ(OverviewRows(), 1);
    EXPECT_EQ(Total(QStringLiteral("Seeding"), 6), QString());

    EnterSegment(Channel("10", "0.01", "2", "3", "5", "10+00", "11+00"));
    EXPECT_EQ(Total(QStringLiteral("Ditch length"), 3), QStringLiteral("100.00"));
    EXPECT_FALSE(Total(QStringLiteral("Seeding"), 3).isEmpty());

    Click("NewChannel");
    EXPECT_EQ(OverviewRows(), 2);

    // Into the empty row New Record made, and on.
    Import(std::string(test::kMixedRows) + kMoreRows);
    EXPECT_EQ(OverviewRows(), 1 + 7);
    EXPECT_FALSE(Total(QStringLiteral("Concrete ditch paving"), 4).isEmpty());
    EXPECT_EQ(Total(QStringLiteral("Ditch length"), 5), QStringLiteral("100.00"));
    const QString totalLength = Total(QStringLiteral("Ditch length"), 6);
    const auto* lists = Find<QTabWidget>("overviewLists");
    EXPECT_TRUE(lists->tabText(1).startsWith(QStringLiteral("Without quantities (2)")))
        << lists->tabText(1).toStdString();

    prompts.files.push_back(PathIn("route.tsy"));
    Ctrl(Qt::Key_O);
    prompts.files.push_back(PathIn("fresh.tsy"));
    Click("NewProject");
    EXPECT_EQ(OverviewRows(), 1);
    EXPECT_EQ(Total(QStringLiteral("Ditch length"), 6), QString());

    // Hidden, the dock leaves the work for when it is shown.
    Press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(Dock()->isHidden());
    prompts.files.push_back(PathIn("route.tsy"));
    Ctrl(Qt::Key_L);
    EXPECT_EQ(OverviewRows(), 1);
    ShowDock();
    EXPECT_EQ(OverviewRows(), 8);
    EXPECT_EQ(Total(QStringLiteral("Ditch length"), 6), totalLength);
}

// Kept beside the form by its object name; inside it the window's
// shortcuts come before those of its tables (Ctrl+C is Compute, not Copy).
TEST_F(OverviewTest, DockKeepsItsPlaceAndTheCommandsShortcuts) {
    ShowDock();
    window->close();
    Settle();
    window = MakeWindow();
    EXPECT_TRUE(Dock()->isVisible());
    EXPECT_TRUE(Command("projectOverviewCmd")->isChecked());
    EXPECT_EQ(window->dockWidgetArea(Dock()), Qt::RightDockWidgetArea);

    // On a screen too low for the form and the whole overview the panel
    // scrolls: the window asks for only a few lines more than the form.
    const int lines = window->fontMetrics().height();
    Press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    const int formOnly = window->minimumSizeHint().height();
    ShowDock();
    QApplication::processEvents();
    EXPECT_LE(window->minimumSizeHint().height(), formOnly + 8 * lines);
    EXPECT_GT(Panel()->minimumSizeHint().height(), 8 * lines);

    StartProject();
    FillSegment(Channel("12.5", "0.012", "2", "3", "3", "10+00", "12+50"));
    Find<QTableWidget>("quantityTotals")->setFocus();
    Ctrl(Qt::Key_C);
    EXPECT_EQ(window->segmentTable().Row(0).Type, "Grass");
    EXPECT_EQ(Total(QStringLiteral("Ditch length"), 3), QStringLiteral("250.00"));

    Press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    prompts.answers = {MessageAnswer::DontSave};
    window->close();
    Settle();
    window = MakeWindow();
    EXPECT_TRUE(Dock()->isHidden());
}

TEST_F(OverviewTest, AClickInThePictureOrADoubleClickInAListShowsTheSegment) {
    MixedProject();
    ShowDock();
    QApplication::processEvents();
    AlongRoadView* road = Panel()->alongRoad();
    const std::optional<QPoint> concrete = road->pointOfSegment(4);
    ASSERT_TRUE(concrete.has_value());
    QTest::mouseClick(road, Qt::LeftButton, {}, *concrete);
    EXPECT_EQ(window->programState().currentSN, 3);
    EXPECT_EQ(Text("ilsl"), QStringLiteral("25+00"));

    // Segment 7's start is no station: it is listed without quantities.
    auto* lists = Find<QTabWidget>("overviewLists");
    lists->setCurrentIndex(1);
    auto* without = Find<QTableView>("segmentsWithoutQuantities");
    const QModelIndex line = without->model()->index(1, 1);
    ASSERT_EQ(without->model()->index(1, 0).data().toInt(), 7);
    const QPoint at = without->visualRect(line).center();
    QTest::mouseClick(without->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(without->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(window->programState().currentSN, 6);
    EXPECT_EQ(Text("ilsl"), QStringLiteral("ramp A"));
    // Shown, not stored: nothing to save.
    EXPECT_FALSE(window->programState().unsavedChanges);
}

// Length, area, riprap and concrete under the assumptions in force; a
// change in the dialog reaches the list and the overview at once and is kept
// for the next run.
TEST_F(OverviewTest, ListShowsQuantitiesThatTheAssumptionsChange) {
    MixedProject();
    ShowDock();
    if (!Command("segmentListCmd")->isChecked()) {
        Command("segmentListCmd")->trigger();
    }
    const struct {
        const char* heading;
        int column;
    } headings[] = {{"Length (ft)", kLength},
                    {"Area (SY)", kArea},
                    {"Riprap (tons)", kRiprapTons},
                    {"Concrete (CY)", kConcrete}};
    for (const auto& h : headings) {
        EXPECT_EQ(List()->model()->headerData(h.column, Qt::Horizontal).toString(),
                  QString::fromLatin1(h.heading));
    }
    // Segment 4, concrete: 250 ft of b 4.5, z 2 and 3 up to its Dp.
    const Segment& concrete = window->segmentTable().Row(3);
    ASSERT_EQ(concrete.Type.Text(), "CONC");
    const double dp = ParseNumber(concrete.Dp.Text()).value();
    const double perimeter = 4.5 + dp * std::sqrt(5.0) + dp * std::sqrt(10.0);
    const auto shown = [](double value, int decimals) {
        return QString::fromStdString(FormatFixed(value, decimals));
    };
    EXPECT_EQ(ListText(3, kLength), QStringLiteral("250.00"));
    EXPECT_EQ(ListText(3, kArea), shown(perimeter * 250 / 9, 1));
    EXPECT_EQ(ListText(3, kRiprapTons), QString());
    EXPECT_EQ(ListText(3, kConcrete), shown(perimeter * (4.0 / 12) * 250 / 27, 1));
    // Segment 3, the designer's TP3 riprap, 0.8595 ft thick at 1.5 tons/CY.
    ASSERT_EQ(window->segmentTable().Row(2).Type.Text(), "**RRTP3");
    EXPECT_FALSE(ListText(2, kRiprapTons).isEmpty());
    EXPECT_EQ(ListText(2, kConcrete), QString());
    const double tp3Tons = ListText(2, kRiprapTons).toDouble();
    // Segment 2, *Grass, has none and says why.
    EXPECT_EQ(ListText(1, kArea), QString());
    EXPECT_FALSE(List()->model()->index(1, kArea).data(Qt::ToolTipRole).toString().isEmpty());

    // A refused value changes nothing; Cancel neither.
    QuantityAssumptionsDialog* dialog = OpenAssumptions();
    dialog->findChild<QLineEdit*>(QStringLiteral("concreteThickness"))->setText("thick");
    PressIn(dialog, QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog->isVisible());
    PressIn(dialog, QDialogButtonBox::Cancel);
    EXPECT_EQ(window->document().quantityAssumptions(), QuantityAssumptions{});

    // Concrete 6 in thick and riprap of 2 tons per cubic yard.
    dialog = OpenAssumptions();
    dialog->findChild<QLineEdit*>(QStringLiteral("concreteThickness"))->setText("6");
    dialog->findChild<QLineEdit*>(QStringLiteral("riprapTonsPerCy"))->setText("2");
    PressIn(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(ListText(3, kConcrete), shown(perimeter * 0.5 * 250 / 27, 1));
    EXPECT_NEAR(ListText(2, kRiprapTons).toDouble(), tp3Tons * 2 / 1.5, 0.1);
    EXPECT_EQ(Total(QStringLiteral("Concrete ditch paving"), 4),
              shown(perimeter * 0.5 * 250 / 27, 1));
    EXPECT_EQ(ListText(3, kArea), shown(perimeter * 250 / 9, 1));

    // The project's own: a change that leaves it unsaved and that Undo takes back.
    QuantityAssumptions expected;
    expected.concreteThicknessFt = 0.5;
    expected.riprapTonsPerCy = 2;
    EXPECT_EQ(window->document().quantityAssumptions(), expected);
    EXPECT_TRUE(window->programState().unsavedChanges);
    EXPECT_EQ(Command("undoCmd")->text(), QStringLiteral("&Undo Quantity Assumptions Change"));
    Command("undoCmd")->trigger();
    EXPECT_EQ(window->document().quantityAssumptions(), QuantityAssumptions{});
    EXPECT_EQ(ListText(3, kConcrete), shown(perimeter * (4.0 / 12) * 250 / 27, 1));
    EXPECT_FALSE(window->programState().unsavedChanges);
}

// The stone's angle of repose kept in the settings is what the overview, its
// summary and the list judge the linings under, as the details panel does.
TEST_F(OverviewTest, TheOverviewAndTheListJudgeUnderTheAngleOfReposeInForce) {
    RestartWithReposeAngle(35.0);
    MixedProject();
    ShowDock();
    const ComparisonSettings inForce{35.0};
    EXPECT_EQ(Panel()->overview()->comparison, inForce);
    // Behind the list's sorting and filters.
    const auto* shown = dynamic_cast<const QAbstractProxyModel*>(List()->model());
    ASSERT_NE(shown, nullptr);
    const auto* list = dynamic_cast<const SegmentListModel*>(shown->sourceModel());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->comparison(), inForce);
    const SegmentTable& table = window->segmentTable();
    for (int i = 0; i < table.SegmentCount(); ++i) {
        EXPECT_EQ(Panel()->overview()->judgements[static_cast<std::size_t>(i)],
                  JudgeStoredRow(table.Row(i), inForce))
            << i;
    }
}

// A changed angle of repose is followed at once by every open view: the
// overview, the list and the details panel judge the linings under it.
TEST_F(OverviewTest, EveryOpenViewFollowsAChangedAngleOfRepose) {
    MixedProject();
    ShowDock();
    for (const char* toggle : {"segmentListCmd", "segmentDetailsCmd"}) {
        if (!Command(toggle)->isChecked()) {
            Command(toggle)->trigger();
        }
    }
    const ComparisonSettings flatter{35.0};
    ASSERT_NE(Panel()->overview()->comparison, flatter);
    auto* details = Find<SegmentDetailsPanel>("segmentDetailsPanel");
    const LiningComparison before = details->details().comparison;

    ProjectSettings settings = window->document().settings();
    settings.stoneReposeDegrees = flatter.stoneReposeDegrees;
    window->document().changeSettings(settings);
    Settle();
    EXPECT_EQ(Panel()->overview()->comparison, flatter);
    const SegmentTable& table = window->segmentTable();
    for (int i = 0; i < table.SegmentCount(); ++i) {
        EXPECT_EQ(Panel()->overview()->judgements[static_cast<std::size_t>(i)],
                  JudgeStoredRow(table.Row(i), flatter))
            << i;
    }
    const auto* shown = dynamic_cast<const QAbstractProxyModel*>(List()->model());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(dynamic_cast<const SegmentListModel*>(shown->sourceModel())->comparison(), flatter);
    EXPECT_EQ(details->details().comparison,
              CompareLinings(details->details().view.fields, flatter));
    EXPECT_NE(details->details().comparison, before);
}

// View > Units > SI shows the list, the overview's totals and the details
// in SI at once, the unit in each heading; the project file stays as it was.
TEST_F(OverviewTest, TheUnitsMenuShowsEveryViewInSi) {
    MixedProject();
    ShowDock();
    for (const char* toggle : {"segmentListCmd", "segmentDetailsCmd"}) {
        if (!Command(toggle)->isChecked()) {
            Command(toggle)->trigger();
        }
    }
    window->document().moveToSegment(0);
    auto* details = Find<SegmentDetailsPanel>("segmentDetailsPanel");
    details->updateNow();
    const std::string saved = FileBytes("route.tsy");
    const Segment& concrete = window->segmentTable().Row(3);
    ASSERT_EQ(concrete.Type.Text(), "CONC");
    const double dp = ParseNumber(concrete.Dp.Text()).value();
    const double concreteCy = (4.5 + dp * std::sqrt(5.0) + dp * std::sqrt(10.0)) * 250 / 81;
    const QString usConcrete = QString::fromStdString(FormatFixed(concreteCy, 1));
    ASSERT_EQ(Total(QStringLiteral("Concrete ditch paving"), 6), usConcrete);

    // The entry of the menu itself, as the designer picks it.
    QMenu* units = nullptr;
    for (QAction* entry : Find<QMenu>("viewMenu")->actions()) {
        if (entry->menu() != nullptr && entry->text() == QStringLiteral("&Units")) {
            units = entry->menu();
        }
    }
    ASSERT_NE(units, nullptr);
    const auto pick = [units](const QString& caption) {
        for (QAction* entry : units->actions()) {
            if (entry->text() == caption) {
                entry->trigger();
            }
        }
    };
    pick(QStringLiteral("&SI"));
    EXPECT_EQ(window->settings().units(), UnitSystem::Si);

    // The list: 10+00 is 304.8 m, 250 ft 76.2 m, concrete in cubic metres.
    EXPECT_EQ(List()->model()->headerData(kLength, Qt::Horizontal).toString(),
              QStringLiteral("Length (m)"));
    EXPECT_EQ(List()->model()->headerData(kConcrete, Qt::Horizontal).toString(),
              QStringLiteral("Concrete (m\u00b3)"));
    EXPECT_EQ(ListText(0, 1), QStringLiteral("0+304.800"));
    EXPECT_EQ(ListText(3, kLength), QStringLiteral("76.200"));
    const QString siConcrete = QString::fromStdString(FormatFixed(concreteCy * 0.764554858, 2));
    EXPECT_EQ(ListText(3, kConcrete), siConcrete);
    // The overview's totals.
    EXPECT_EQ(Total(QStringLiteral("Concrete ditch paving"), 6), siConcrete);
    EXPECT_EQ(Total(QStringLiteral("Concrete ditch paving"), 1), QStringLiteral("m\u00b3"));
    EXPECT_EQ(Total(QStringLiteral("Ditch length"), 1), QStringLiteral("m"));
    // The form's results and the details of segment 1, 10+00 to 12+50, at 1.61 ft/s.
    ASSERT_EQ(window->segmentTable().Row(0).v.Text(), "1.61");
    EXPECT_EQ(Label("VelocityV")->text(), QStringLiteral("V: 0.491 m/s"));
    EXPECT_EQ(Label("segmentTitle")->text(),
              QStringLiteral("Segment 1: Sta. 0+304.800 to 0+381.000, RT"));
    const QAbstractItemModel* comparison = details->comparisonTable()->model();
    EXPECT_EQ(comparison->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Depth\n(m)"));
    const std::optional<Length>& depth = details->details().comparison.linings[0].normalDepth;
    ASSERT_TRUE(depth.has_value());
    EXPECT_EQ(comparison->index(0, 3).data().toString(),
              QString::fromStdString(FormatFixed(depth->value() * 0.3048, 3)));

    // Saved in SI, the project file is what it was.
    prompts.files.push_back(PathIn("route-si.tsy"));
    Ctrl(Qt::Key_O);
    EXPECT_EQ(FileBytes("route-si.tsy"), saved);

    pick(QStringLiteral("&U.S. Customary"));
    EXPECT_EQ(window->settings().units(), UnitSystem::UsCustomary);
    EXPECT_EQ(ListText(3, kLength), QStringLiteral("250.00"));
    EXPECT_EQ(Total(QStringLiteral("Concrete ditch paving"), 6), usConcrete);
    EXPECT_EQ(Label("segmentTitle")->text(), QStringLiteral("Segment 1: Sta. 10+00 to 12+50, RT"));
    EXPECT_EQ(Label("VelocityV")->text(), QStringLiteral("V: 1.61"));
}

// The window's export is tessary-batch quantities of the project as saved,
// byte for byte, under the assumptions in force.
TEST_F(OverviewTest, CsvExportIsTheBatchQuantitiesOfTheSavedProject) {
    MixedProject();
    prompts.choices = {0};
    prompts.files = {PathIn("route-quantities")};  // the extension is added
    Command("exportQuantitiesCmd")->trigger();
    Settle();
    ASSERT_EQ(prompts.choiceQuestions.back().choices,
              (std::vector<std::string>{"&Per Segment", "&Totals by Side"}));
    EXPECT_EQ(prompts.dialogs.back(),
              (FileDialogRequest{FileDialogMode::Save, "Export Quantities as CSV",
                                 PathIn("route-quantities.csv"), "CSV files (*.csv)"}));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(FileBytes("route-quantities.csv"), BatchQuantities(false));

    QuantityAssumptions assumptions;
    assumptions.tp1ThicknessFt = 2;
    assumptions.filterFabric = false;
    window->document().changeSettings({assumptions, kDefaultStoneReposeDegrees});
    prompts.choices = {1};
    prompts.files = {PathIn("route-quantity-totals.csv")};
    Press(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(prompts.dialogs.back().fileName, PathIn("route-quantity-totals.csv"));
    EXPECT_EQ(FileBytes("route-quantity-totals.csv"), BatchQuantities(true, assumptions));
    EXPECT_NE(BatchQuantities(true, assumptions), BatchQuantities(true));
    EXPECT_TRUE(prompts.messages.empty());

    // Cancelled at the question, then at the file dialog.
    const std::size_t dialogs = prompts.dialogs.size();
    prompts.choices = {std::nullopt, 0};
    prompts.files = {std::nullopt};
    Command("exportQuantitiesCmd")->trigger();
    Settle();
    Command("exportQuantitiesCmd")->trigger();
    Settle();
    EXPECT_EQ(prompts.dialogs.size(), dialogs + 1);
    EXPECT_TRUE(prompts.messages.empty());
}

// A named pipe of the file's name stays a pipe once "File exists!" is
// answered with OK: each export says why it wrote nothing.
TEST_F(OverviewTest, ExportsRefuseANamedPipe) {
    MixedProject();
    const std::string csv = PathIn("pipe.csv");
    const std::string pdf = PathIn("pipe.pdf");
    ASSERT_EQ(::mkfifo(csv.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(pdf.c_str(), 0600), 0);

    prompts.choices = {0};
    prompts.files = {csv};
    prompts.answers = {MessageAnswer::Ok};
    Command("exportQuantitiesCmd")->trigger();
    Settle();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, "No file save performed.");
    EXPECT_EQ(prompts.messages[1].detail, csv + ": is a named pipe, not a regular file");

    prompts.files = {pdf};
    prompts.answers = {MessageAnswer::Ok};
    Command("exportSummaryCmd")->trigger();
    Settle();
    EXPECT_EQ(prompts.messages.back(),
              (Message{"Cannot write " + pdf + ": is a named pipe, not a regular file",
                       "Tessary - Beta", MessageIcon::Warning}));
    EXPECT_TRUE(std::filesystem::is_fifo(csv));
    EXPECT_TRUE(std::filesystem::is_fifo(pdf));
}

TEST_F(OverviewTest, SummaryExportWritesItsPagesOrNothingWhenCancelled) {
    MixedProject();
    prompts.files = {PathIn("route-summary")};
    Press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(prompts.dialogs.back(),
              (FileDialogRequest{FileDialogMode::Save, "Export Quantities Summary",
                                 PathIn("route-quantities-summary.pdf"), "PDF files (*.pdf)"}));
    EXPECT_TRUE(prompts.messages.empty());
    const QString pdf = QString::fromLatin1(FileBytes("route-summary.pdf"));
    EXPECT_TRUE(pdf.startsWith(QStringLiteral("%PDF")));
    EXPECT_GE(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 2);

    // Cancelled once its progress shows: an earlier file stays as it was.
    std::ofstream(PathIn("route-summary.pdf"), std::ios::binary) << "yesterday";
    prompts.files = {PathIn("route-summary.pdf")};
    prompts.answers = {MessageAnswer::Ok};
    bool cancelled = false;
    clock.stepPerReading = 0.5;  // every page a slice of its own
    clock.onReading = [&] {
        auto* progress = window->findChild<QProgressDialog*>("summaryExportProgress");
        if (progress != nullptr && progress->isVisible() && !cancelled) {
            cancelled = true;
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        }
    };
    Command("exportSummaryCmd")->trigger();
    Settle();
    clock.onReading = nullptr;
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(FileBytes("route-summary.pdf"), "yesterday");
}

// Stations beyond any road, from a design of the CSV as a hostile hand or a
// slip gives them: the overview and its summary show the segments with their
// notes, and neither paints nor pages stations that far.
TEST_F(OverviewTest, StationsBeyondAnyRoadAreNotStationsInTheOverviewAndTheSummary) {
    std::ofstream(PathIn("far.csv"), std::ios::binary)
        << kHeader << "-1e308,1e308,RT,4.2,12.5,0.012,3,2,3,3,\r\n"
        << "-1.797e308,1.797e308,LT,4.2,12.5,0.012,3,2,3,3,\r\n"
        << "10+00,12+50,LT,4.2,12.5,0.012,3,2,3,3,\r\n";
    DesignCommand design;
    design.segmentsCsv = PathIn("far.csv");
    design.projectFile = PathIn("far.tsy");
    design.today = "1/2/2026";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunDesignCommand(design, out, err), ExitCode::Ok) << err.str();

    ShowDock();
    prompts.files.push_back(PathIn("far.tsy"));
    Ctrl(Qt::Key_L);
    ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    ASSERT_EQ(OverviewRows(), 3);
    // Painted as the screen would.
    EXPECT_FALSE(Find<AlongRoadView>("alongRoad")->grab().isNull());
    const QAbstractItemModel* notes = Find<QTableView>("segmentsWithoutQuantities")->model();
    ASSERT_EQ(notes->rowCount(), 2);
    EXPECT_EQ(notes->index(0, 1).data().toString(),
              QStringLiteral("start station \"-1e308\" is not a station; end station \"1e308\" "
                             "is not a station"));
    EXPECT_EQ(Total(QStringLiteral("Ditch length"), 2), QStringLiteral("250.00"));

    prompts.files = {PathIn("far-summary.pdf")};
    Press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(FileBytes("far-summary.pdf").starts_with("%PDF"));
}

}  // namespace
}  // namespace tessary::ui::testing
