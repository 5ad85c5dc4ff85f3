#include "ui/overview/road_colours.h"

namespace tessary::ui {

QColor BarColour(BarKind kind) {
    switch (kind) {
        case BarKind::Grass:
        case BarKind::GrassAssumed:
            return QColor(0x3f, 0x9b, 0x3a);
        case BarKind::GlassFiberMat:
            return QColor(0x4e, 0x34, 0x2e);
        case BarKind::SoilReinforcingMat:
            return QColor(0xe0, 0x8a, 0x1e);
        case BarKind::RiprapTp3:
            return QColor(0x9a, 0x9a, 0x9a);
        case BarKind::RiprapTp1:
            return QColor(0x5c, 0x5c, 0x5c);
        case BarKind::Concrete:
            return QColor(0x9f, 0xad, 0xb8);
        case BarKind::NoLining:
            return kRoadPaper;
    }
    return kRoadInk;
}

}  // namespace tessary::ui
