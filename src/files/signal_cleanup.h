#pragma once

#include <filesystem>

namespace tessary {

// While it lives, SIGINT, SIGTERM and SIGHUP remove the named file before
// they end the program: a temporary file of a save that is cut short is not
// left behind. Signals that the program ignores or handles itself are left to
// the program. One at a time; a second one made meanwhile does nothing.
class RemoveOnTerminatingSignal {
  public:
    explicit RemoveOnTerminatingSignal(const std::filesystem::path& path);
    ~RemoveOnTerminatingSignal();
    RemoveOnTerminatingSignal(const RemoveOnTerminatingSignal&) = delete;
    RemoveOnTerminatingSignal& operator=(const RemoveOnTerminatingSignal&) = delete;

  private:
    bool armed_ = false;
};

}  // namespace tessary
