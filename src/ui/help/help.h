#pragma once

#include <QObject>

#include "ui/document/feature_context.h"
#include "ui/help/help_windows.h"

namespace tessary::ui {

// The Help menu: the user guide and the About box, usable even while a
// design run holds the window.
class ProgramHelp final : public QObject {
  public:
    explicit ProgramHelp(const FeatureContext& context);

    [[nodiscard]] HelpWindows& windows() { return windows_; }

  private:
    HelpWindows windows_;
};

}  // namespace tessary::ui
