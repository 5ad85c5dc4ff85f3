#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "ui/overview/figures/road_layout.h"

class QPainter;
class QPaintDevice;

namespace tessary::ui {

struct RoadPictureOptions {
    std::optional<StationRange> view;  // the whole axis when none
    bool legend = true;
    UnitSystem units = UnitSystem::UsCustomary;  // of the stations under the axis
};

// What the legend shows beside a sample of it.
struct LegendEntry {
    enum class Sample { Bar, Designers, Fails, Gap, Overlap, Safety, SafetyBelowOne, SafetyOne };
    Sample sample = Sample::Bar;
    BarKind kind = BarKind::Grass;  // of a bar
    QString text;
    QRectF box;  // where it is drawn
};

// The linings along the road, measured, laid out and drawn for one size,
// ready to paint as often as needed. Bars, lanes, safety plots and legend
// samples are drawn once into `pixels`, in whole device pixels (`ratio` of
// them to a unit of the painter) so that they stay crisp; painting puts
// the pixels in place and writes the texts over them. Device pixels count
// from the top left of `bounds`; legend boxes and tickRowTop are in units.
struct RoadPicture {
    QRectF bounds;
    qreal ratio = 1;
    QFont font;
    std::optional<StationRange> view;  // none: nothing to draw
    QString emptyText;
    QImage pixels;
    int plotLeft = 0;                           // device pixels
    std::vector<Lane> lanes;                    // shown, top to bottom
    std::array<QRect, kLaneCount> laneRects{};  // device pixels; empty when not shown
    // Each lane's safety factors, under all the lanes in the same order.
    std::array<QRect, kLaneCount> safetyRects{};  // device pixels
    double safetyTop = 2;                         // the factor at the top of each safety plot
    double tickRowTop = 0;                        // units
    std::vector<StationTick> ticks;               // x in device pixels from plotLeft
    std::vector<LegendEntry> legend;
    RoadColumns columns;
};

// `metrics` measures the font as the target device will (null: the screen).
[[nodiscard]] RoadPicture PrepareRoadPicture(const RoadPlan& plan, const QRectF& bounds,
                                             const QFont& font, const QPaintDevice* metrics,
                                             qreal ratio, const RoadPictureOptions& options = {});

void PaintRoadPicture(QPainter& painter, const RoadPicture& picture);

// The segment at a point of the picture (units), in a lane or in its
// safety plot.
[[nodiscard]] const RoadSegment* SegmentAtPoint(const RoadPicture& picture, const RoadPlan& plan,
                                                QPointF point);

// The middle of a row's bar, in units; none when it is not drawn.
[[nodiscard]] std::optional<QPointF> PointOfRow(const RoadPicture& picture, const RoadPlan& plan,
                                                int row);

}  // namespace tessary::ui
