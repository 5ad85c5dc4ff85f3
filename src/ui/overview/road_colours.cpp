#include "ui/overview/road_colours.h"

#include "ui/sheets/lining_colours.h"

namespace tessary::ui {

QColor BarColour(BarKind kind) {
    switch (kind) {
        case BarKind::Grass:
        case BarKind::GrassAssumed:
            return LiningColour(Lining::Grass);
        case BarKind::GlassFiberMat:
            return LiningColour(Lining::GlassFiberMat);
        case BarKind::SoilReinforcingMat:
            return LiningColour(Lining::SoilReinforcingMat);
        case BarKind::RiprapTp3:
            return LiningColour(Lining::RiprapTp3);
        case BarKind::RiprapTp1:
            return LiningColour(Lining::RiprapTp1);
        case BarKind::Concrete:
            return LiningColour(Lining::Concrete);
        case BarKind::NoLining:
            return kRoadPaper;
    }
    return kRoadInk;
}

}  // namespace tessary::ui
