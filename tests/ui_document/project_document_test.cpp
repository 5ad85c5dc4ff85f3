// The document: each change to the table a command that undo takes back
// exactly, and the signals the window's parts follow.
#include "ui/document/project_document.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <vector>

#include "hydrology/rainfall_fixture.h"

namespace tessary::ui {
namespace {

Segment Stored(const std::string& ilsl, const std::string& type = "Grass") {
    Segment row;
    row.ilsl = ilsl;
    row.Type = type;
    return row;
}

// A loaded project of `count` stored segments, the last one never stored
// when `lastInUse` is false.
SegmentTable TableOf(int count, bool lastInUse = true) {
    SegmentTable table;
    table.ResizePreserving(count);
    for (int i = 0; i < count; ++i) {
        if (lastInUse || i + 1 < count) {
            table.StoreRow(i, Stored(std::to_string(i + 10) + "+00"));
        }
    }
    return table;
}

class ProjectDocumentTest : public testing::Test {
  protected:
    void Open(const SegmentTable& table) {
        Project header;
        header.pn = "R-2291";
        LoadedProject loaded;
        loaded.header = header;
        loaded.table = table;
        document.openProject("/work/route.tsy", loaded);
    }

    ProjectDocument document;
};

// Calculate, New Record and an import each undo to the table before them,
// the spare row after the last segment included, and redo to the table after.
TEST_F(ProjectDocumentTest, EveryChangeOfTheTableUndoesAndRedoesExactly) {
    const struct {
        const char* name;
        SegmentTable table;
        std::function<void(ProjectDocument&)> change;
    } cases[] = {
        {"calculate", TableOf(3),
         [](ProjectDocument& d) { d.storeSegment(1, Stored("99+00"), {}); }},
        {"new record", TableOf(3), [](ProjectDocument& d) { d.newRecord(); }},
        {"import after the last", TableOf(3),
         [](ProjectDocument& d) {
             d.appendSegments(3, {Stored("1+00"), Stored("2+00", "CONC")});
         }},
        {"import over a never-stored last row", TableOf(3, false),
         [](ProjectDocument& d) {
             d.appendSegments(2, {Stored("1+00"), Stored("2+00")});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.table);
        const SegmentTable before = document.table();
        c.change(document);
        const SegmentTable after = document.table();
        ASSERT_NE(after, before);
        document.undoStack().undo();
        EXPECT_EQ(document.table(), before);
        document.undoStack().redo();
        EXPECT_EQ(document.table(), after);
    }
}

TEST_F(ProjectDocumentTest, AnImportNumbersItsRowsWhereTheyGo) {
    Open(TableOf(3, false));
    QSignalSpy changed(&document, &ProjectDocument::rowChanged);
    QSignalSpy inserted(&document, &ProjectDocument::rowsInserted);
    document.appendSegments(2, {Stored("1+00"), Stored("2+00"), Stored("3+00")});
    EXPECT_EQ(document.table().SegmentCount(), 5);
    EXPECT_EQ(document.table().Row(4).SN, 4);
    EXPECT_EQ(changed.takeFirst(), (QList<QVariant>{2}));
    EXPECT_EQ(inserted.takeFirst(), (QList<QVariant>{3, 4}));
}

TEST_F(ProjectDocumentTest, UndoingNewRecordTakesTheSegmentOnScreenBackToTheLast) {
    Open(TableOf(2));
    EXPECT_EQ(document.newRecord(), SegmentTable::NewRecordOutcome::AddedRow);
    EXPECT_EQ(document.currentSN(), 2);
    QSignalSpy removed(&document, &ProjectDocument::rowsRemoved);
    document.undoStack().undo();
    EXPECT_EQ(removed.takeFirst(), (QList<QVariant>{2, 2}));
    EXPECT_EQ(document.currentSN(), 1);
    // A never-stored last row is taken again: nothing to undo.
    Open(TableOf(2, false));
    EXPECT_EQ(document.newRecord(), SegmentTable::NewRecordOutcome::ReusedLastRow);
    EXPECT_FALSE(document.undoStack().canUndo());
}

// New Project and Load replace the project: what was done before cannot be
// undone into it, the typed return period stays, and the parts of the window
// hear of it after the data is in place.
TEST_F(ProjectDocumentTest, ANewOrLoadedProjectStartsTheUndoStackOver) {
    Project typed = document.header();
    typed.drp = "50";
    document.editHeader(typed);
    Open(TableOf(3));
    EXPECT_EQ(document.header().drp, "50");  // a project file holds none
    typed = document.header();
    typed.co = "Aldermere";
    document.editHeader(typed);
    document.storeSegment(0, Stored("99+00"), {});
    ASSERT_TRUE(document.undoStack().canUndo());

    std::vector<std::string> heard;
    QObject::connect(&document, &ProjectDocument::tableReplaced, [&] { heard.push_back("table"); });
    QObject::connect(&document, &ProjectDocument::projectReplaced, [&](ProjectOrigin origin) {
        heard.push_back(origin == ProjectOrigin::New ? "new" : "loaded");
        EXPECT_EQ(document.state(), WindowState::Open);
        EXPECT_EQ(document.table().SegmentCount(), 1);
    });
    document.startNewProject("/work/next.tsy", {});
    EXPECT_EQ(heard, (std::vector<std::string>{"table", "new"}));
    EXPECT_FALSE(document.undoStack().canUndo());
    EXPECT_EQ(document.header().pn, "");
    EXPECT_EQ(document.header().co, "Aldermere");
    EXPECT_EQ(document.header().drp, "50");
    EXPECT_EQ(document.programState().activeFile, "/work/next.tsy");
}

// The status bar names the file once the project is kept in it: a save that
// fails changes where the next one writes, not what the window names.
TEST_F(ProjectDocumentTest, OnlyASavedProjectChangesTheFileNamed) {
    Open(TableOf(1));
    document.markUnsaved();
    QSignalSpy file(&document, &ProjectDocument::fileChanged);
    QSignalSpy unsaved(&document, &ProjectDocument::unsavedChanged);
    document.setActiveFile("/work/elsewhere.tsy");
    EXPECT_EQ(file.count(), 0);
    document.markSaved();
    EXPECT_EQ(file.count(), 1);
    EXPECT_EQ(unsaved.takeFirst(), (QList<QVariant>{false}));
}

// Navigation shows a segment again even where it already is: what was typed
// gives way to the stored row.
TEST_F(ProjectDocumentTest, ShowingASegmentIsHeardEvenWhereItAlreadyIs) {
    Open(TableOf(3));
    QSignalSpy shown(&document, &ProjectDocument::segmentShown);
    QSignalSpy current(&document, &ProjectDocument::currentSegmentChanged);
    document.showSegment(2);
    document.showSegment(2);
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(current.count(), 1);
}

ProjectRainfall Rainfall(RainfallForm form, const std::string& text, const std::string& file) {
    Refusable<ProjectRainfall> read = ReadProjectRainfall(form, text, {file, std::nullopt});
    EXPECT_TRUE(read) << read.Refused().Message();
    return read ? *read : ProjectRainfall{};
}

// The rainfall is a project value like the header's: each change of it undone
// and done again on the stack, unsaved until it comes back to what was
// saved; a project opened brings its own, a new one none.
TEST_F(ProjectDocumentTest, TheRainfallChangesOnTheUndoStack) {
    const ProjectRainfall noaa =
        Rainfall(RainfallForm::NoaaAtlas14, test::NoaaDepthInchesText(), "beckley.csv");
    const ProjectRainfall equations =
        Rainfall(RainfallForm::IdfEquation, test::kIdfEquations, "county.csv");
    Open(TableOf(2));
    document.showSegment(1);
    QSignalSpy changed(&document, &ProjectDocument::rainfallChanged);
    QSignalSpy shown(&document, &ProjectDocument::segmentShown);

    document.setRainfall(noaa);
    document.setRainfall(noaa);  // the same: no change
    document.setRainfall(equations);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(document.rainfall(), equations);
    EXPECT_TRUE(document.programState().unsavedChanges);
    EXPECT_EQ(document.undoStack().undoText(), QStringLiteral("Project Rainfall Change"));
    document.undo();
    EXPECT_EQ(document.rainfall(), noaa);
    document.undo();
    EXPECT_EQ(document.rainfall(), std::nullopt);
    EXPECT_FALSE(document.programState().unsavedChanges);
    document.redo();
    EXPECT_EQ(document.rainfall(), noaa);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(shown.count(), 0);  // the segment on screen stays
    EXPECT_EQ(document.currentSN(), 1);

    LoadedProject other;
    other.table = TableOf(1);
    other.rainfall = equations;
    other.format = ProjectFormat::Tessary;
    document.openProject("/work/other.tsy", other);
    EXPECT_EQ(document.rainfall(), equations);
    EXPECT_EQ(changed.count(), 6);
    EXPECT_FALSE(document.undoStack().canUndo());
    document.startNewProject("/work/next.tsy", ProjectSettings{});
    EXPECT_EQ(document.rainfall(), std::nullopt);
    EXPECT_EQ(changed.count(), 7);
}

}  // namespace
}  // namespace tessary::ui
