#pragma once

#include <string>

namespace tessary::ui {

enum class MessageIcon { None, Information, Warning, Critical };
// SaveDontSaveCancel is the question before results that were never saved
// are dropped: Save, Don't Save, or Cancel to stop the command. RecoverDiscard
// is the question at start on work the last run left unsaved;
// CalculateDiscardCancel the one before a segment's edits that were not
// calculated give way to another segment. OkSaveListCopy is a message whose
// list of rows can be saved or copied whole. TessaryOlderCancel is the
// question before a project is saved in the older project file, which
// cannot keep all it holds.
enum class MessageButtons {
    Ok,
    OkCancel,
    SaveDontSaveCancel,
    RecoverDiscard,
    CalculateDiscardCancel,
    OkSaveListCopy,
    TessaryOlderCancel
};
enum class MessageAnswer {
    Ok,
    Cancel,
    Save,
    DontSave,
    Recover,
    Discard,
    Calculate,
    SaveList,
    Copy,
    SaveAsTessary,
    KeepOlderFormat
};

// A modal message box as the designer sees it. An empty title stands for the
// program's title.
struct Message {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Shown on request under the text, as why it happened; empty: none.
    std::string detail{};

    friend bool operator==(const Message&, const Message&) = default;
};

// The answer to a message with a check box under its text, and whether the
// box was ticked.
struct CheckedAnswer {
    MessageAnswer answer = MessageAnswer::Cancel;
    bool ticked = false;

    friend bool operator==(const CheckedAnswer&, const CheckedAnswer&) = default;
};

}  // namespace tessary::ui
