#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace tessary {

// Runs `work` on each batch on worker threads and hands the finished batches
// to `take` on the caller's thread, in the order they were submitted, so that
// the outcome is the same for any number of jobs. With one job both run on
// the caller's thread as each batch is submitted; so they do when the system
// cannot start a single worker, and with fewer workers when it cannot start
// them all (memory or processes running short). Only a few batches per job
// are under way at a time, and only as much of their weight (bytes, say) as
// the budget allows, or one batch alone that weighs more: Submit waits for
// room, taking the finished ones, so memory stays bounded however many
// batches come and however large they are.
template <class Batch>
class OrderedJobs {
  public:
    using Step = std::function<void(Batch&)>;
    // Starts a thread that runs the body; throws as std::thread does when it cannot.
    using StartThread = std::function<std::thread(std::function<void()>)>;

    OrderedJobs(int jobs, Step work, Step take,
                std::size_t weightBudget = std::numeric_limits<std::size_t>::max(),
                const StartThread& start = StartStdThread)
        : weightBudget_(weightBudget), work_(std::move(work)), take_(std::move(take)) {
        if (jobs > 1) {
            workers_.reserve(static_cast<std::size_t>(jobs));
            for (int i = 0; i < jobs; ++i) {
                if (!StartWorker(start)) {
                    break;
                }
            }
        }
        maxUnderWay_ = std::max<std::size_t>(workers_.size(), 1) * kBatchesPerJob;
    }

    ~OrderedJobs() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            queued_.clear();
        }
        workToDo_.notify_all();
        for (std::thread& worker : workers_) {
            worker.join();
        }
    }

    OrderedJobs(const OrderedJobs&) = delete;
    OrderedJobs& operator=(const OrderedJobs&) = delete;

    // A failure of `work` comes out of the Submit, WaitForRoom or Finish that
    // takes its batch.
    void Submit(Batch batch, std::size_t weight = 0) {
        if (workers_.empty()) {
            work_(batch);
            take_(batch);
            return;
        }
        auto slot = std::make_unique<Slot>(std::move(batch), weight);
        std::unique_lock lock(mutex_);
        TakeFinishedUntil(lock, [this, weight] {
            return underWay_.empty() ||
                   (underWay_.size() < maxUnderWay_ && weightUnderWay_ <= weightBudget_ &&
                    weight <= weightBudget_ - weightUnderWay_);
        });
        weightUnderWay_ += weight;
        queued_.push_back(slot.get());
        underWay_.push_back(std::move(slot));
        workToDo_.notify_one();
    }

    // Waits while the batches under way weigh more than the budget (a single
    // heavy one), taking the finished ones: for whoever makes the batches,
    // before making more.
    void WaitForRoom() {
        if (workers_.empty()) {
            return;
        }
        std::unique_lock lock(mutex_);
        TakeFinishedUntil(lock, [this] { return weightUnderWay_ <= weightBudget_; });
    }

    // Waits for every batch and takes the rest.
    void Finish() {
        if (workers_.empty()) {
            return;
        }
        std::unique_lock lock(mutex_);
        TakeFinishedUntil(lock, [this] { return underWay_.empty(); });
    }

    // The threads the work runs on besides the caller's: none with one job.
    [[nodiscard]] std::size_t workerCount() const { return workers_.size(); }

  private:
    static constexpr std::size_t kBatchesPerJob = 3;

    static std::thread StartStdThread(std::function<void()> body) {
        return std::thread(std::move(body));
    }

    // false when the system refuses another thread.
    bool StartWorker(const StartThread& start) {
        try {
            workers_.push_back(start([this] { WorkUntilStopped(); }));
            return true;
        } catch (const std::system_error&) {
            return false;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    struct Slot {
        Slot(Batch b, std::size_t w) : batch(std::move(b)), weight(w) {}
        Batch batch;
        const std::size_t weight;
        bool done = false;
        std::exception_ptr failure;
    };

    // Takes the finished batches at the front until `enough` holds, waiting
    // for the workers meanwhile.
    template <class Enough>
    void TakeFinishedUntil(std::unique_lock<std::mutex>& lock, Enough enough) {
        while (true) {
            while (!underWay_.empty() && underWay_.front()->done) {
                const std::unique_ptr<Slot> slot = std::move(underWay_.front());
                underWay_.pop_front();
                weightUnderWay_ -= slot->weight;
                lock.unlock();
                if (slot->failure) {
                    std::rethrow_exception(slot->failure);
                }
                take_(slot->batch);
                lock.lock();
            }
            if (enough()) {
                return;
            }
            workDone_.wait(lock);
        }
    }

    void WorkUntilStopped() {
        while (true) {
            std::unique_lock lock(mutex_);
            workToDo_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
            if (queued_.empty()) {
                return;
            }
            Slot* const slot = queued_.front();
            queued_.pop_front();
            lock.unlock();
            try {
                work_(slot->batch);
            } catch (...) {
                slot->failure = std::current_exception();
            }
            lock.lock();
            slot->done = true;
            workDone_.notify_one();
        }
    }

    std::size_t maxUnderWay_ = kBatchesPerJob;
    const std::size_t weightBudget_;
    const Step work_;
    const Step take_;
    std::mutex mutex_;
    std::condition_variable workToDo_;
    std::condition_variable workDone_;
    std::deque<std::unique_ptr<Slot>> underWay_;  // submitted and not yet taken, in order
    std::deque<Slot*> queued_;                    // not yet started
    std::size_t weightUnderWay_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace tessary
