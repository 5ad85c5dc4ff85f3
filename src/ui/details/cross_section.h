#pragma once

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <string>

#include "engine/lining_comparison.h"
#include "ui/details/segment_details.h"

class QPainter;

namespace tessary::ui {

// The trapezoid drawn for a segment, in feet.
struct SectionDimensions {
    double bottomWidth = 0;      // b
    double leftSlope = 0;        // z1, horizontal per unit vertical
    double rightSlope = 0;       // z2
    double flowDepth = 0;        // d, the normal depth of the chosen lining
    double protectionDepth = 0;  // Dp

    // The slopes are drawn this high: the protection depth and a margin.
    [[nodiscard]] double drawnHeight() const;

    friend bool operator==(const SectionDimensions&, const SectionDimensions&) = default;
};

// What the cross-section picture shows: a drawing, or a sentence saying
// why there is nothing to draw.
struct CrossSectionPicture {
    std::string title;    // stations and location
    std::string caption;  // the chosen lining, or why there is none
    std::optional<SectionDimensions> section;
    Lining lining = Lining::Grass;               // the lining band's colour and name
    std::string emptyText;                       // shown when there is no section
    UnitSystem units = UnitSystem::UsCustomary;  // of the dimensions' labels

    friend bool operator==(const CrossSectionPicture&, const CrossSectionPicture&) = default;
};

[[nodiscard]] CrossSectionPicture DescribeCrossSection(const SegmentDetails& details);

// Where a section lands in a drawing area: feet to device units, with the
// same scale both ways unless one way would leave the section too flat or
// too narrow to read; then that way is stretched by a round factor.
struct SectionFit {
    double horizontalScale = 1;  // device units per foot
    double verticalScale = 1;
    QPointF bottomLeft;  // the device point of the bottom's left corner

    // Vertical scale over horizontal: 1 when drawn to scale.
    [[nodiscard]] double exaggeration() const { return verticalScale / horizontalScale; }
    // x from the bottom's left corner, y up from the bottom, both in feet.
    [[nodiscard]] QPointF map(double x, double y) const {
        return {bottomLeft.x() + x * horizontalScale, bottomLeft.y() - y * verticalScale};
    }
};

[[nodiscard]] SectionFit FitSection(const SectionDimensions& section, const QRectF& area);

// Each lining's colour and fill of the catalogue, as the section draws it.
[[nodiscard]] QColor LiningColour(Lining lining);
[[nodiscard]] QBrush LiningBrush(Lining lining);

// Paints the picture into `bounds` with the painter's font as its body text.
// The screen, the PNG and SVG files and the design sheet all draw through it.
void PaintCrossSection(QPainter& painter, const QRectF& bounds, const CrossSectionPicture& picture);

}  // namespace tessary::ui
