#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace tessary::ui {

// A file the designer is asked to save to.
struct SaveFileRequest {
    std::string title;     // "Save Cross-Section as PNG"
    std::string fileName;  // the name offered
    std::string filter;    // "PNG images (*.png)"
};

// What the details panel asks of the window. The window plugs in its own
// prompts; tests answer from a script.
struct PanelPrompts {
    // The chosen path, or none when cancelled. It does not ask about
    // replacing a file: `confirm` does.
    std::function<std::optional<std::string>(const SaveFileRequest&)> chooseSaveFile;
    // An OK / Cancel question; true for OK.
    std::function<bool(const std::string& question)> confirm;
    // A failure the designer must know about.
    std::function<void(const std::string& text)> reportFailure;
};

// Qt's own file dialog and message boxes over `parent`.
[[nodiscard]] PanelPrompts QtPanelPrompts(QWidget* parent);

}  // namespace tessary::ui
