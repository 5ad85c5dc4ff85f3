#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/design_host.h"

namespace tessary::ui {

// The host of a field check outside a design run: it shows the check's
// messages and never pauses.
class MessageHost final : public DesignHost {
  public:
    explicit MessageHost(std::function<MessageAnswer(const Message&)> show)
        : show_(std::move(show)) {}

    void Pause(double /*seconds*/, const std::string& /*log*/) override {}
    MessageAnswer ShowMessage(const Message& message) override { return show_(message); }

  private:
    std::function<MessageAnswer(const Message&)> show_;
};

}  // namespace tessary::ui
