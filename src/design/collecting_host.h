#pragma once

#include <string>
#include <vector>

#include "engine/design_host.h"

namespace tessary {

// Keeps the text of every notification; nothing waits.
class CollectingHost : public DesignHost {
  public:
    void Progress(const std::string&) override {}
    void Notify(const Notification& notification) override { texts_.push_back(notification.text); }
    [[nodiscard]] std::vector<std::string> TakeTexts() { return std::move(texts_); }

  private:
    std::vector<std::string> texts_;
};

}  // namespace tessary
