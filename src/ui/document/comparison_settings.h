#pragma once

#include "engine/lining_comparison.h"

class QSettings;

namespace tessary::ui {

// The stone's angle of repose that the window's side-slope checks assume:
// the settings' value where it is a usable angle, 42 degrees otherwise.
[[nodiscard]] ComparisonSettings ReadComparisonSettings(const QSettings& settings);

}  // namespace tessary::ui
