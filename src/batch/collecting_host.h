#pragma once

#include <string>
#include <vector>

#include "engine/design_host.h"

namespace tessary {

// Answers every message box at once and keeps its text; nothing waits.
class CollectingHost : public DesignHost {
  public:
    void Pause(double, const std::string&) override {}
    MessageAnswer ShowMessage(const Message& message) override {
        texts_.push_back(message.text);
        return MessageAnswer::Ok;
    }
    [[nodiscard]] std::vector<std::string> TakeTexts() { return std::move(texts_); }

  private:
    std::vector<std::string> texts_;
};

}  // namespace tessary
