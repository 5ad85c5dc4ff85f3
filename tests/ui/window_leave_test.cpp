// Edits that were not calculated are never thrown away without a word: every
// way to another segment asks first.
#include <QAction>
#include <QDockWidget>
#include <QTableView>
#include <functional>

#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

constexpr const char* kQuestion = "Segment 4 was changed but not calculated.";

class LeaveTest : public WindowTest {
  protected:
    QTableView* List() { return Find<QTableView>("segmentList"); }

    // Five calculated segments, the fourth of Q 73.10; segment 4 on screen.
    void FiveSegmentsOnTheFourth() {
        StartProject();
        for (int i = 0; i < 5; ++i) {
            if (i > 0) {
                Click("NewChannel");
            }
            EnterSegment(Channel(i == 3 ? "73.1" : std::to_string(10 * (i + 1)), "0.01", "2", "3",
                                 "5", std::to_string(i + 1) + "+00",
                                 std::to_string(i + 2) + "+00"));
        }
        Click("BackBttn");
        ASSERT_EQ(Status(2), QStringLiteral("SN: 4"));
        ASSERT_EQ(Text("q"), QStringLiteral("73.10"));
        ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;
    }

    void ShowList() {
        Trigger("segmentListCmd");
        ASSERT_TRUE(Find<QDockWidget>("SegmentListDock")->isVisible());
    }

    void EnterOnRow(int row) {
        List()->setFocus();
        List()->setCurrentIndex(List()->model()->index(row, 0));
        QTest::keyClick(List(), Qt::Key_Return);
    }
};

// Next, Previous, Go to Segment and the list: Cancel stays with the edit,
// Discard goes on and the stored row comes back.
TEST_F(LeaveTest, EveryWayToAnotherSegmentAsksAndCancelKeepsTheEdit) {
    FiveSegmentsOnTheFourth();
    ShowList();
    const struct {
        const char* way;
        const char* arrives;
        std::function<void()> leave;
    } ways[] = {
        {"Next", "SN: 5", [this] { Click("ForwardBttn"); }},
        {"Previous", "SN: 3", [this] { Ctrl(Qt::Key_R); }},
        {"Go to Segment", "SN: 1",
         [this] {
             prompts.texts.push_back("1");
             Ctrl(Qt::Key_J);
         }},
        {"the list", "SN: 2", [this] { EnterOnRow(1); }},
    };
    for (const auto& [way, arrives, leave] : ways) {
        SCOPED_TRACE(way);
        TypeInto("q", QStringLiteral("80"));
        prompts.messages.clear();
        prompts.answers.push_back(MessageAnswer::Cancel);
        leave();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0], (Message{kQuestion, "Tessary - Beta", MessageIcon::None,
                                                MessageButtons::CalculateDiscardCancel}));
        EXPECT_EQ(Status(2), QStringLiteral("SN: 4"));
        EXPECT_EQ(Text("q"), QStringLiteral("80"));
        EXPECT_EQ(List()->currentIndex().row(), 3);

        prompts.answers.push_back(MessageAnswer::Discard);
        leave();
        EXPECT_EQ(Status(2), QString::fromLatin1(arrives));
        prompts.texts.push_back("4");
        Ctrl(Qt::Key_J);  // nothing typed there: no question
        EXPECT_EQ(prompts.messages.size(), 2u);
        EXPECT_EQ(Text("q"), QStringLiteral("73.10"));
    }
    EXPECT_EQ(window->segmentTable().Row(3).q, "73.10");
}

// Calculate designs the segment and goes on; a run that stores nothing stays.
TEST_F(LeaveTest, CalculateStoresTheEditAndGoesOn) {
    FiveSegmentsOnTheFourth();
    TypeInto("q", QStringLiteral("80"));
    prompts.answers.push_back(MessageAnswer::Calculate);
    Click("ForwardBttn");
    EXPECT_EQ(window->segmentTable().Row(3).q, "80.00");
    EXPECT_EQ(Status(2), QStringLiteral("SN: 5"));
    Click("BackBttn");
    EXPECT_EQ(Text("q"), QStringLiteral("80.00"));
    EXPECT_EQ(prompts.messages.size(), 1u);

    TypeInto("iusl", {});
    prompts.answers.push_back(MessageAnswer::Calculate);
    Click("ForwardBttn");
    EXPECT_EQ(
        prompts.MessageTexts(),
        (std::vector<std::string>{kQuestion, kQuestion, "Field Segment Ending At is empty!"}));
    EXPECT_EQ(Status(2), QStringLiteral("SN: 4"));
    EXPECT_TRUE(HasFocus("iusl"));
    EXPECT_EQ(window->segmentTable().Row(3).iusl, "5+00");
}

// A new segment asks only once something was typed into it: the geometry
// and location it keeps and a start continued from the segment before are
// not edits.
TEST_F(LeaveTest, ANewSegmentAsksOnlyForWhatWasTypedIntoIt) {
    FiveSegmentsOnTheFourth();
    Trigger("continueStationsCmd");
    Click("NewChannel");
    ASSERT_EQ(Status(2), QStringLiteral("SN: 6"));
    ASSERT_EQ(Text("ilsl"), QStringLiteral("6+00"));
    Click("BackBttn");
    EXPECT_EQ(Status(2), QStringLiteral("SN: 5"));

    Click("NewChannel");
    TypeInto("b", QStringLiteral("4"));
    prompts.answers.push_back(MessageAnswer::Cancel);
    Click("BackBttn");
    EXPECT_EQ(prompts.MessageTexts(),
              std::vector<std::string>{"Segment 6 was changed but not calculated."});
    EXPECT_EQ(Status(2), QStringLiteral("SN: 6"));
}

// The list's Delete key chooses its row first: kept on the edited segment,
// the designer deletes nothing.
TEST_F(LeaveTest, DeleteInTheListAfterCancelDeletesNothing) {
    FiveSegmentsOnTheFourth();
    ShowList();
    TypeInto("q", QStringLiteral("80"));
    prompts.answers.push_back(MessageAnswer::Cancel);
    List()->setFocus();
    List()->setCurrentIndex(List()->model()->index(0, 0));
    QTest::keyClick(List(), Qt::Key_Delete);
    EXPECT_EQ(window->segmentTable().SegmentCount(), 5);
    EXPECT_EQ(Status(2), QStringLiteral("SN: 4"));
    EXPECT_EQ(Text("q"), QStringLiteral("80"));
}

// A run shown from the event loop: the designer who chose Calculate arrives
// once the run has stored the row, and the list's Delete pressed on another
// row deletes it once that row has come on screen.
TEST_F(LeaveTest, CalculateGoesOnOnceTheRunShownFromTheEventLoopHasEnded) {
    FiveSegmentsOnTheFourth();
    ShowList();
    clock.deferCalls = true;
    const auto runEnds = [this] {
        return QTest::qWaitFor([this] { return window->state() == WindowState::Open; }, 10000);
    };

    TypeInto("q", QStringLiteral("80"));
    prompts.answers.push_back(MessageAnswer::Calculate);
    Click("ForwardBttn");
    EXPECT_EQ(window->state(), WindowState::Computing);
    EXPECT_EQ(Status(2), QStringLiteral("SN: 4"));
    ASSERT_TRUE(runEnds());
    EXPECT_EQ(window->segmentTable().Row(3).q, "80.00");
    EXPECT_EQ(Status(2), QStringLiteral("SN: 5"));

    Click("BackBttn");
    TypeInto("q", QStringLiteral("90"));
    prompts.answers.push_back(MessageAnswer::Calculate);
    List()->setFocus();
    List()->setCurrentIndex(List()->model()->index(0, 0));
    QTest::keyClick(List(), Qt::Key_Delete);
    EXPECT_EQ(window->segmentTable().SegmentCount(), 5);
    ASSERT_TRUE(runEnds());
    ASSERT_EQ(window->segmentTable().SegmentCount(), 4);
    EXPECT_EQ(window->segmentTable().Row(0).ilsl, "2+00");
    EXPECT_EQ(window->segmentTable().Row(2).q, "90.00");
}

}  // namespace
}  // namespace tessary::ui::testing
