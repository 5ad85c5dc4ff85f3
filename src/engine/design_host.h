#pragma once

#include <string>

namespace tessary {

enum class MessageIcon { None, Information, Warning, Critical };
enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

// A modal message box as the user sees it.
struct Message {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Shown on request under the text, as why it happened; empty: none.
    std::string detail{};

    friend bool operator==(const Message&, const Message&) = default;
};

// What a design run needs of whoever runs it: the window pauses (letting the
// log repaint) and shows message boxes; the command line and the tests
// neither wait nor block.
class DesignHost {
  public:
    virtual ~DesignHost() = default;
    // Every caller passes 0.1 s; the log shown should be `log`.
    virtual void Pause(double seconds, const std::string& log) = 0;
    virtual MessageAnswer ShowMessage(const Message& message) = 0;
};

}  // namespace tessary
