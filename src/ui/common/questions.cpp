/*
 * Routes the window's questions to its prompts, filling in the program's title where a message has
 * none. AskOkCancel, Tell and Notify go through Ask for this; AskWithCheckBox repeats the step
 * because it calls a different method of Prompts.
 */
#include "ui/common/questions.h"

#include <filesystem>
#include <system_error>

#include "ui/common/notification_message.h"
#include "ui/common/program_identity.h"

namespace tessary::ui {

MessageAnswer Ask(Prompts& prompts, Message message) {
    if (message.title.empty()) {
        message.title = std::string(kProgramTitle);
    }
    return prompts.ShowMessage(message);
}

CheckedAnswer AskWithCheckBox(Prompts& prompts, Message message, std::string_view checkBox) {
    if (message.title.empty()) {
        message.title = std::string(kProgramTitle);
    }
    return prompts.ShowMessageWithCheckBox(message, std::string(checkBox));
}

MessageAnswer AskOkCancel(Prompts& prompts, std::string_view question) {
    return Ask(prompts,
               Message{std::string(question), {}, MessageIcon::None, MessageButtons::OkCancel});
}

void Tell(Prompts& prompts, std::string_view text, MessageIcon icon, std::string detail) {
    Ask(prompts, Message{std::string(text), {}, icon, MessageButtons::Ok, std::move(detail)});
}

void Notify(Prompts& prompts, const Notification& notification) {
    Ask(prompts, MessageFor(notification));
}

bool MayWriteTo(Prompts& prompts, const std::string& path) {
    std::error_code error;
    // A path where nothing is found returns true without a box, and Cancel on the box returns
    // false. The overload taking an error code keeps a failed lookup from throwing.
    return !std::filesystem::exists(path, error) ||
           AskOkCancel(prompts, "File exists! Do you want to overwrite this file?") ==
               MessageAnswer::Ok;
}

}  // namespace tessary::ui
