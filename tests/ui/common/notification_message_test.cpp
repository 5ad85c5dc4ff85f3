#include "ui/common/notification_message.h"

#include <gtest/gtest.h>

namespace tessary::ui {
namespace {

// What a design run tells becomes a message box with an OK button, its
// title and icon chosen by how much it asks of the designer.
TEST(MessageFor, ChoosesTheTitleAndIconBySeverity) {
    const std::pair<Severity, Message> cases[] = {
        {Severity::Note,
         {"Grass is assumed.", "Tessary - Beta", MessageIcon::None, MessageButtons::Ok}},
        {Severity::Warning,
         {"Grass is assumed.", "Tessary - Beta", MessageIcon::Warning, MessageButtons::Ok}},
        {Severity::InputError,
         {"Grass is assumed.", "Empty Field Error", MessageIcon::Warning, MessageButtons::Ok}},
    };
    for (const auto& [severity, message] : cases) {
        EXPECT_EQ(MessageFor(Notification{"Grass is assumed.", severity}), message);
    }
}

}  // namespace
}  // namespace tessary::ui
