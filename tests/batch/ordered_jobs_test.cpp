#include "batch/ordered_jobs.h"
#include "batch/row_batches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace tessary {
namespace {

struct Batch {
    int number = 0;
    long long sum = 0;
    std::thread::id worker;
};

// Work of uneven length, so that later batches often finish first.
void Work(Batch& batch) {
    // Batch 1 gets 2919 rounds and batch 2 only 838 (15838 % 5000), so with several jobs batch 2
    // can be done first.
    const int rounds = (batch.number * 7919) % 5000;
    for (int i = 0; i < rounds; ++i) {
        batch.sum += i % (batch.number + 1);
    }
    batch.worker = std::this_thread::get_id();
}

TEST(OrderedJobs, TakesEveryBatchInOrderWithFewUnderWay) {
    for (const int jobs : {1, 2, 4}) {
        SCOPED_TRACE(jobs);
        std::vector<int> taken;
        std::atomic<int> underWay = 0;
        int mostUnderWay = 0;
        bool elsewhere = false;
        {
            OrderedJobs<Batch> ordered(jobs, Work, [&](Batch& batch) {
                taken.push_back(batch.number);
                elsewhere = elsewhere || batch.worker != std::this_thread::get_id();
                --underWay;
            });
            for (int i = 0; i < 2000; ++i) {
                // Counted before Submit, so the batch being handed over is included: two jobs
                // allow at most 7.
                mostUnderWay = std::max(mostUnderWay, ++underWay);
                ordered.Submit(Batch{i, 0, {}});
            }
            ordered.Finish();
        }
        ASSERT_EQ(taken.size(), 2000u);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(taken[static_cast<std::size_t>(i)], i);
        }
        // The one being submitted, and three for each job.
        EXPECT_LE(mostUnderWay, 3 * jobs + 1);
        // One job must work on the thread that takes the batches; with more, a single batch worked
        // on another thread is enough.
        EXPECT_EQ(elsewhere, jobs > 1);
    }
}

// Batches under way weigh no more than the budget between them, unless one
// alone weighs more; waiting for room after a heavy one waits until it is
// taken, so that nothing more is made beside it.
TEST(OrderedJobs, BatchesUnderWayStayWithinTheirWeightBudget) {
    constexpr std::size_t kBudget = 100;
    const std::size_t weights[] = {10, 30, 250, 40, 40, 40, 90, 5, 5, 400, 1, 100, 60, 60};
    for (const int jobs : {1, 2, 4}) {
        SCOPED_TRACE(jobs);
        std::size_t underWay = 0;
        std::vector<int> taken;
        OrderedJobs<Batch> ordered(
            jobs, Work,
            [&](Batch& batch) {
                underWay -= weights[static_cast<std::size_t>(batch.number)];
                taken.push_back(batch.number);
            },
            kBudget);
        for (int i = 0; i < static_cast<int>(std::size(weights)); ++i) {
            const std::size_t weight = weights[static_cast<std::size_t>(i)];
            // Added before Submit, which may already take batches: subtracting first could wrap
            // the unsigned sum.
            underWay += weight;
            ordered.Submit(Batch{i, 0, {}}, weight);
            // After 10 and 30, submitting 250 passes only if both were taken first, leaving 250
            // alone; WaitForRoom must then bring the sum down to 100 or less.
            EXPECT_TRUE(underWay <= kBudget || underWay == weight) << i << ": " << underWay;
            ordered.WaitForRoom();
            EXPECT_LE(underWay, kBudget) << i;
        }
        ordered.Finish();
        EXPECT_EQ(underWay, 0u);
        EXPECT_EQ(taken.size(), std::size(weights));
        EXPECT_TRUE(std::is_sorted(taken.begin(), taken.end()));
    }
}

// A worker starts only when a batch finds every worker busy: with room for
// one batch at a time, one worker does them all, however many jobs.
TEST(OrderedJobs, JobsWithNothingToDoCostNoThread) {
    std::vector<int> taken;
    OrderedJobs<Batch> ordered(
        256, Work, [&taken](Batch& batch) { taken.push_back(batch.number); }, 10);
    for (int i = 0; i < 200; ++i) {
        ordered.Submit(Batch{i, 0, {}}, 10);
    }
    ordered.Finish();
    EXPECT_EQ(taken.size(), 200u);
    EXPECT_EQ(ordered.WorkerCount(), 1u);
}

// A system that refuses threads (memory or processes running short) gets
// the work done on the threads it gave, or on the caller's alone.
TEST(OrderedJobs, FewerThreadsWhenTheSystemGivesFewer) {
    const std::thread::id caller = std::this_thread::get_id();
    for (const std::size_t given : {0, 1, 3}) {
        SCOPED_TRACE(given);
        std::size_t started = 0;
        const auto start = [&](std::function<void()> body) {
            if (started == given) {
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            ++started;
            return std::thread(std::move(body));
        };
        // The workers hold their batches until all are submitted, so that
        // each batch asks for a worker of its own.
        std::atomic<bool> submitted = false;
        const auto held = [&](Batch& batch) {
            while (std::this_thread::get_id() != caller && !submitted) {
                std::this_thread::yield();
            }
            Work(batch);
        };
        std::vector<int> taken;
        OrderedJobs<Batch> ordered(
            8, held, [&taken](Batch& batch) { taken.push_back(batch.number); },
            std::numeric_limits<std::size_t>::max(), {}, start);
        for (int i = 0; i < 20; ++i) {
            ordered.Submit(Batch{i, 0, {}});
        }
        submitted = true;
        ordered.Finish();
        EXPECT_EQ(ordered.WorkerCount(), given);
        ASSERT_EQ(taken.size(), 20u);
        EXPECT_TRUE(std::is_sorted(taken.begin(), taken.end()));
    }
}

// Taken on the caller's thread or on their own, the batches before the
// failure are taken and the failure comes out where the caller submits or
// waits.
TEST(OrderedJobs, FailureOfAJobComesOutWhereItsBatchIsTaken) {
    for (const auto& [jobs, takeOn] :
         {std::pair{1, TakeOn::CallersThread}, std::pair{3, TakeOn::CallersThread},
          std::pair{3, TakeOn::OwnThread}}) {
        std::vector<int> taken;
        OrderedJobs<Batch> ordered(
            jobs,
            [](Batch& batch) {
                if (batch.number == 5) {
                    throw std::runtime_error("out of memory");
                }
            },
            [&taken](Batch& batch) { taken.push_back(batch.number); },
            std::numeric_limits<std::size_t>::max(), {}, OrderedJobs<Batch>::StartStdThread,
            takeOn);
        EXPECT_THROW(
            {
                for (int i = 0; i < 100; ++i) {
                    ordered.Submit(Batch{i, 0, {}});
                }
                ordered.Finish();
            },
            std::runtime_error);
        EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4}));
    }
}

// Taken on a thread of their own, the batches still come in order.
TEST(OrderedJobs, TakenOnAThreadOfTheirOwnInOrder) {
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> taken;
    bool onCaller = false;
    {
        OrderedJobs<Batch> ordered(
            4, Work,
            [&](Batch& batch) {
                taken.push_back(batch.number);
                onCaller = onCaller || std::this_thread::get_id() == caller;
            },
            std::numeric_limits<std::size_t>::max(), {}, OrderedJobs<Batch>::StartStdThread,
            TakeOn::OwnThread);
        for (int i = 0; i < 2000; ++i) {
            ordered.Submit(Batch{i, 0, {}});
        }
        ordered.Finish();
        ASSERT_EQ(taken.size(), 2000u);
        EXPECT_TRUE(std::is_sorted(taken.begin(), taken.end()));
        EXPECT_FALSE(onCaller);
    }
}

// Rows whose output is large beside their cells, as a comparison's is: a
// kilobyte a row from rows of a few bytes.
struct Wordy {
    std::int64_t firstNumber = 1;
    std::vector<SegmentInput> inputs;
    std::string output;

    static std::size_t EstimatedBytes(std::size_t rows, std::size_t cellBytes) {
        return InputBytes(rows, cellBytes) + rows * 1024;
    }
    [[nodiscard]] std::size_t HeldBytes() const { return InputBytes(inputs) + output.size(); }
};

// What the batches under way hold for output counts in the budget, so that
// 256 jobs hold no more than 4 would: never more batches than the budget
// takes, and no thread for a job with nothing to do.
TEST(RowBatches, WhatTheRowsGiveForOutputCountsInTheBudget) {
    using Batches = RowBatches<Wordy>;
    std::atomic<int> held = 0;
    int mostHeld = 0;
    std::int64_t rows = 0;
    {
        Batches batches(
            256,
            [&held](Wordy& batch) {
                ++held;
                batch.output.assign(batch.inputs.size() * 1024, 'x');
            },
            [&](Wordy& batch) {
                mostHeld = std::max(mostHeld, held.load());
                --held;
                rows += static_cast<std::int64_t>(batch.inputs.size());
            });
        for (int i = 0; i < 20000; ++i) {
            batches.Add(SegmentInput{});
        }
        batches.Flush();
    }
    EXPECT_EQ(rows, 20000);
    // A batch goes once it is expected to hold kBatchBytes.
    EXPECT_LE(static_cast<std::size_t>(mostHeld),
              Batches::kBytesUnderWay / Batches::kBatchBytes + 1);
}

}  // namespace
}  // namespace tessary
