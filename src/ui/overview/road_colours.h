#pragma once

#include <QColor>

#include "ui/overview/figures/road_plan.h"

namespace tessary::ui {

// Each lining in its colour of the catalogue, as the cross-section draws it.
[[nodiscard]] QColor BarColour(BarKind kind);

inline const QColor kRoadPaper(0xff, 0xff, 0xff);
inline const QColor kRoadInk(0x22, 0x22, 0x22);
inline const QColor kRoadQuietInk(0x5f, 0x5f, 0x5f);
inline const QColor kLaneGround(0xf2, 0xf2, 0xef);
inline const QColor kGrid(0xdd, 0xdd, 0xdd);
inline const QColor kWarning(0xb0, 0x1c, 0x1c);

}  // namespace tessary::ui
