#pragma once

#include <QBrush>
#include <QColor>

#include "model/lining_look.h"

namespace tessary::ui {

// A colour of the core's drawings as the window paints it.
[[nodiscard]] inline QColor ColourOf(DrawingColour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

[[nodiscard]] inline Qt::BrushStyle BrushStyleOf(FillPattern pattern) {
    switch (pattern) {
        case FillPattern::Solid:
            break;
    }
    return Qt::SolidPattern;
}

[[nodiscard]] inline QBrush BrushOf(DrawingColour colour, FillPattern pattern) {
    return QBrush(ColourOf(colour), BrushStyleOf(pattern));
}

}  // namespace tessary::ui
