/*
 * Gives assumed grass the colour of grass, no lining the white of the paper, and other kinds their
 * lining's catalogue colour.
 */
#include "ui/overview/road_colours.h"

#include "engine/lining_catalogue.h"
#include "ui/support/drawing_colours.h"

namespace tessary::ui {

QColor BarColour(BarKind kind) {
    switch (kind) {
        case BarKind::GrassAssumed:
            return ColourOf(DescriptorOf(Lining::Grass).colour);
        case BarKind::NoLining:
            return kRoadPaper;
        default:
            break;
    }
    return ColourOf(DescriptorOf(*LiningOf(kind)).colour);
}

}  // namespace tessary::ui
