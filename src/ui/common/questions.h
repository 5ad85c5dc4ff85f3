#pragma once

#include <string>
#include <string_view>

#include "engine/design_host.h"
#include "ui/common/prompts.h"

namespace tessary::ui {

// The window's ways of asking through its prompts. A message without a title
// of its own carries the program's.
MessageAnswer Ask(Prompts& prompts, Message message);
// With a check box under the text, such as "Do not ask again".
CheckedAnswer AskWithCheckBox(Prompts& prompts, Message message, std::string_view checkBox);
MessageAnswer AskOkCancel(Prompts& prompts, std::string_view question);
void Tell(Prompts& prompts, std::string_view text, MessageIcon icon, std::string detail = {});
// What a design run or a field check tells the designer.
void Notify(Prompts& prompts, const Notification& notification);

// A check that logs nothing and whose notifications show at once.
class NotifyingHost final : public DesignHost {
  public:
    explicit NotifyingHost(Prompts& prompts) : prompts_(prompts) {}
    void Progress(const std::string& /*log*/) override {}
    void Notify(const Notification& notification) override {
        tessary::ui::Notify(prompts_, notification);
    }

  private:
    Prompts& prompts_;
};

// A file that is there already is replaced only when the designer says so:
// "File exists! Do you want to overwrite this file?".
[[nodiscard]] bool MayWriteTo(Prompts& prompts, const std::string& path);

}  // namespace tessary::ui
