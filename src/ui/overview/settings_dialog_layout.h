#pragma once

#include <functional>

class QCheckBox;
class QDialog;
class QFormLayout;
class QLabel;

namespace tessary::ui {

// What the dialogs of a project's own values share, top to bottom: the help
// above the values' form, "Use as Default for New Projects", the refusal of a
// value in red (hidden until there is one), and OK, Cancel and Restore
// Defaults.
struct SettingsDialogParts {
    QCheckBox* useAsDefault;
    QLabel* refusal;
};

SettingsDialogParts LayOutSettingsDialog(QDialog& dialog, QLabel* help, QFormLayout* form,
                                         const char* refusalName,
                                         const std::function<void()>& restoreDefaults);

}  // namespace tessary::ui
