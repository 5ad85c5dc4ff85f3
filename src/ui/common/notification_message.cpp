/*
 * Turns what a design run reports into an OK message box: the severity alone picks title and icon,
 * and the text passes through unchanged.
 */
#include "ui/common/notification_message.h"

#include <string_view>

#include "ui/common/program_identity.h"

namespace tessary::ui {
namespace {

// The only input error a run reports is an empty field.
constexpr std::string_view kEmptyFieldTitle = "Empty Field Error";

}  // namespace

Message MessageFor(const Notification& notification) {
    Message message{notification.text, std::string(kProgramTitle), MessageIcon::None,
                    MessageButtons::Ok};
    switch (notification.severity) {
        case Severity::Note:
            break;
        case Severity::Warning:
            message.icon = MessageIcon::Warning;
            break;
        case Severity::InputError:
            // Both warning severities share one icon, so the title is what sets an input error
            // apart.
            message.title = std::string(kEmptyFieldTitle);
            message.icon = MessageIcon::Warning;
            break;
    }
    return message;
}

}  // namespace tessary::ui
