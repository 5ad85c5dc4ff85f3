/*
 * Gives each lining one fixed RGB colour. The switch has no default, so a value outside the listed
 * linings drops to the near-black at the end and the caller still gets a valid colour.
 */
#include "ui/sheets/lining_colours.h"

namespace tessary::ui {

QColor LiningColour(Lining lining) {
    switch (lining) {
        case Lining::Grass:
            return QColor(0x3f, 0x9b, 0x3a);
        case Lining::GlassFiberMat:
            return QColor(0x4e, 0x34, 0x2e);
        case Lining::SoilReinforcingMat:
            return QColor(0xe0, 0x8a, 0x1e);
        case Lining::RiprapTp3:
            return QColor(0x9a, 0x9a, 0x9a);
        case Lining::RiprapTp1:
            return QColor(0x5c, 0x5c, 0x5c);
        case Lining::Concrete:
            return QColor(0x9f, 0xad, 0xb8);
    }
    return {0x22, 0x22, 0x22};
}

}  // namespace tessary::ui
