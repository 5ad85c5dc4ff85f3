#pragma once

#include <QColor>

#include "engine/lining_comparison.h"

namespace tessary::ui {

// Each lining's colour wherever linings are drawn.
[[nodiscard]] QColor LiningColour(Lining lining);

}  // namespace tessary::ui
