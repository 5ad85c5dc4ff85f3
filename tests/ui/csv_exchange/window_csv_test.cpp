// Importing segments from a CSV into the window and exporting the results as
// one.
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
#include "support/window_fixture.h"
#include "support/window_table_fixture.h"

namespace tessary::ui::testing {
namespace {

using table::kHeader;
using table::TableTest;

// Rows are appended after the last calculated segment, each stored exactly as
// tessary-batch design stores it; the rows left out are told with their reason.
TEST_F(TableTest, ImportAppendsRowsDesignedAsDesignDoesAndTellsTheRowsLeftOut) {
    CalculatedSegments(1);
    Click("NewChannel");  // an empty row, reused by the import
    // Typed but not entered: the import must not store it, and the field shows the imported 12.50
    // at the end.
    TypeInto("q", QStringLiteral("typed"));
    const std::string csv = WriteCsv("segments.csv", std::string(kHeader) + test::kMixedRows);
    ShowList();
    Import(csv);

    // The first dialog is the one StartProject() answered, so the import's is at index 1.
    ASSERT_EQ(prompts.dialogs.size(), 2u);
    EXPECT_EQ(prompts.dialogs[1],
              (FileDialogRequest{FileDialogMode::Open, "Import Segments from CSV", "",
                                 "CSV files (*.csv)"}));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, "Import Segments from CSV");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    // Of seven rows, 2, 5 and 6 are left out; the other four follow the one segment already there,
    // which makes them 2 to 5. A stored row can still have a note, as row 3 does.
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
    // RowsLeftOut is the expected code here, not a failure: the same three rows are refused, and
    // the project file is written with the rest.
    ASSERT_EQ(RunDesignCommand(design, out, err), ExitCode::RowsLeftOut);
    const ProjectLoad designed = LoadProjectFile(PathIn("design.tsy"));
    ASSERT_TRUE(designed);
    const SegmentTable& table = window->segmentTable();
    ASSERT_EQ(table.SegmentCount(), 5);
    for (int i = 0; i < 4; ++i) {
        Segment expected = designed->table.Row(i);
        // The batch project starts at index 0 and the window's rows at index 1, so the index is
        // moved on by one: the first designed row is compared with Row(1) and an SN of 1.
        expected.SN = i + 1;
        EXPECT_EQ(table.Row(i + 1), expected) << i;
        EXPECT_EQ(table.Row(i + 1).SN, expected.SN) << i;
    }
    // CSV rows 1, 3, 4 and 7 are stored at indexes 1 to 4, so index 3 holds row 4 of the file.
    EXPECT_EQ(table.Row(3).Type, "**RRTP3");
    // SegmentCount() is 5, for indexes 0 to 4; the row after them exists but is not counted, and
    // the list does not show it either.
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
    // The quotes keep "12,5" in one cell, so the row has its eleven fields and only the number is
    // at fault. Without them it would have twelve, and the whole file would be refused.
    Import(WriteCsv("comma.csv", std::string(kHeader) +
                                     "1+00,2+00,RT,2.5,\"12,5\",0.01,5,2,3,3,\r\n"
                                     "2+00,3+00,RT,2.5,10,0.01,5,2,3,3,\r\n"));
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"Stored 1 of 2 rows as segment 2.\n\n"
                                       "1 row was left out:\n"
                                       "row 1: Discharge (cfs) is not a number: \"12,5\"."});
    ASSERT_EQ(window->segmentTable().SegmentCount(), 2);
    // The second CSV row takes index 1: a row left out leaves no gap in the table.
    EXPECT_EQ(window->segmentTable().Row(1).ilsl, "2+00");
}

// The box names ten rows of a longer list; Save List... writes the whole list
// as a CSV and Copy puts the whole text on the clipboard, the box coming back
// after each until OK.
TEST_F(TableTest, ALongListOfRowsLeftOutNamesTheFirstAndCountsTheRest) {
    CalculatedSegments(1);
    std::string csv = kHeader;
    for (int i = 0; i < 14; ++i) {
        // The empty cell after 2.5 is the discharge, which is what leaves these fourteen rows out.
        csv += "1+00,2+00,RT,2.5,,0.01,5,2,3,3,\r\n";
    }
    // One row that holds, so the import stores something and the box does not say that no row was
    // stored.
    csv += "2+00,3+00,RT,2.5,10,0.01,5,2,3,3,\r\n";
    QApplication::clipboard()->clear();
    // Three answers for one import, since the box is shown again after Save List... and after
    // Copy. All three showings are recorded as messages.
    prompts.answers = {MessageAnswer::SaveList, MessageAnswer::Copy, MessageAnswer::Ok};
    // The first path answers the Open dialog, the second the Save dialog that Save List... opens.
    // The second has no extension, yet the file is read below as left-out.csv.
    prompts.files = {WriteCsv("many.csv", csv), PathIn("left-out")};
    Ctrl(Qt::Key_I);
    ASSERT_EQ(prompts.messages.size(), 3u);
    const std::string& text = prompts.messages[0].text;
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::OkSaveListCopy);
    // The box comes back unchanged, so what was saved or copied in between leaves no trace in it.
    EXPECT_EQ(prompts.messages[2], prompts.messages[0]);
    EXPECT_TRUE(
        text.starts_with("Stored 1 of 15 rows as segment 2.\n\n14 rows were left out:\n"
                         "row 1: "))
        << text;
    EXPECT_NE(text.find("\nrow 10: "), std::string::npos) << text;
    // Rows 1 to 10 are named and 14 - 10 leaves the 4 that are only counted.
    EXPECT_EQ(text.find("\nrow 11: "), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\nand 4 more.")) << text;

    ASSERT_EQ(prompts.dialogs.size(), 3u);
    EXPECT_EQ(prompts.dialogs[2],
              (FileDialogRequest{FileDialogMode::Save, "Save List of Rows",
                                 PathIn("project-import-rows.csv"), "CSV files (*.csv)"}));
    // Both expected texts hold all fourteen rows. They differ in form: the file is a CSV with CR
    // LF line ends, while the clipboard has the wording of the box with plain line feeds and no
    // count of further rows.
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
    // One row left out is well under the ten the box can name, and the second row is stored.
    Import(WriteCsv("few.csv", std::string(kHeader) + "1+00,2+00,RT,2.5,,0.01,5,2,3,3,\r\n" +
                                   "2+00,3+00,RT,2.5,10,0.01,5,2,3,3,\r\n"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
}

// All or nothing: a CSV that cannot be read, one without rows, one larger
// than the project's room, and one of which no row holds change nothing.
TEST_F(TableTest, AnImportThatCannotBeDoneChangesNothing) {
    CalculatedSegments(2);
    // Steps back to the first segment, so that an import which moved to another one would show in
    // the status below.
    Click("BackBttn");
    prompts.files.push_back(PathIn("saved.tsy"));
    // Writes the project to saved.tsy, a file that was not there before. With no unsaved changes
    // left, a change made by an import would set the flag again.
    Ctrl(Qt::Key_O);
    ASSERT_FALSE(window->programState().unsavedChanges);
    const SegmentTable before = window->segmentTable();

    std::string full = kHeader;
    // kMaxSegments is 32767, so this makes 32766 rows. With two segments stored there is room for
    // 32765: the file is one row too long, the smallest excess that must be refused.
    for (int i = 0; i < SegmentTable::kMaxSegments - 1; ++i) {
        full += "1+00,2+00,RT,2.5,10,0.01,5,2,3,3,\r\n";
    }
    struct Case {
        std::string name;
        std::string bytes;
        // The start of the expected text. Empty marks the case where the file is read without
        // error but none of its rows can be stored, which is told in other words.
        std::string message;
    };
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
        // The cases share one window, so what an earlier one told has to go before the count is
        // checked.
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
        // Compared with the same snapshot each time, so the message, the table, the unsaved flag
        // and the segment shown are checked after every refusal.
        EXPECT_EQ(window->segmentTable(), before) << c.name;
        EXPECT_FALSE(window->programState().unsavedChanges) << c.name;
        EXPECT_EQ(Status(2), QStringLiteral("SN: 1")) << c.name;
    }
    // A named pipe chosen by mistake is turned away at once, not waited on.
    prompts.messages.clear();
    // Opening a named pipe to read waits for a writer, and there is none here, so an import that
    // simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(PathIn("pipe.csv").c_str(), 0600), 0);
    Import(PathIn("pipe.csv"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "The CSV cannot be read:\n" + PathIn("pipe.csv") +
                                            ": is a named pipe, not a regular file\n\n"
                                            "Nothing was imported.");
    EXPECT_EQ(window->segmentTable(), before);
    // The Open dialog cancelled.
    prompts.messages.clear();
    // A scripted nullopt is a cancel. With nothing queued the dialog would count as unexpected and
    // fail the test.
    prompts.files.push_back(std::nullopt);
    Ctrl(Qt::Key_I);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(window->segmentTable(), before);
}

// The import runs to its end inside Import(), so the test can act only from within it. It does so
// in the clock's hook, which the import's readings of the time set off, and there it clicks the
// button of the progress dialog.
TEST_F(TableTest, ACancelledImportLeavesTheProjectAsItWas) {
    CalculatedSegments(1);
    std::string csv = kHeader;
    for (int i = 0; i < 20; ++i) {
        csv += "1+00,2+00,RT,2.5,10,0.01,5,2,3,3,\r\n";
    }
    // Taken before the typing below, which is not entered and so belongs to the field, not the
    // table.
    const SegmentTable before = window->segmentTable();
    const bool unsaved = window->programState().unsavedChanges;
    TypeInto("q", QStringLiteral("typed"));

    bool cancelled = false;
    int shownAt = 0;
    clock.onReading = [&] {
        auto* progress = window->findChild<QProgressDialog*>("importProgress");
        // The hook runs on many readings: before the dialog exists, while it is hidden and after
        // the click. The flag keeps it to one click.
        if (progress != nullptr && progress->isVisible() && !cancelled) {
            cancelled = true;
            shownAt = progress->value();
            EXPECT_EQ(progress->windowTitle(), QStringLiteral("Import Segments from CSV"));
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        }
    };
    Import(WriteCsv("long.csv", csv));
    // The hook holds references to local variables, so it is taken off before they go out of
    // scope.
    clock.onReading = nullptr;
    EXPECT_TRUE(cancelled);
    // Above 0 and below 20 means that the import was stopped midway. Rows already worked on must
    // be dropped with the rest, as the table equal to `before` shows.
    EXPECT_GT(shownAt, 0);
    EXPECT_LT(shownAt, 20);
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    EXPECT_EQ(window->segmentTable(), before);
    EXPECT_EQ(window->programState().unsavedChanges, unsaved);
    // The text not yet entered survives as well, whereas a finished import replaces what the
    // fields show.
    EXPECT_EQ(Text("q"), QStringLiteral("typed"));
}

// The export is the results of tessary-batch for the project as saved, and an
// import followed by an export gives the CSV's cells back as they were.
TEST_F(TableTest, ExportGivesTheResultsOfTheSavedProjectAndRoundTripsAnImport) {
    StartProject("route.tsy");
    // Written just as the export must give them back: trailing zeros stay, some linings are empty
    // and some are named, and one location has a comma inside quotes.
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
    // An export that succeeds shows no message.
    EXPECT_TRUE(prompts.messages.empty());
    const std::string exported = FileBytes("route-results.csv");

    std::istringstream lines(exported);
    std::string line;
    std::string inputs;
    std::getline(lines, line);
    // The 2 taken off is the header's CR LF: the export begins with the same eleven columns and
    // goes on with the results.
    EXPECT_TRUE(line.starts_with(std::string(kHeader, std::strlen(kHeader) - 2) + ",type,n,"))
        << line;
    while (std::getline(lines, line)) {
        // The input columns: the first eleven cells, one of them quoted.
        std::size_t end = 0;
        for (int cell = 0; cell < 11; ++cell) {
            bool quoted = false;
            // A comma ends a cell only outside quotes, and each quote mark switches the state, so
            // "R, T" is passed over as one cell.
            while (end < line.size() && (quoted || line[end] != ',')) {
                quoted = line[end] == '"' ? !quoted : quoted;
                ++end;
            }
            // Steps over the comma. After eleven cells `end` is one past the eleventh comma, so
            // the cut at end - 1 leaves that comma out; a row with an empty lining still ends in
            // the comma before it, as in `rows`.
            ++end;
        }
        inputs += line.substr(0, end - 1) + "\r\n";
    }
    EXPECT_EQ(inputs, rows);

    prompts.files.push_back(PathIn("route.tsy"));
    // Saves the project under its own name. This comes after the export, so the comparison shows
    // that the export took the work in the window and matches what the batch command reads from
    // the file.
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
        // The same export as the command triggered above, this time by its keys.
        Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        // On Cancel both sides are true, as the file still reads "earlier"; on OK both are false,
        // as it was replaced.
        EXPECT_EQ(FileBytes("route-results.csv") == "earlier", answer == MessageAnswer::Cancel);
    }
}

// The import still stores what overlaps, and says so.
TEST_F(TableTest, ImportWarnsOfStationsOverlappingAStoredSegmentOnTheSameSide) {
    CalculatedSegments(2);  // RT, 1+00 to 3+00
    // The first row becomes segment 3 and shares 2+50 to 3+00 with segment 2, which runs from 2+00
    // to 3+00 on the same side. The second, segment 4, covers stations of both stored segments but
    // lies on the left.
    Import(WriteCsv("overlap.csv", std::string(kHeader) + "2+50,4+00,RT,2.5,10,0.01,5,2,3,3,\r\n"
                                                          "1+50,2+50,LT,2.5,10,0.01,5,2,3,3,\r\n"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    // A warning although both rows were stored, because of the overlap.
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    const std::string& text = prompts.messages[0].text;
    EXPECT_TRUE(
        text.starts_with("Stored 2 of 2 rows as segments 3 to 4.\n\nImported stations "
                         "overlap segments stored before on the same side"))
        << text;
    EXPECT_NE(text.find("\nRT: segments 2 and 3 overlap from 2+50.00 to 3+00.00"),
              std::string::npos)
        << text;
    // The row on the other side must not be named at all.
    EXPECT_EQ(text.find("LT"), std::string::npos) << text;
    EXPECT_EQ(window->segmentTable().SegmentCount(), 4);
}

}  // namespace
}  // namespace tessary::ui::testing
