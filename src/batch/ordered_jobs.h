#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessary {

// Runs `work` on each batch on worker threads and hands the finished batches
// to `take` on the caller's thread, in the order they were submitted, so that
// the outcome is the same for any number of jobs. With one job both run on
// the caller's thread as each batch is submitted. Only a few batches per job
// are under way at a time: Submit waits for room, taking the finished ones,
// so memory stays bounded however many batches come.
template <class Batch>
class OrderedJobs {
  public:
    using Step = std::function<void(Batch&)>;

    OrderedJobs(int jobs, Step work, Step take)
        : jobs_(jobs < 1 ? 1 : jobs),
          maxUnderWay_(static_cast<std::size_t>(jobs_) * kBatchesPerJob),
          work_(std::move(work)),
          take_(std::move(take)) {
        if (jobs_ > 1) {
            workers_.reserve(static_cast<std::size_t>(jobs_));
            for (int i = 0; i < jobs_; ++i) {
                workers_.emplace_back([this] { WorkUntilStopped(); });
            }
        }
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

    // A failure of `work` comes out of the Submit or Finish that takes its batch.
    void Submit(Batch batch) {
        if (workers_.empty()) {
            work_(batch);
            take_(batch);
            return;
        }
        auto slot = std::make_unique<Slot>(std::move(batch));
        std::unique_lock lock(mutex_);
        TakeFinished(lock, maxUnderWay_);
        queued_.push_back(slot.get());
        underWay_.push_back(std::move(slot));
        workToDo_.notify_one();
    }

    // Waits for every batch and takes the rest.
    void Finish() {
        if (workers_.empty()) {
            return;
        }
        std::unique_lock lock(mutex_);
        TakeFinished(lock, 1);
    }

  private:
    static constexpr std::size_t kBatchesPerJob = 3;

    struct Slot {
        explicit Slot(Batch b) : batch(std::move(b)) {}
        Batch batch;
        bool done = false;
        std::exception_ptr failure;
    };

    // Takes the finished batches at the front, waiting until fewer than
    // `limit` are under way.
    void TakeFinished(std::unique_lock<std::mutex>& lock, std::size_t limit) {
        while (true) {
            while (!underWay_.empty() && underWay_.front()->done) {
                const std::unique_ptr<Slot> slot = std::move(underWay_.front());
                underWay_.pop_front();
                lock.unlock();
                if (slot->failure) {
                    std::rethrow_exception(slot->failure);
                }
                take_(slot->batch);
                lock.lock();
            }
            if (underWay_.size() < limit) {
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

    const int jobs_;
    const std::size_t maxUnderWay_;
    const Step work_;
    const Step take_;
    std::mutex mutex_;
    std::condition_variable workToDo_;
    std::condition_variable workDone_;
    std::deque<std::unique_ptr<Slot>> underWay_;  // submitted and not yet taken, in order
    std::deque<Slot*> queued_;                    // not yet started
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace tessary
