#pragma once

#include <QListWidget>
#include <vector>

#include "engine/input_checks.h"

namespace tessary::ui {

// The remarks on the segment's input fields. They never stop Calculate;
// activating one asks the window to put the cursor in its field.
class InputCheckList final : public QListWidget {
    Q_OBJECT

  public:
    explicit InputCheckList(QWidget* parent = nullptr);

    void setChecks(const std::vector<InputCheck>& checks);

  signals:
    void fieldChosen(tessary::InputField field);

  private:
    std::vector<InputCheck> checks_;
};

// "Problem: ...", "Warning: ..." or "Note: ...", as the list and the design sheet say it.
[[nodiscard]] std::string CheckLine(const InputCheck& check);

}  // namespace tessary::ui
