#pragma once

#include <QListWidget>
#include <optional>
#include <string>
#include <vector>

#include "engine/input_checks.h"

namespace tessary::ui {

// The remarks on the segment's input fields. They never stop Calculate;
// activating one asks the window to put the cursor in its field.
class InputCheckList final : public QListWidget {
    Q_OBJECT

  public:
    explicit InputCheckList(QWidget* parent = nullptr);

    // The project's own note, if any, stands first; it has no field of the
    // segment to go to.
    void setChecks(const std::vector<InputCheck>& checks,
                   const std::optional<std::string>& projectNote = std::nullopt);

  signals:
    void fieldChosen(tessary::InputField field);

  private:
    std::vector<InputCheck> checks_;
    std::optional<std::string> projectNote_;
};

// "Problem: ...", "Warning: ..." or "Note: ...", as the list and the design sheet say it.
[[nodiscard]] std::string CheckLine(const InputCheck& check);

}  // namespace tessary::ui
