#pragma once

#include "engine/design_host.h"
#include "ui/common/message.h"

namespace tessary::ui {

// How the window shows what a design run tells the designer: a message box
// with an OK button, its title and icon chosen by the notification's severity.
[[nodiscard]] Message MessageFor(const Notification& notification);

}  // namespace tessary::ui
