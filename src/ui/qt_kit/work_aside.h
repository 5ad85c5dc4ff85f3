#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tessary::ui {

// The window's work aside: reading and writing files and building long texts
// on a thread of their own, while the window's event loop goes on so that
// the windows keep painting. Each work ends in a call back on the window's
// thread, from its event loop. Until then the designer's input to the
// windows is held back and a busy cursor shows, so that no command starts
// while the work reads what the window holds: keys typed meanwhile arrive
// once the work is done, clicks and closing are dropped. The work must touch
// nothing of the window but what it is given.
class WorkAside final : public QObject {
  public:
    explicit WorkAside(QObject* parent = nullptr);
    // Work still under way is waited for; what it ends in is not called.
    ~WorkAside() override;
    WorkAside(const WorkAside&) = delete;
    WorkAside& operator=(const WorkAside&) = delete;

    // Runs `work` aside, then `then` with its result; works end in the order
    // they started. An exception the work throws comes out of the event loop
    // in place of the call.
    template <typename Result>
    void run(std::function<Result()> work, std::function<void(Result)> then) {
        auto result = std::make_shared<std::optional<Result>>();
        start([work = std::move(work), result] { result->emplace(work()); },
              [then = std::move(then), result] { then(std::move(**result)); });
    }

    // The same, started from the event loop once the event it is asked in
    // has been handled, so that the work reads every change made by then:
    // `makeWork` makes it at that moment. Under way from now.
    template <typename Result>
    void runSoon(std::function<std::function<Result()>()> makeWork,
                 std::function<void(Result)> then) {
        startSoon([this, makeWork = std::move(makeWork), then = std::move(then)] {
            run<Result>(makeWork(), then);
        });
    }

    // Some work is under way, or its call back has not yet returned.
    [[nodiscard]] bool underWay() const { return underWay_ > 0; }

  private:
    struct Run;
    // Lowers a count as it goes, however the call it outlives ends.
    class CountDown {
      public:
        explicit CountDown(int& count) : count_(count) {}
        ~CountDown();
        CountDown(const CountDown&) = delete;
        CountDown& operator=(const CountDown&) = delete;

      private:
        int& count_;
    };
    void start(std::function<void()> work, std::function<void()> then);
    void startSoon(std::function<void()> start);
    void endFinished();

    std::vector<std::unique_ptr<Run>> runs_;
    int underWay_ = 0;
};

}  // namespace tessary::ui
