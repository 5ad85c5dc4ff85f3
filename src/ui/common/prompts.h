#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ui/common/message.h"

namespace tessary::ui {

enum class FileDialogMode { Save, Open };

// What the window's one file dialog is asked: its title, the name it offers
// (the name last chosen in it, or none) and its file-type filter.
struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Save;
    std::string title;
    std::string fileName;
    std::string filter;  // empty: no filter

    friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

// A question answered by one of a few named choices or by Cancel, such as
// which design sheets to export. The choices stand in the order given, the
// first one the default.
struct ChoiceQuestion {
    std::string text;
    std::string title;                 // empty: the program's title
    std::vector<std::string> choices;  // the buttons' captions, with their access keys

    friend bool operator==(const ChoiceQuestion&, const ChoiceQuestion&) = default;
};

// A question answered by a line of text, or by Cancel: which segment to go
// to. The answer is checked by the one who asks.
struct TextQuestion {
    std::string text;
    std::string title;    // empty: the program's title
    std::string initial;  // the text the line starts with, selected

    friend bool operator==(const TextQuestion&, const TextQuestion&) = default;
};

// The modal questions of the window. The program shows real dialogs; tests
// answer from a script and record what was asked.
class Prompts {
  public:
    virtual ~Prompts() = default;
    virtual MessageAnswer ShowMessage(const Message& message) = 0;
    // The same with a check box ("Do not ask again") under the text, unticked
    // at first. Prompts without one ask the message alone.
    virtual CheckedAnswer ShowMessageWithCheckBox(const Message& message,
                                                  const std::string& checkBox) {
        (void)checkBox;
        return {ShowMessage(message), false};
    }
    // The chosen path, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> ChooseFile(const FileDialogRequest& request) = 0;
    // The index of the choice taken, or nothing when the question was cancelled.
    virtual std::optional<std::size_t> AskChoice(const ChoiceQuestion& question) = 0;
    // The text typed, or nothing when the question was cancelled.
    virtual std::optional<std::string> AskText(const TextQuestion& question) = 0;
};

}  // namespace tessary::ui
