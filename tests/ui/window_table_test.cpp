// The project as a table: the segment list, Go to Segment, importing segments
// from a CSV and exporting the results as one.
#include <sys/stat.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <cstring>
#include <fstream>
#include <sstream>

#include "batch/batch_commands.h"
#include "engine/lining_comparison.h"
#include "files/project_file.h"
#include "model/number_text.h"
#include "quantities/segment_quantities.h"
#include "support/mixed_segment_rows.h"
#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

// The eleven columns an imported CSV carries, ended by CR LF as the data rows are. A row of one
// cell fewer or more is refused, so a row without a lining still needs its last comma. The export
// test cuts the two line-end characters off to compare this text with the start of the exported
// header.
constexpr char kHeader[] =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope,lining\r\n";

class TableTest : public WindowTest {
  protected:
    QAction* Command(const char* name) { return Find<QAction>(name); }
    QTableView* List() { return Find<QTableView>("segmentList"); }
    // Read in binary so that CR LF line ends come back as written and can be compared byte for
    // byte. A file that cannot be opened reads as an empty string.
    std::string FileBytes(const std::string& name) const {
        std::ifstream in(PathIn(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Safe to call whether or not the list is already open: the command is a toggle, so triggering
    // it while checked would hide the list again.
    void ShowList() {
        if (!Command("segmentListCmd")->isChecked()) {
            Command("segmentListCmd")->trigger();
        }
        ASSERT_TRUE(Find<QDockWidget>("SegmentListDock")->isVisible());
        // Lets pending layout events run, so that the cell rectangles the mouse helpers ask for
        // afterwards are those of the list as shown.
        QApplication::processEvents();
    }

    // The cell as displayed, after the model's formatting. A cell with no data reads as an empty
    // string.
    QString ListText(int row, int column) {
        return List()->model()->index(row, column).data().toString();
    }

    // Segments 1 to `count`, each calculated; the discharge grows with each.
    void CalculatedSegments(int count) {
        StartProject();
        for (int i = 0; i < count; ++i) {
            if (i > 0) {
                Click("NewChannel");
            }
            EnterSegment(Channel(std::to_string(10 * (i + 1)), "0.01", "2", "3", "5",
                                 std::to_string(i + 1) + "+00", std::to_string(i + 2) + "+00"));
        }
        ASSERT_EQ(window->segmentTable().SegmentCount(), count);
    }

    void DoubleClickRow(int row) {
        // The row must be scrolled into the viewport before its rectangle is taken: the click goes
        // to a point of the viewport, and the centre of a row out of view would hit nothing or
        // another widget.
        List()->scrollTo(List()->model()->index(row, 1));
        const QRect cell = List()->visualRect(List()->model()->index(row, 1));
        ASSERT_TRUE(List()->viewport()->rect().contains(cell.center())) << row;
        // As the platform tells it: a click, then the double-click.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Moving the current index chooses the row, and Return then asks for it to be shown. The list
    // has to be visible and enabled to take the focus.
    void EnterOnRow(int row) {
        List()->setFocus();
        List()->setCurrentIndex(List()->model()->index(row, 0));
        QTest::keyClick(List(), Qt::Key_Return);
    }

    std::string WriteCsv(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before its path is returned. Binary mode keeps the line ends given.
        std::ofstream(PathIn(name), std::ios::binary) << bytes;
        return PathIn(name);
    }

    void Import(const std::string& path) {
        // The path is queued before the shortcut, since the Open dialog takes its answer while the
        // key press is still being handled.
        prompts.files.push_back(path);
        Ctrl(Qt::Key_I);
    }
};

TEST_F(TableTest, CommandsWaitForAProjectAndTakeTheirMenuPlaces) {
    for (const char* name : {"importSegmentsCmd", "exportResultsCmd", "goToSegmentCmd"}) {
        EXPECT_FALSE(Command(name)->isEnabled()) << name;
    }
    // Opening the list needs no project, unlike the three commands above; until there is one the
    // view itself is disabled.
    EXPECT_TRUE(Command("segmentListCmd")->isEnabled());
    EXPECT_TRUE(Command("segmentListCmd")->isCheckable());
    EXPECT_FALSE(Find<QDockWidget>("SegmentListDock")->isVisible());
    EXPECT_FALSE(List()->isEnabled());
    StartProject();
    for (const char* name : {"importSegmentsCmd", "exportResultsCmd", "goToSegmentCmd"}) {
        EXPECT_TRUE(Command(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(List()->isEnabled());
}

TEST_F(TableTest, ListFollowsCalculateNewRecordNewProjectAndLoad) {
    StartProject();
    ShowList();
    EXPECT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(ListText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(ListText(0, 16), QString());

    EnterSegment(Channel("10", "0.01", "2", "3", "5", "1+00", "2+00"));
    // The report's columns in its order, after the segment number.
    const Segment& row = window->segmentTable().Row(0);
    const tessary::Cell Segment::*const columns[] = {
        &Segment::ilsl, &Segment::iusl, &Segment::side, &Segment::da,  &Segment::q, &Segment::s,
        &Segment::b,    &Segment::z1,   &Segment::z2,   &Segment::ei,  &Segment::n, &Segment::v,
        &Segment::Dn,   &Segment::Dp,   &Segment::D50,  &Segment::Type};
    for (int column = 1; column <= 16; ++column) {
        EXPECT_EQ(ListText(0, column), QString::fromStdString((row.*columns[column - 1]).Text()))
            << column;
    }
    EXPECT_EQ(ListText(0, 2), QStringLiteral("2+00"));
    EXPECT_EQ(ListText(0, 16), QStringLiteral("Grass"));
    EXPECT_FALSE(ListText(0, 17).isEmpty());  // the safety factor of grass

    Click("NewChannel");
    EXPECT_EQ(List()->model()->rowCount(), 2);
    EXPECT_EQ(ListText(1, 1), QString());
    EnterSegment(Channel("200", "0.1", "2", "3", "5", "2+00", "3+00"));
    EXPECT_EQ(ListText(1, 16), QStringLiteral("CONC"));
    EXPECT_EQ(ListText(1, 17), QString());  // concrete has no safety factor

    prompts.files.push_back(PathIn("saved.tsy"));
    Ctrl(Qt::Key_O);
    prompts.files.push_back(PathIn("fresh.tsy"));
    Click("NewProject");
    EXPECT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(ListText(0, 16), QString());

    prompts.files.push_back(PathIn("saved.tsy"));
    Ctrl(Qt::Key_L);
    EXPECT_EQ(List()->model()->rowCount(), 2);
    EXPECT_EQ(ListText(1, 16), QStringLiteral("CONC"));
}

// Double-click and Enter show a segment as Previous and Next do: texts typed
// and not calculated are replaced once the designer lets them go, nothing is
// stored, designer mode stays.
TEST_F(TableTest, ChoosingARowShowsItAsNavigationDoes) {
    CalculatedSegments(3);
    ShowList();
    const SegmentTable before = window->segmentTable();
    const auto bold = [this](int row) {
        return List()->model()->index(row, 0).data(Qt::FontRole).value<QFont>().bold();
    };
    EXPECT_TRUE(bold(2));
    EXPECT_EQ(List()->currentIndex().row(), 2);

    TypeInto("q", QStringLiteral("typed, not calculated"));
    prompts.answers.push_back(MessageAnswer::Discard);
    DoubleClickRow(0);
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"Segment 3 was changed but not calculated."});
    EXPECT_EQ(Status(2), QStringLiteral("SN: 1"));
    EXPECT_EQ(Text("q"), QStringLiteral("10.00"));
    EXPECT_EQ(Text("ilsl"), QStringLiteral("1+00"));
    EXPECT_TRUE(HasFocus("ilsl"));
    EXPECT_TRUE(bold(0));
    EXPECT_FALSE(bold(2));

    Click("MakeChanges");
    TypeInto("q", QStringLiteral("99"));
    prompts.answers.push_back(MessageAnswer::Discard);
    EnterOnRow(1);
    EXPECT_EQ(Status(2), QStringLiteral("SN: 2"));
    EXPECT_EQ(Text("q"), QStringLiteral("20.00"));
    EXPECT_TRUE(window->programState().designerMode);
    EXPECT_TRUE(Find<QWidget>("lining")->isVisible());
    EXPECT_EQ(List()->currentIndex().row(), 1);

    Click("BackBttn");
    EXPECT_TRUE(bold(0));
    EXPECT_EQ(window->segmentTable(), before);
}

TEST_F(TableTest, GoToSegmentShowsTheNumberAskedOrSaysWhyNot) {
    CalculatedSegments(3);
    struct Case {
        std::optional<std::string> answer;
        const char* status;  // the segment shown after
        std::string message;
    };
    const Case cases[] = {
        {"2", "SN: 2", ""},
        {" 1 ", "SN: 1", ""},
        {"3", "SN: 3", ""},
        {"4", "SN: 3", "There is no segment 4: the segments of this project are numbered 1 to 3."},
        {"0", "SN: 3", "There is no segment 0: the segments of this project are numbered 1 to 3."},
        {"2.5", "SN: 3", "\"2.5\" is not a segment number: type a whole number from 1 to 3."},
        {"two", "SN: 3", "\"two\" is not a segment number: type a whole number from 1 to 3."},
        {std::nullopt, "SN: 3", ""},
    };
    for (const Case& c : cases) {
        while (Status(2) != QStringLiteral("SN: 3")) {
            Click("ForwardBttn");
        }
        TypeInto("q", QStringLiteral("typed"));
        prompts.messages.clear();
        prompts.texts.push_back(c.answer);
        // A segment shown replaces what was typed, once the designer lets it
        // go; a refused number leaves it without a question.
        const bool shown = c.message.empty() && c.answer;
        if (shown) {
            prompts.answers.push_back(MessageAnswer::Discard);
        }
        Ctrl(Qt::Key_J);
        ASSERT_EQ(prompts.textQuestions.size(), 1u);
        EXPECT_EQ(prompts.textQuestions[0],
                  (TextQuestion{"Segment number (1 to 3):", "Go to Segment", "3"}));
        prompts.textQuestions.clear();
        EXPECT_EQ(Status(2), QString::fromLatin1(c.status)) << c.answer.value_or("cancelled");
        if (shown) {
            EXPECT_EQ(prompts.MessageTexts(),
                      std::vector<std::string>{"Segment 3 was changed but not calculated."});
        } else if (c.message.empty()) {
            EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
        } else {
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].text, c.message);
            EXPECT_EQ(prompts.messages[0].title, "Go to Segment");
        }
        EXPECT_EQ(Text("q") == QStringLiteral("typed"), !shown) << c.answer.value_or("cancelled");
    }
}

// Rows are appended after the last calculated segment, each stored exactly as
// tessary-batch design stores it; the rows left out are told with their reason.
TEST_F(TableTest, ImportAppendsRowsDesignedAsDesignDoesAndTellsTheRowsLeftOut) {
    CalculatedSegments(1);
    Click("NewChannel");  // an empty row, reused by the import
    TypeInto("q", QStringLiteral("typed"));
    const std::string csv = WriteCsv("segments.csv", std::string(kHeader) + test::kMixedRows);
    ShowList();
    Import(csv);

    ASSERT_EQ(prompts.dialogs.size(), 2u);
    EXPECT_EQ(prompts.dialogs[1],
              (FileDialogRequest{FileDialogMode::Open, "Import Segments from CSV", "",
                                 "CSV files (*.csv)"}));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, "Import Segments from CSV");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(prompts.messages[0].text,
              "Stored 4 of 7 rows as segments 2 to 5.\n\n"
              "3 rows were left out:\n"
              "row 2: Field Discharge (cfs) is empty!\n"
              "row 5: RIP RAP TP3 IS UNSTABLE FOR INPUT CONDITION. TRY A RIP RAP TP1 LINING!\n"
              "row 6: Computation failed: Input values were too small. Grass is assumed.\n\n"
              "Notes on stored rows:\n"
              "row 3: Computation failed: Input values were too small or incomputable. Grass is "
              "assumed.");

    // The same rows as tessary-batch design stores them, one segment further on.
    DesignCommand design;
    design.segmentsCsv = csv;
    design.projectFile = PathIn("design.tsy");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunDesignCommand(design, out, err), ExitCode::RowsLeftOut);
    const ProjectLoad designed = LoadProjectFile(PathIn("design.tsy"));
    ASSERT_TRUE(designed);
    const SegmentTable& table = window->segmentTable();
    ASSERT_EQ(table.SegmentCount(), 5);
    for (int i = 0; i < 4; ++i) {
        Segment expected = designed->table.Row(i);
        expected.SN = i + 1;
        EXPECT_EQ(table.Row(i + 1), expected) << i;
        EXPECT_EQ(table.Row(i + 1).SN, expected.SN) << i;
    }
    EXPECT_EQ(table.Row(3).Type, "**RRTP3");
    EXPECT_FALSE(table.Row(5).ilsl.IsSet());  // the spare row

    EXPECT_TRUE(window->programState().unsavedChanges);
    // The first imported segment is shown, as navigation shows it.
    EXPECT_EQ(Status(2), QStringLiteral("SN: 2"));
    EXPECT_EQ(Text("ilsl"), QStringLiteral("10+00"));
    EXPECT_EQ(Text("q"), QStringLiteral("12.50"));
    EXPECT_EQ(List()->model()->rowCount(), 5);
    EXPECT_EQ(ListText(3, 16), QStringLiteral("**RRTP3"));
    EXPECT_EQ(List()->currentIndex().row(), 1);
}

// A number cell that is not a number leaves its row out, as design does.
TEST_F(TableTest, ImportLeavesOutARowWhoseNumberIsNotANumber) {
    CalculatedSegments(1);
    Import(WriteCsv("comma.csv", std::string(kHeader) +
                                     "1+00,2+00,RT,2.5,\"12,5\",0.01,5,2,3,3,\r\n"
                                     "2+00,3+00,RT,2.5,10,0.01,5,2,3,3,\r\n"));
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"Stored 1 of 2 rows as segment 2.\n\n"
                                       "1 row was left out:\n"
                                       "row 1: Discharge (cfs) is not a number: \"12,5\"."});
    ASSERT_EQ(window->segmentTable().SegmentCount(), 2);
    EXPECT_EQ(window->segmentTable().Row(1).ilsl, "2+00");
}

// The box names ten rows of a longer list; Save List... writes the whole list
// as a CSV and Copy puts the whole text on the clipboard, the box coming back
// after each until OK.
TEST_F(TableTest, ALongListOfRowsLeftOutNamesTheFirstAndCountsTheRest) {
    CalculatedSegments(1);
    std::string csv = kHeader;
    for (int i = 0; i < 14; ++i) {
        csv += "1+00,2+00,RT,2.5,,0.01,5,2,3,3,\r\n";
    }
    csv += "2+00,3+00,RT,2.5,10,0.01,5,2,3,3,\r\n";
    QApplication::clipboard()->clear();
    prompts.answers = {MessageAnswer::SaveList, MessageAnswer::Copy, MessageAnswer::Ok};
    prompts.files = {WriteCsv("many.csv", csv), PathIn("left-out")};
    Ctrl(Qt::Key_I);
    ASSERT_EQ(prompts.messages.size(), 3u);
    const std::string& text = prompts.messages[0].text;
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::OkSaveListCopy);
    EXPECT_EQ(prompts.messages[2], prompts.messages[0]);
    EXPECT_TRUE(
        text.starts_with("Stored 1 of 15 rows as segment 2.\n\n14 rows were left out:\n"
                         "row 1: "))
        << text;
    EXPECT_NE(text.find("\nrow 10: "), std::string::npos) << text;
    EXPECT_EQ(text.find("\nrow 11: "), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\nand 4 more.")) << text;

    ASSERT_EQ(prompts.dialogs.size(), 3u);
    EXPECT_EQ(prompts.dialogs[2],
              (FileDialogRequest{FileDialogMode::Save, "Save List of Rows",
                                 PathIn("project-import-rows.csv"), "CSV files (*.csv)"}));
    std::string list = "row,message\r\n";
    std::string whole = "Stored 1 of 15 rows as segment 2.\n\n14 rows were left out:";
    for (int row = 1; row <= 14; ++row) {
        list += std::to_string(row) + ",Field Discharge (cfs) is empty!\r\n";
        whole += "\nrow " + std::to_string(row) + ": Field Discharge (cfs) is empty!";
    }
    EXPECT_EQ(FileBytes("left-out.csv"), list);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), whole);
}

// A list the box names whole offers nothing more: the box is OK alone.
TEST_F(TableTest, AShortListOfRowsLeftOutIsOnlyTold) {
    CalculatedSegments(1);
    Import(WriteCsv("few.csv", std::string(kHeader) + "1+00,2+00,RT,2.5,,0.01,5,2,3,3,\r\n" +
                                   "2+00,3+00,RT,2.5,10,0.01,5,2,3,3,\r\n"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
}

// All or nothing: a CSV that cannot be read, one without rows, one larger
// than the project's room, and one of which no row holds change nothing.
TEST_F(TableTest, AnImportThatCannotBeDoneChangesNothing) {
    CalculatedSegments(2);
    // Segment 1 is put on screen because a successful import shows its first new segment; a wrong
    // move would then be seen in the status. Saving afterwards clears the unsaved mark, so that a
    // mark set by a refused import would be seen too.
    Click("BackBttn");
    prompts.files.push_back(PathIn("saved.tsy"));
    Ctrl(Qt::Key_O);
    ASSERT_FALSE(window->programState().unsavedChanges);
    const SegmentTable before = window->segmentTable();

    std::string full = kHeader;
    // One row too many. The project holds two segments, so its room is 32767 - 2 = 32765, while
    // this makes 32767 - 1 = 32766 rows. Each of them would hold by itself, so the count alone is
    // the reason to refuse.
    for (int i = 0; i < SegmentTable::kMaxSegments - 1; ++i) {
        full += "1+00,2+00,RT,2.5,10,0.01,5,2,3,3,\r\n";
    }
    struct Case {
        std::string name;
        std::string bytes;
        // The text the message must start with. Where it ends after the line number, the wording
        // of the reason is left open. An empty one marks the case in which the CSV is read well
        // but none of its rows can be stored, which has a message of its own.
        std::string message;
    };
    // In turn: a quote opened and not closed, one comma too many (ten values and two empty cells
    // make 12 fields), a header with other columns, a header alone, more rows than there is room
    // for, and a single row without a discharge.
    const Case cases[] = {
        {"bad-quote.csv", std::string(kHeader) + "1+00,\"2+00,RT\r\n",
         "The CSV cannot be read:\n" + PathIn("bad-quote.csv") + ", line 2: "},
        {"fields.csv", std::string(kHeader) + "1+00,2+00,RT,2.5,10,0.01,5,2,3,3,,\r\n",
         "The CSV cannot be read:\n" + PathIn("fields.csv") +
             ", line 2: 12 fields where the header names 11\n\nNothing was imported."},
        {"header.csv", "station,q\r\n1,2\r\n",
         "The CSV cannot be read:\n" + PathIn("header.csv") + ", line 1: "},
        {"empty.csv", kHeader, "The CSV holds no segment rows.\n\nNothing was imported."},
        {"full.csv", full,
         "The CSV holds 32766 rows; the project has room for 32765 more segments (a project "
         "holds at most 32767).\n\nNothing was imported."},
        {"none-holds.csv", std::string(kHeader) + "1+00,2+00,RT,2.5,,0.01,5,2,3,3,\r\n", ""},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        Import(WriteCsv(c.name, c.bytes));
        ASSERT_EQ(prompts.messages.size(), 1u) << c.name;
        const Message& told = prompts.messages[0];
        EXPECT_EQ(told.title, "Import Segments from CSV") << c.name;
        EXPECT_EQ(told.icon, MessageIcon::Warning) << c.name;
        if (c.message.empty()) {
            EXPECT_TRUE(
                told.text.starts_with("No row of the CSV was stored: the project is as it was.\n\n"
                                      "1 row was left out:\nrow 1: "))
                << told.text;
        } else {
            EXPECT_TRUE(told.text.starts_with(c.message)) << told.text;
            EXPECT_TRUE(told.text.ends_with("\n\nNothing was imported.")) << told.text;
        }
        // The table, the unsaved mark and the segment on screen are checked after every case, so
        // the cases can share one project: each starts from the state the one before must have
        // left alone.
        EXPECT_EQ(window->segmentTable(), before) << c.name;
        EXPECT_FALSE(window->programState().unsavedChanges) << c.name;
        EXPECT_EQ(Status(2), QStringLiteral("SN: 1")) << c.name;
    }
    // A named pipe chosen by mistake is turned away at once, not waited on.
    prompts.messages.clear();
    // Opening a pipe for reading normally waits until someone opens it for writing, which nobody
    // does here, so a plain open would hang the test. For the same reason the pipe is made by
    // mkfifo and not by WriteCsv, whose open would wait for a reader.
    ASSERT_EQ(::mkfifo(PathIn("pipe.csv").c_str(), 0600), 0);
    Import(PathIn("pipe.csv"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "The CSV cannot be read:\n" + PathIn("pipe.csv") +
                                            ": is a named pipe, not a regular file\n\n"
                                            "Nothing was imported.");
    EXPECT_EQ(window->segmentTable(), before);
    // The Open dialog cancelled.
    prompts.messages.clear();
    prompts.files.push_back(std::nullopt);
    Ctrl(Qt::Key_I);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(window->segmentTable(), before);
}

TEST_F(TableTest, ACancelledImportLeavesTheProjectAsItWas) {
    CalculatedSegments(1);
    std::string csv = kHeader;
    for (int i = 0; i < 20; ++i) {
        csv += "1+00,2+00,RT,2.5,10,0.01,5,2,3,3,\r\n";
    }
    const SegmentTable before = window->segmentTable();
    // Only has to be the same afterwards, so the test does not depend on what calculating a
    // segment makes of it.
    const bool unsaved = window->programState().unsavedChanges;
    TypeInto("q", QStringLiteral("typed"));

    bool cancelled = false;
    int shownAt = 0;
    // The import runs to its end inside the key press, so the test cannot act on the dialog from
    // outside. This hook on the test clock is its way in while the rows are being worked on.
    clock.onReading = [&] {
        auto* progress = window->findChild<QProgressDialog*>("importProgress");
        if (progress != nullptr && progress->isVisible() && !cancelled) {
            // Set before the click: handling the click may read the clock again, and the hook must
            // not press the button a second time.
            cancelled = true;
            shownAt = progress->value();
            EXPECT_EQ(progress->windowTitle(), QStringLiteral("Import Segments from CSV"));
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        }
    };
    Import(WriteCsv("long.csv", csv));
    // The hook holds references to locals of this test and must not outlive them.
    clock.onReading = nullptr;
    EXPECT_TRUE(cancelled);
    // Strictly between 0 and 20: the import was stopped after some rows had been worked on and
    // before it was done. An unchanged table therefore means that rows already designed were
    // dropped.
    EXPECT_GT(shownAt, 0);
    EXPECT_LT(shownAt, 20);
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    EXPECT_EQ(window->segmentTable(), before);
    EXPECT_EQ(window->programState().unsavedChanges, unsaved);
    EXPECT_EQ(Text("q"), QStringLiteral("typed"));
}

// The export is the results of tessary-batch for the project as saved, and an
// import followed by an export gives the CSV's cells back as they were.
TEST_F(TableTest, ExportGivesTheResultsOfTheSavedProjectAndRoundTripsAnImport) {
    StartProject("route.tsy");
    const std::string rows =
        "10+00,12+50,RT,4.20,12.50,0.0120,3.0,2,3,3,\r\n"
        "12+50,15+00,LT,9.80,28.40,0.0180,4.0,2,3,3,\r\n"
        "15+00,17+50,MED,6.10,18.00,0.0350,5.0,2,4,4,RRTP3\r\n"
        "17+50,20+00,RT,12.40,36.60,0.0092,7.0,2.5,2,4,\r\n"
        "20+00,22+50,\"R, T\",52.50,149.90,0.0769,2.0,4.5,2,3,CONC\r\n";
    Import(WriteCsv("segments.csv", kHeader + rows));
    ASSERT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"Stored 5 of 5 rows as segments 1 to 5."});
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Information);

    prompts.files.push_back(PathIn("route-results"));  // the extension is added
    prompts.messages.clear();
    Command("exportResultsCmd")->trigger();
    Settle();
    ASSERT_EQ(prompts.dialogs.back(),
              (FileDialogRequest{FileDialogMode::Save, "Export Results as CSV",
                                 PathIn("route-results.csv"), "CSV files (*.csv)"}));
    EXPECT_TRUE(prompts.messages.empty());
    const std::string exported = FileBytes("route-results.csv");

    std::istringstream lines(exported);
    std::string line;
    std::string inputs;
    std::getline(lines, line);
    EXPECT_TRUE(line.starts_with(std::string(kHeader, std::strlen(kHeader) - 2) + ",type,n,"))
        << line;
    while (std::getline(lines, line)) {
        // The input columns: the first eleven cells, one of them quoted.
        std::size_t end = 0;
        for (int cell = 0; cell < 11; ++cell) {
            bool quoted = false;
            while (end < line.size() && (quoted || line[end] != ',')) {
                quoted = line[end] == '"' ? !quoted : quoted;
                ++end;
            }
            ++end;
        }
        inputs += line.substr(0, end - 1) + "\r\n";
    }
    EXPECT_EQ(inputs, rows);

    prompts.files.push_back(PathIn("route.tsy"));
    Ctrl(Qt::Key_O);
    std::ostringstream results;
    std::ostringstream errors;
    EXPECT_EQ(RunResultsCommand(PathIn("route.tsy"), results, errors), ExitCode::Ok);
    EXPECT_EQ(exported, results.str());

    // Written over an earlier file only when the designer says so.
    for (const MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Ok}) {
        std::ofstream(PathIn("route-results.csv"), std::ios::binary) << "earlier";
        prompts.files.push_back(PathIn("route-results.csv"));
        prompts.answers.push_back(answer);
        Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(FileBytes("route-results.csv") == "earlier", answer == MessageAnswer::Cancel);
    }
}

// Delete, insert and duplicate ask nothing; the rows after them are numbered
// by their new places, as a saved file numbers them, and the segment the
// change leaves is shown.
TEST_F(TableTest, SegmentsAreDeletedInsertedAndDuplicatedAndRenumbered) {
    CalculatedSegments(3);
    const auto expectNumberedByPlace = [this] {
        const SegmentTable& table = window->segmentTable();
        for (int i = 0; i < table.SegmentCount(); ++i) {
            if (table.Row(i).SN) {
                EXPECT_EQ(*table.Row(i).SN, i) << i;
            }
        }
    };
    Click("BackBttn");  // segment 2
    Command("duplicateSegmentCmd")->trigger();
    ASSERT_EQ(window->segmentTable().SegmentCount(), 4);
    EXPECT_EQ(window->segmentTable().Row(2).ilsl, "2+00");
    EXPECT_EQ(window->segmentTable().Row(3).ilsl, "3+00");
    EXPECT_EQ(Status(2), QStringLiteral("SN: 3"));
    EXPECT_EQ(Text("ilsl"), QStringLiteral("2+00"));
    expectNumberedByPlace();

    Command("insertSegmentCmd")->trigger();
    ASSERT_EQ(window->segmentTable().SegmentCount(), 5);
    EXPECT_EQ(window->segmentTable().Row(2), Segment{});
    EXPECT_EQ(Status(2), QStringLiteral("SN: 3"));
    EXPECT_EQ(Text("ilsl"), QString());
    expectNumberedByPlace();

    Command("deleteSegmentCmd")->trigger();
    Command("deleteSegmentCmd")->trigger();
    ASSERT_EQ(window->segmentTable().SegmentCount(), 3);
    EXPECT_EQ(window->segmentTable().Row(2).ilsl, "3+00");
    EXPECT_EQ(Text("ilsl"), QStringLiteral("3+00"));
    expectNumberedByPlace();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(window->programState().unsavedChanges);

    // The file holds the rows as numbered: saved and loaded, they are the same.
    const SegmentTable table = window->segmentTable();
    prompts.files.push_back(PathIn("renumbered.tsy"));
    Ctrl(Qt::Key_O);
    prompts.files.push_back(PathIn("renumbered.tsy"));
    Ctrl(Qt::Key_L);
    EXPECT_EQ(window->segmentTable(), table);
}

// The list's Delete key and its context menu act on the row chosen, which
// comes on screen first.
TEST_F(TableTest, TheListDeletesByItsKeyAndOffersTheEditsOnARow) {
    CalculatedSegments(3);
    ShowList();
    List()->setFocus();
    List()->setCurrentIndex(List()->model()->index(0, 0));
    QTest::keyClick(List(), Qt::Key_Delete);
    ASSERT_EQ(window->segmentTable().SegmentCount(), 2);
    EXPECT_EQ(window->segmentTable().Row(0).ilsl, "2+00");
    EXPECT_EQ(Status(2), QStringLiteral("SN: 1"));

    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions()) {
            offered << action->objectName();
        }
        menu->close();
    });
    const QRect cell = List()->visualRect(List()->model()->index(1, 1));
    emit List()->customContextMenuRequested(cell.center());
    EXPECT_EQ(offered, (QStringList{QStringLiteral("insertSegmentCmd"),
                                    QStringLiteral("duplicateSegmentCmd"),
                                    QStringLiteral("deleteSegmentCmd")}));
    EXPECT_EQ(Status(2), QStringLiteral("SN: 2"));
}

// Every change of the table can be undone and done again from the Edit
// menu, whose entries name it; the segment it changed comes on screen. In a
// field with typing of its own the keys undo the typing first.
TEST_F(TableTest, EditUndoesAndRedoesEveryChangeOfTheTableAndNamesIt) {
    QAction* undo = Command("undoCmd");
    QAction* redo = Command("redoCmd");
    CalculatedSegments(2);
    std::string csv = kHeader;
    for (int i = 0; i < 12; ++i) {
        csv += std::to_string(10 + i) + "+00," + std::to_string(11 + i) +
               "+00,LT,2.5,10,0.01,5,2,3,3,\r\n";
    }
    Import(WriteCsv("twelve.csv", csv));
    ASSERT_EQ(window->segmentTable().SegmentCount(), 14);
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Import of 12 Segments"));

    // The import's progress took the keyboard; it comes back to the window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Find<QWidget>("ilsl")->setFocus();
    Ctrl(Qt::Key_Z);
    EXPECT_EQ(window->segmentTable().SegmentCount(), 2);
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Calculate Segment 2"));
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo Import of 12 Segments"));
    redo->trigger();
    EXPECT_EQ(window->segmentTable().SegmentCount(), 14);
    EXPECT_EQ(Status(2), QStringLiteral("SN: 3"));
    EXPECT_EQ(Text("ilsl"), QStringLiteral("10+00"));

    Command("deleteSegmentCmd")->trigger();
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Delete Segment 3"));
    undo->trigger();
    EXPECT_EQ(window->segmentTable().Row(2).ilsl, "10+00");
    undo->trigger();
    // Calculate's store undone: the row holds what it held before, the
    // fields what was typed.
    undo->trigger();
    EXPECT_EQ(window->segmentTable().Row(1), Segment{});
    EXPECT_EQ(Status(2), QStringLiteral("SN: 2"));
    EXPECT_EQ(Text("q"), QStringLiteral("20"));

    // Typing of the field's own goes first; the table stays.
    EXPECT_TRUE(undo->isEnabled());
    TypeInto("q", QStringLiteral("77"));
    Ctrl(Qt::Key_Z);
    EXPECT_NE(Text("q"), QStringLiteral("77"));
    EXPECT_EQ(window->segmentTable().SegmentCount(), 2);

    prompts.answers.push_back(MessageAnswer::DontSave);
    prompts.files.push_back(PathIn("fresh.tsy"));
    Click("NewProject");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo"));
}

// The list keeps what it computed per row (safety factor, quantities): a
// segment deleted or inserted in the middle, and its undoing, must leave
// every row showing its own figures, never a neighbour's.
TEST_F(TableTest, TheListsFiguresStayWithTheirRowsThroughEditsInTheMiddleAndUndo) {
    StartProject();
    const struct {
        const char* q;
        const char* s;
        const char* from;
        const char* to;
    } segments[] = {{"10", "0.01", "1+00", "2+00"},
                    {"40", "0.03", "2+00", "4+50"},
                    {"80", "0.06", "4+50", "5+25"},
                    {"20", "0.02", "5+25", "9+00"}};
    for (const auto& segment : segments) {
        if (segment.q != segments[0].q) {
            Click("NewChannel");
        }
        EnterSegment(Channel(segment.q, segment.s, "2", "3", "5", segment.from, segment.to));
    }
    ShowList();
    constexpr int kSafetyFactor = 17;
    constexpr int kLength = 18;
    constexpr int kArea = 19;
    const auto expectOwnFigures = [this](const char* step) {
        const SegmentTable& table = window->segmentTable();
        ASSERT_EQ(List()->model()->rowCount(), table.SegmentCount()) << step;
        for (int i = 0; i < table.SegmentCount(); ++i) {
            const SegmentQuantities own =
                QuantitiesOf(table.Row(i), window->document().quantityAssumptions());
            const std::optional<LiningAssessment> judged = AssessStoredRow(table.Row(i));
            const auto shown = [](std::optional<double> value, int decimals) {
                return value ? QString::fromStdString(FormatFixed(*value, decimals)) : QString();
            };
            const std::optional<LiningQuantities>& quantities = own.quantities;
            EXPECT_EQ(
                ListText(i, kLength),
                shown(quantities ? std::optional(quantities->length.value()) : std::nullopt, 2))
                << step << ", row " << i;
            EXPECT_EQ(
                ListText(i, kArea),
                shown(quantities ? std::optional(quantities->areaSy.value()) : std::nullopt, 1))
                << step << ", row " << i;
            EXPECT_EQ(ListText(i, kSafetyFactor),
                      shown(judged ? judged->safetyFactor : std::nullopt, 2))
                << step << ", row " << i;
        }
    };
    expectOwnFigures("as entered");
    EXPECT_EQ(ListText(1, kLength), QStringLiteral("250.00"));

    QAction* undo = Command("undoCmd");
    EnterOnRow(1);
    Command("deleteSegmentCmd")->trigger();
    expectOwnFigures("segment 2 deleted");
    undo->trigger();
    expectOwnFigures("its deletion undone");
    EnterOnRow(2);
    Command("insertSegmentCmd")->trigger();
    expectOwnFigures("a segment inserted before segment 3");
    undo->trigger();
    expectOwnFigures("the insertion undone");
    EnterOnRow(0);
    Command("duplicateSegmentCmd")->trigger();
    expectOwnFigures("segment 1 duplicated");
    undo->trigger();
    expectOwnFigures("the duplicate undone");
}

// The import still stores what overlaps, and says so.
TEST_F(TableTest, ImportWarnsOfStationsOverlappingAStoredSegmentOnTheSameSide) {
    CalculatedSegments(2);  // RT, 1+00 to 3+00
    Import(WriteCsv("overlap.csv", std::string(kHeader) + "2+50,4+00,RT,2.5,10,0.01,5,2,3,3,\r\n"
                                                          "1+50,2+50,LT,2.5,10,0.01,5,2,3,3,\r\n"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    const std::string& text = prompts.messages[0].text;
    EXPECT_TRUE(
        text.starts_with("Stored 2 of 2 rows as segments 3 to 4.\n\nImported stations "
                         "overlap segments stored before on the same side"))
        << text;
    EXPECT_NE(text.find("\nRT: segments 2 and 3 overlap from 2+50.00 to 3+00.00"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("LT"), std::string::npos) << text;
    EXPECT_EQ(window->segmentTable().SegmentCount(), 4);
}

// A designer's lining that does not hold is marked beside its safety factor,
// the warning its tool tip; a lining that holds is not.
TEST_F(TableTest, TheListMarksADesignersLiningThatDoesNotHold) {
    StartProject();
    EnterDesignersGrassThatDoesNotHold();
    // The checks below rest on this: row 1 holds the lining the designer chose, and row 0 one that
    // holds.
    ASSERT_EQ(window->segmentTable().Row(1).Type, "**GRASS");
    ShowList();
    const QModelIndex factor = List()->model()->index(1, 17);
    // The permissible shear over the one at hand: 1.66 / 2.31 is about 0.72, and below 1 the
    // lining does not hold.
    EXPECT_EQ(factor.data().toString(), QStringLiteral("0.72"));
    EXPECT_FALSE(factor.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(factor.data(Qt::ToolTipRole).toString(),
              QString::fromUtf8("The designer's lining GRASS does not hold here: bottom shear "
                                "2.31 lb/ft\u00B2 exceeds the permissible 1.66 lb/ft\u00B2, "
                                "safety factor 0.72."));
    const QModelIndex holding = List()->model()->index(0, 17);
    // No data at all for these roles, not merely an empty icon or text.
    EXPECT_FALSE(holding.data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(holding.data(Qt::ToolTipRole).isValid());
}

// Four segments out of station order, of three sides and four outcomes.
constexpr char kSortableRows[] =
    "100+00,102+50,RT,4.2,12.5,0.012,3,2,3,3,\r\n"       // 1: grass
    "9+00,12+50,LT,7.0,20.0,0.05,5,2,4,4,RRTP3\r\n"      // 2: the designer's riprap
    "15+00,17+50,RT,3.1,8.6,0.021,3,0,0,0,\r\n"          // 3: grass assumed, no safety factor
    "25+00,27+50,MED,52.5,149.9,0.0769,2,4.5,2,3,\r\n";  // 4: concrete

class ListOrderTest : public TableTest {
  protected:
    void SetUp() override {
        StartProject();
        Import(WriteCsv("segments.csv", std::string(kHeader) + kSortableRows));
        prompts.messages.clear();
        ShowList();
    }

    // The S.N. of each row, top to bottom.
    QString Order() {
        QStringList numbers;
        for (int row = 0; row < List()->model()->rowCount(); ++row) {
            numbers << ListText(row, 0);
        }
        return numbers.join(QLatin1Char(' '));
    }

    void ClickHeading(int column) {
        QHeaderView* header = List()->horizontalHeader();
        List()->scrollTo(List()->model()->index(0, column));
        const QPoint middle(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }

    void Choose(const char* filter, const char* choice) {
        auto* box = Find<QComboBox>(filter);
        box->setCurrentIndex(box->findText(QString::fromUtf8(choice)));
    }
};

// A click on a heading sorts by its column, stations by their feet and
// numbers as numbers, the other way at the second click and back in the
// order of the segments at the third.
TEST_F(ListOrderTest, AHeadingSortsTheListByItsColumn) {
    constexpr int kStation = 1;
    constexpr int kDischarge = 5;
    constexpr int kType = 16;
    EXPECT_EQ(Order(), "1 2 3 4");
    ClickHeading(kStation);
    EXPECT_EQ(Order(), "2 3 4 1");
    ClickHeading(kStation);
    EXPECT_EQ(Order(), "1 4 3 2");
    ClickHeading(kStation);
    EXPECT_EQ(Order(), "1 2 3 4");
    ClickHeading(kDischarge);
    EXPECT_EQ(Order(), "3 1 2 4");  // 8.60, 12.50, 20.00, 149.90
    ClickHeading(kType);
    EXPECT_EQ(Order(), "2 3 4 1");  // **RRTP3, *Grass, CONC, Grass

    // A row chosen in the sorted list is the segment it shows.
    DoubleClickRow(0);
    EXPECT_EQ(window->programState().currentSN, 1);
    EXPECT_EQ(List()->selectionModel()->selectedRows().value(0).row(), 0);
}

// Cells without a value (no safety factor for assumed grass or concrete)
// come last whichever way their column sorts.
TEST_F(ListOrderTest, EmptyCellsSortLastBothWays) {
    constexpr int kSafetyFactor = 17;
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        ClickHeading(kSafetyFactor);
        ASSERT_EQ(List()->horizontalHeader()->sortIndicatorOrder(), order);
        std::vector<double> factors;
        for (int row = 0; row < 4; ++row) {
            const QString text = ListText(row, kSafetyFactor);
            if (row < 2) {
                ASSERT_FALSE(text.isEmpty()) << row;
                factors.push_back(text.toDouble());
            } else {
                EXPECT_TRUE(text.isEmpty()) << row;
            }
        }
        EXPECT_EQ(Order().right(3), "3 4") << "rows alike keep the order of their segments";
        EXPECT_EQ(order == Qt::AscendingOrder, factors[0] <= factors[1]);
    }
}

// The bar above the list shows the segments of one side, one lining or
// both, and says how many of all they are; the segment on screen is marked
// whenever it is shown.
TEST_F(ListOrderTest, TheBarFiltersBySideAndLining) {
    struct Case {
        const char* side;
        const char* lining;
        const char* order;
        const char* count;
    };
    const Case cases[] = {
        {"LT", "All", "2", "1 of 4 segments"},
        {"RT", "All", "1 3", "2 of 4 segments"},
        {"Other", "All", "", "0 of 4 segments"},
        {"All", "Grass", "1 3", "2 of 4 segments"},
        {"All", "Grass assumed (*Grass)", "3", "1 of 4 segments"},
        {"All", "Designer's choice (**)", "2", "1 of 4 segments"},
        {"All", "RRTP3", "2", "1 of 4 segments"},
        {"MED", "CONC", "4", "1 of 4 segments"},
        {"RT", "CONC", "", "0 of 4 segments"},
        {"All", "All", "1 2 3 4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + ", " + c.lining);
        Choose("sideFilter", c.side);
        Choose("liningFilter", c.lining);
        EXPECT_EQ(Order(), QString::fromUtf8(c.order));
        EXPECT_EQ(Find<QLabel>("segmentsShown")->text(), QString::fromUtf8(c.count));
    }

    Choose("sideFilter", "MED");
    EnterOnRow(0);
    EXPECT_EQ(window->programState().currentSN, 3);
    Choose("sideFilter", "LT");
    EXPECT_TRUE(List()->selectionModel()->selectedRows().isEmpty());
    Choose("sideFilter", "All");
    EXPECT_EQ(List()->selectionModel()->selectedRows().value(0).row(), 3);
}

}  // namespace
}  // namespace tessary::ui::testing
