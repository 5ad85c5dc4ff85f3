// Work done in slices from the window's event loop: short work ends at once,
// longer work shows its progress and ends in its call back, given up by
// Cancel or dropped with the window it stands over.
#include "ui/support/sliced_work.h"

#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace tessary::ui {
namespace {

// Each reading a second later: every slice is one step.
class SlowClock final : public Clock {
  public:
    double Now() override { return now_ += 1; }
    std::unique_ptr<ClockTimer> After(double /*seconds*/, std::function<void()> then) override {
        then();
        return std::make_unique<ClockTimer>();
    }

  private:
    double now_ = 0;
};

// Still: every step in the first slice.
class StillClock final : public Clock {
  public:
    double Now() override { return 0; }
    std::unique_ptr<ClockTimer> After(double /*seconds*/, std::function<void()> then) override {
        then();
        return std::make_unique<ClockTimer>();
    }
};

const SlicedWorkTexts kTexts{QStringLiteral("Work"), QStringLiteral("workProgress"),
                             QStringLiteral("%1 of %2 done")};

QProgressDialog* Progress(QWidget& window) {
    return window.findChild<QProgressDialog*>(QStringLiteral("workProgress"));
}

class SlicedWorkTest : public ::testing::Test {
  protected:
    // Runs `steps` steps; the step `failing` fails, and `during` runs in each.
    void Start(Clock& clock, int steps, std::optional<int> failing = std::nullopt,
               const std::function<void(int)>& during = {}) {
        RunInSlices(
            steps,
            [this, failing, during](int step) {
                done.push_back(step);
                if (during) {
                    during(step);
                }
                return step != failing;
            },
            clock, window.get(), kTexts, [this](WorkEnd how) { end = how; });
    }
    bool Ends() {
        return QTest::qWaitFor([this] { return end.has_value() && !SlicedWorkUnderWay(); }, 10000);
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    std::vector<int> done;
    std::optional<WorkEnd> end;
};

TEST_F(SlicedWorkTest, WorkDoneInItsFirstSliceEndsAtOnceWithNothingShown) {
    StillClock clock;
    Start(clock, 5);
    EXPECT_EQ(end, WorkEnd::Finished);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(SlicedWorkUnderWay());
    EXPECT_EQ(Progress(*window), nullptr);
}

TEST_F(SlicedWorkTest, LongerWorkShowsItsProgressAndEndsFromTheEventLoop) {
    SlowClock clock;
    Start(clock, 4);
    EXPECT_FALSE(end.has_value());
    EXPECT_TRUE(SlicedWorkUnderWay());
    ASSERT_NE(Progress(*window), nullptr);
    EXPECT_TRUE(Progress(*window)->isVisible());
    EXPECT_EQ(Progress(*window)->labelText(), QStringLiteral("1 of 4 done"));
    ASSERT_TRUE(Ends());
    EXPECT_EQ(end, WorkEnd::Finished);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Progress(*window) == nullptr || !Progress(*window)->isVisible());
}

TEST_F(SlicedWorkTest, AFailedStepEndsTheWork) {
    SlowClock clock;
    Start(clock, 5, 2);
    ASSERT_TRUE(Ends());
    EXPECT_EQ(end, WorkEnd::Failed);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
}

// From the event loop, or from inside a step: no step comes after it.
TEST_F(SlicedWorkTest, CancelEndsTheWorkBetweenTwoSteps) {
    for (const bool inStep : {false, true}) {
        SCOPED_TRACE(inStep ? "inside a step" : "from the event loop");
        SlowClock clock;
        done.clear();
        end.reset();
        const auto cancel = [this] {
            QTest::mouseClick(Progress(*window)->findChild<QPushButton*>(), Qt::LeftButton);
        };
        Start(clock, 10, std::nullopt, [&](int step) {
            if (inStep && step == 2) {
                cancel();
            }
        });
        if (!inStep) {
            ASSERT_TRUE(QTest::qWaitFor([this] { return done.size() >= 2; }, 10000));
            cancel();
        }
        ASSERT_TRUE(Ends());
        EXPECT_EQ(end, WorkEnd::Cancelled);
        EXPECT_LT(done.size(), 10u);
        if (inStep) {
            EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
        }
    }
}

TEST_F(SlicedWorkTest, WorkWhoseWindowGoesFirstIsDroppedUncalled) {
    SlowClock clock;
    Start(clock, 10);
    ASSERT_TRUE(SlicedWorkUnderWay());
    window.reset();
    EXPECT_FALSE(SlicedWorkUnderWay());
    QTest::qWait(20);
    EXPECT_FALSE(end.has_value());
    EXPECT_EQ(done, (std::vector<int>{0}));
}

}  // namespace
}  // namespace tessary::ui
