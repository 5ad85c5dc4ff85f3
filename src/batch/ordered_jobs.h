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
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace tessary {

// Where the finished batches are taken.
enum class TakeOn {
    CallersThread,  // while the caller submits or waits
    OwnThread,      // a thread of their own, so that a caller that makes the
                    // batches never waits on what taking them costs (writing
                    // them out), nor taking them on making more
};

// Runs `work` on each batch on worker threads and hands the finished batches
// to `take` (on the caller's thread, or on one of their own), in the order
// they were submitted, so that the outcome is the same for any number of
// jobs. With one job both run on the caller's thread as each batch is
// submitted. A worker is started only
// when a batch finds every worker busy, up to one per job: jobs that the
// budget leaves nothing to do cost no thread. When the system cannot start a
// worker (memory or processes running short) the batches go to those it
// started, or to the caller's thread when it started none. Only a few
// batches per job are under way at a time, and only as much of their weight
// (bytes, say) as the budget allows, or one batch alone that weighs more:
// Submit waits for room, taking the finished ones, so memory stays bounded
// however many batches come and however large they are. A batch weighs what
// Submit is told until its work is done, then what `weigh` finds it holds
// (what the work made included), until it is taken.
template <class Batch>
class OrderedJobs {
  public:
    using Step = std::function<void(Batch&)>;
    using Weigh = std::function<std::size_t(const Batch&)>;
    // Starts a thread that runs the body; throws as std::thread does when it cannot.
    using StartThread = std::function<std::thread(std::function<void()>)>;

    OrderedJobs(int jobs, Step work, Step take,
                std::size_t weightBudget = std::numeric_limits<std::size_t>::max(),
                Weigh weigh = {}, StartThread start = StartStdThread,
                TakeOn takeOn = TakeOn::CallersThread)
        : mostWorkers_(jobs > 1 ? static_cast<std::size_t>(jobs) : 0),
          takeOn_(takeOn),
          maxUnderWay_(std::max<std::size_t>(mostWorkers_, 1) * kBatchesPerJob),
          weightBudget_(weightBudget),
          work_(std::move(work)),
          take_(std::move(take)),
          weigh_(std::move(weigh)),
          start_(std::move(start)) {
        workers_.reserve(mostWorkers_);
    }

    ~OrderedJobs() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            queued_.clear();
        }
        workToDo_.notify_all();
        workDone_.notify_all();
        for (std::thread& worker : workers_) {
            worker.join();
        }
        if (taker_.joinable()) {
            taker_.join();
        }
    }

    OrderedJobs(const OrderedJobs&) = delete;
    OrderedJobs& operator=(const OrderedJobs&) = delete;

    // A failure of `work` comes out of the Submit, WaitForRoom or Finish that
    // takes its batch.
    void Submit(Batch batch, std::size_t weight = 0) {
        if (mostWorkers_ == 0) {
            work_(batch);
            take_(batch);
            return;
        }
        auto slot = std::make_unique<Slot>(std::move(batch), weight);
        std::unique_lock lock(mutex_);
        WaitUntil(lock, [this, weight] {
            return underWay_.empty() ||
                   (underWay_.size() < maxUnderWay_ && weightUnderWay_ <= weightBudget_ &&
                    weight <= weightBudget_ - weightUnderWay_);
        });
        if (idle_ == 0 && workers_.size() < mostWorkers_ && !StartWorker() && workers_.empty()) {
            // Not one worker: this batch and every later one are done here.
            mostWorkers_ = 0;
            lock.unlock();
            work_(slot->batch);
            take_(slot->batch);
            return;
        }
        StartTakerIfWanted();
        weightUnderWay_ += weight;
        queued_.push_back(slot.get());
        underWay_.push_back(std::move(slot));
        workToDo_.notify_one();
    }

    // Waits while the batches under way weigh more than the budget (a single
    // heavy one), taking the finished ones: for whoever makes the batches,
    // before making more.
    void WaitForRoom() {
        std::unique_lock lock(mutex_);
        WaitUntil(lock, [this] { return weightUnderWay_ <= weightBudget_; });
    }

    // Waits for every batch and takes the rest.
    void Finish() {
        std::unique_lock lock(mutex_);
        WaitUntil(lock, [this] { return underWay_.empty() && !taking_; });
    }

    // The threads started so far besides the caller's.
    [[nodiscard]] std::size_t WorkerCount() const {
        const std::lock_guard lock(mutex_);
        return workers_.size();
    }

    static std::thread StartStdThread(std::function<void()> body) {
        return std::thread(std::move(body));
    }

  private:
    static constexpr std::size_t kBatchesPerJob = 3;

    // false when the system refuses another thread; no more are asked for then.
    bool StartWorker() {
        try {
            workers_.push_back(start_([this] { WorkUntilStopped(); }));
            return true;
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
        mostWorkers_ = workers_.size();
        return false;
    }

    struct Slot {
        Slot(Batch b, std::size_t w) : batch(std::move(b)), weight(w) {}
        Batch batch;
        std::size_t weight;
        bool done = false;
        std::exception_ptr failure;
    };

    // Waits until `enough` holds: taking the finished batches meanwhile, or
    // while the thread of their own takes them. A failure of the work or of
    // taking comes out here.
    template <class Enough>
    void WaitUntil(std::unique_lock<std::mutex>& lock, Enough enough) {
        if (!taker_.joinable()) {
            TakeFinishedUntil(lock, enough);
            return;
        }
        while (!failure_ && !enough()) {
            roomMade_.wait(lock);
        }
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

    // A thread of their own takes the batches, once there are workers.
    void StartTakerIfWanted() {
        if (takeOn_ != TakeOn::OwnThread || taker_.joinable() || mostWorkers_ == 0) {
            return;
        }
        try {
            taker_ = start_([this] { TakeUntilStopped(); });
        } catch (const std::system_error&) {
            takeOn_ = TakeOn::CallersThread;
        } catch (const std::bad_alloc&) {
            takeOn_ = TakeOn::CallersThread;
        }
    }

    // The taker's loop: each batch at the front as soon as it is done. A
    // batch's weight counts until it has been taken, so that what taking it
    // holds stays within the budget too.
    void TakeUntilStopped() {
        std::unique_lock lock(mutex_);
        while (true) {
            workDone_.wait(lock, [this] {
                return stopping_ || (!underWay_.empty() && underWay_.front()->done);
            });
            if (stopping_) {
                return;
            }
            std::unique_ptr<Slot> slot = std::move(underWay_.front());
            underWay_.pop_front();
            taking_ = true;
            lock.unlock();
            std::exception_ptr failure = slot->failure;
            if (!failure) {
                try {
                    take_(slot->batch);
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            lock.lock();
            taking_ = false;
            weightUnderWay_ -= slot->weight;
            roomMade_.notify_all();
            if (failure) {
                failure_ = failure;
                return;
            }
        }
    }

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
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            workToDo_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
            --idle_;
            if (queued_.empty()) {
                return;
            }
            Slot* const slot = queued_.front();
            queued_.pop_front();
            lock.unlock();
            std::optional<std::size_t> weighed;
            try {
                work_(slot->batch);
                if (weigh_) {
                    weighed = weigh_(slot->batch);
                }
            } catch (...) {
                slot->failure = std::current_exception();
            }
            lock.lock();
            if (weighed) {
                weightUnderWay_ = weightUnderWay_ - slot->weight + *weighed;
                slot->weight = *weighed;
            }
            slot->done = true;
            workDone_.notify_all();
        }
    }

    // Set once, on the caller's thread, before or while the lock is held.
    std::size_t mostWorkers_;  // none: every batch is done on the caller's thread
    TakeOn takeOn_;
    const std::size_t maxUnderWay_;
    const std::size_t weightBudget_;
    const Step work_;
    const Step take_;
    const Weigh weigh_;
    const StartThread start_;
    mutable std::mutex mutex_;
    std::condition_variable workToDo_;
    std::condition_variable workDone_;
    std::condition_variable roomMade_;            // a batch has been taken, on the taker's thread
    std::deque<std::unique_ptr<Slot>> underWay_;  // submitted and not yet taken, in order
    std::deque<Slot*> queued_;                    // not yet started
    std::size_t weightUnderWay_ = 0;
    std::size_t idle_ = 0;  // workers waiting for a batch
    bool stopping_ = false;
    bool taking_ = false;         // the taker is in `take`
    std::exception_ptr failure_;  // of the work or of taking, seen by the taker
    std::vector<std::thread> workers_;
    std::thread taker_;
};

}  // namespace tessary
