// The segment list follows the document alone, and Go to Segment asks for a
// number, without the rest of the window.
#include "ui/segment_list/segment_list.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFont>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>

#include "support/ui_fakes.h"
#include "ui/document/project_document.h"
#include "ui/document/window_settings.h"
#include "ui/qt_kit/command_table.h"
#include "ui/qt_kit/work_aside.h"
#include "ui/segment_list/segment_list_dock.h"

namespace tessary::ui {
namespace {

// A question with a line of text, answered from a script.
class TextPrompts final : public Prompts {
  public:
    // AskText hands this back on every call, so one value answers each question until a test sets
    // another; left unset, it gives no answer.
    std::optional<std::string> text;
    std::vector<Message> messages;

    // Answers at once, so no dialog waits for a click, and keeps the message for the test to read.
    MessageAnswer ShowMessage(const Message& message) override {
        messages.push_back(message);
        return MessageAnswer::Ok;
    }
    std::optional<std::string> ChooseFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::size_t> AskChoice(const ChoiceQuestion&) override { return {}; }
    std::optional<std::string> AskText(const TextQuestion&) override { return text; }
};

class SegmentListTest : public testing::Test {
  protected:
    // The members are built before this body runs, so the list already exists when the project
    // opens and has to pick up the three rows from the document's change.
    SegmentListTest() {
        SegmentTable table;
        table.ResizePreserving(3);
        for (int i = 0; i < 3; ++i) {
            Segment row;
            row.ilsl = std::to_string(10 + i) + "+00";
            table.StoreRow(i, row);
        }
        LoadedProject loaded;
        loaded.table = table;
        document.openProject("/work/route.tsy", loaded);
    }

    [[nodiscard]] QAbstractItemModel& Model() const { return *list.dock()->view()->model(); }
    // Bold marks the segment on screen; a row that gives no font yields a default QFont and counts
    // as not bold.
    [[nodiscard]] bool Bold(int row) const {
        return Model().data(Model().index(row, 0), Qt::FontRole).value<QFont>().bold();
    }

    // The window and its dock go before the document they follow.
    ProjectDocument document;
    TextPrompts prompts;
    test::DrivenClock clock;
    QMainWindow window;
    CommandTable commands{window};
    QTemporaryDir folder;
    // The file lies in the temporary folder, which is declared first so that it outlives the
    // settings.
    WindowSettings settings{folder.filePath(QStringLiteral("settings.ini")).toStdString()};
    WorkAside aside;
    // Comes last because its context is built from the members above.
    SegmentList list{FeatureContext{document, prompts, clock, commands, window, settings, aside}};
};

TEST_F(SegmentListTest, TheListFollowsTheTableAndTheSegmentOnScreen) {
    EXPECT_EQ(Model().rowCount(), 3);
    EXPECT_TRUE(Bold(0));
    ASSERT_EQ(document.newRecord(), SegmentTable::NewRecordOutcome::AddedRow);
    EXPECT_EQ(Model().rowCount(), 4);
    EXPECT_TRUE(Bold(3));
    // Undo takes the added row away, and the mark moves to the last row left, 2, not back to row 0
    // where it began.
    document.undoStack().undo();
    EXPECT_EQ(Model().rowCount(), 3);
    EXPECT_TRUE(Bold(2));
    // Row 1 began as "11+00"; storing an empty segment there must blank its cell, though the row
    // count stays the same.
    document.storeSegment(1, Segment{}, {});
    EXPECT_EQ(Model().data(Model().index(1, 1)).toString(), QString());
}

TEST_F(SegmentListTest, GoToSegmentShowsTheNumberTypedOrSaysWhyNot) {
    // The spaces are ignored, and the number typed counts from 1 while currentSN counts from 0, so
    // 2 leads to 1.
    prompts.text = " 2 ";
    commands[commands::GoToSegment]->trigger();
    EXPECT_EQ(document.currentSN(), 1);
    prompts.text = "7";
    commands[commands::GoToSegment]->trigger();
    EXPECT_EQ(document.currentSN(), 1);
    // One message in all also shows that the first, valid jump raised none.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "There is no segment 7: the segments of this project are numbered 1 to 3.");
}

}  // namespace
}  // namespace tessary::ui
