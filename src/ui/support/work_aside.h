#pragma once

#include <functional>
#include <optional>

namespace tessary::ui {

// Runs `work` on a thread of its own and returns when it is done. The event
// loop goes on meanwhile, so that the windows keep painting; the designer's
// input to them is held back and a busy cursor shows, so that no command
// starts while the work reads or writes what the window holds: keys typed
// meanwhile arrive once the work is done, clicks are dropped. The
// work must touch nothing of the window but what it is given. An exception
// it throws comes out here.
void WorkAside(const std::function<void()>& work);

// The same for work with a result.
template <typename Result>
Result WorkAside(const std::function<Result()>& work) {
    std::optional<Result> result;
    WorkAside(std::function<void()>([&] { result.emplace(work()); }));
    return std::move(*result);
}

}  // namespace tessary::ui
