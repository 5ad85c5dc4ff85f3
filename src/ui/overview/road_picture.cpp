/*
 * Draws the linings along a road as a picture: a bar lane and a safety factor plot for each lane,
 * station ticks and a legend. Preparing settles the layout and draws everything but the texts into
 * an image once; painting puts that image down and writes the texts over it. Pointing and finding
 * a row's point work from the same stored layout. Lanes, plots and ticks are measured in device
 * pixels from the top left of the bounds, while the bounds, the tick row's top and the legend's
 * boxes are in the painter's units; the picture's ratio converts between the two.
 */
#include "ui/overview/road_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/overview/figures/overview_text.h"
#include "ui/overview/road_colours.h"

namespace tessary::ui {
namespace {

// Every measure is a share of the height of a line of text, so that the
// picture reads alike on screen and on paper.
constexpr double kPad = 0.25;
constexpr double kOverlapRoom = 0.45;  // above each lane, for its overlap marks
constexpr double kGapRoom = 0.35;      // below each lane, for its gap marks
constexpr double kSafetyGap = 0.5;     // between the lanes and the safety plots
constexpr double kSafetySpacing = 0.3;
constexpr double kTickRow = 1.5;
constexpr double kLegendRow = 1.35;
// The smallest heights win over the room there is: in low bounds the lanes and plots keep them,
// and the picture runs past the bottom, where it is cut.
constexpr double kSmallestLane = 0.8;
constexpr double kLargestLane = 3;
constexpr double kSmallestSafety = 1.2;
constexpr double kLargestSafety = 4.5;
constexpr double kLargestSafetyTop = 4;
// The lanes' share of the room left to the lanes and the safety plots.
constexpr double kLaneShare = 0.5;
// Pointing this many device pixels beside a segment still finds it.
constexpr double kPointingTolerance = 2;

const QColor kSafetyInk(0x1f, 0x4e, 0x9c);
const QColor kGapGround(0xf6, 0xdc, 0xdc);
const QColor kSafetySpread(0xd9, 0xe1, 0xee);  // the safety ink, faint

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFontMetricsF MetricsOf(const QFont& font, const QPaintDevice* device) {
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// Rounds the largest factor up to the next half, within 2 and 4: 2.3 gives ceil(4.6) / 2 = 2.5.
// Factors above the top are drawn at the plot's upper edge.
double SafetyTopOf(const RoadPlan& plan) {
    return std::clamp(std::ceil(plan.largestSafetyFactor * 2) / 2, 2.0, kLargestSafetyTop);
}

// Lists each kind of bar, whether or not the road uses it, then the marks. The boxes stay empty
// until FlowLegend places them.
std::vector<LegendEntry> LegendEntries(double safetyTop) {
    using Sample = LegendEntry::Sample;
    std::vector<LegendEntry> entries;
    for (std::size_t k = 0; k < kBarKindCount; ++k) {
        const BarKind kind = static_cast<BarKind>(k);
        entries.push_back({Sample::Bar, kind, Text(KindName(kind)), {}});
    }
    entries.push_back({Sample::Designers, {}, QStringLiteral("Designer's choice"), {}});
    entries.push_back({Sample::Fails, {}, QStringLiteral("Does not hold"), {}});
    entries.push_back({Sample::Gap, {}, QStringLiteral("Gap"), {}});
    entries.push_back({Sample::Overlap, {}, QStringLiteral("Overlap"), {}});
    entries.push_back(
        {Sample::Safety,
         {},
         QStringLiteral("Safety factor (SF), 0 to ") + QString::number(safetyTop, 'f', 1),
         {}});
    entries.push_back({Sample::SafetyOne, {}, QStringLiteral("SF 1.0"), {}});
    entries.push_back({Sample::SafetyBelowOne, {}, QStringLiteral("SF below 1.0"), {}});
    return entries;
}

// Flows the entries in rows across the width; returns the rows' count.
int FlowLegend(std::vector<LegendEntry>& entries, const QRectF& area,
               const QFontMetricsF& metrics) {
    const double line = metrics.height();
    const double sample = line * 1.6;
    double x = area.left();
    int row = 0;
    for (LegendEntry& entry : entries) {
        // The sample and the room after it take 1.6 + 0.35 = 1.95 lines, the offset at which
        // PaintRoadPicture starts the text. DrawSample uses the same 1.6, so these numbers change
        // together.
        const double width = sample + line * 0.35 + metrics.horizontalAdvance(entry.text);
        // An entry at the start of a row stays there even if it is wider than the area; wrapping
        // it would only leave an empty row.
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            ++row;
        }
        entry.box = QRectF(x, area.top() + row * line * kLegendRow, width, line);
        x += width + line * 0.9;
    }
    return entries.empty() ? 0 : row + 1;
}

int Device(double units, qreal ratio) {
    return static_cast<int>(std::lround(units * ratio));
}

// A fifth of the lane, but at least 2 pixels so that the mark can be seen: a lane of 40 pixels
// gets 8, one of 8 gets 2.
int MarkThickness(const QRect& lane) {
    return std::max(2, lane.height() / 5);
}

// Device pixels written directly: a lane of thousands of merged columns
// costs its pixels, not a painter's call per piece.
class PixelCanvas {
  public:
    // Format_RGB32 holds one 32-bit QRgb for each pixel, which is what lets the rows be written as
    // arrays of QRgb.
    PixelCanvas(QSize size, const QColor& paper) : image_(size, QImage::Format_RGB32) {
        image_.fill(paper);
        bits_ = image_.bits();
    }

    void fill(QRect rect, const QColor& colour) {
        // Clipping comes before the writing because the rows are raw memory: without it a mark
        // beyond the edge would write outside the image. A rectangle wholly outside leaves nothing
        // to write.
        rect = rect.intersected(image_.rect());
        const QRgb rgb = colour.rgb();
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            std::fill_n(row(y) + rect.left(), rect.width(), rgb);
        }
    }
    // Lines rising to the right, `spacing` pixels apart.
    void hatch(QRect rect, const QColor& colour, int spacing) {
        rect = rect.intersected(image_.rect());
        const QRgb rgb = colour.rgb();
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            QRgb* pixels = row(y);
            // Colours the pixels whose x + y is a multiple of `spacing`. With left 10, y 3 and
            // spacing 4, the offset is 13 % 4 = 1, so the first is x = 10 + 4 - 1 = 13. Counting
            // from the image's corner, not the rectangle's, lets the lines run on across
            // neighbouring pieces. `spacing` must be above 0.
            const int offset = ((rect.left() + y) % spacing + spacing) % spacing;
            for (int x = rect.left() + (offset == 0 ? 0 : spacing - offset); x <= rect.right();
                 x += spacing) {
                pixels[x] = rgb;
            }
        }
    }
    // A row of dashes `dash` pixels long with as much room between them.
    void dashes(int y, int left, int right, int thickness, const QColor& colour, int dash) {
        // The last dash is cut at `right`, which is itself included. `dash` must be above 0, or
        // the loop would not advance.
        for (int x = left; x <= right; x += dash * 2) {
            fill(QRect(x, y, std::min(dash, right - x + 1), thickness), colour);
        }
    }
    // Stays inside the rectangle, as right() and bottom() of a QRect are its last pixels.
    void frame(const QRect& rect, const QColor& colour) {
        fill(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
        fill(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
        fill(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
        fill(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
    }

    // Ends the canvas's use: the pixels leave with the image, so nothing may be drawn afterwards.
    QImage take() { return std::move(image_); }

  private:
    QRgb* row(int y) {
        // Rows are stepped by the image's own bytes per line, and the offset is worked out in a
        // wide type so that a large image does not overflow an int.
        return reinterpret_cast<QRgb*>(bits_ +
                                       static_cast<std::ptrdiff_t>(y) * image_.bytesPerLine());
    }

    QImage image_;
    uchar* bits_ = nullptr;  // the image's own, taken once: no detaching per row
};

// Device pixels, from the height of a line of text in them: the same look
// on screen at any scale and on paper.
struct Strokes {
    int hatch;  // spacing of hatching
    int line;   // width of a line
    int thin;
};

Strokes StrokesOf(double lineDevice) {
    const auto share = [lineDevice](double part, int least) {
        return std::max(least, static_cast<int>(std::lround(lineDevice * part)));
    };
    return {share(0.33, 4), share(0.11, 1), share(0.06, 1)};
}

// Assumed grass has the same colour as grass and no lining that of the paper, so the hatching is
// what tells them apart.
void FillPiece(PixelCanvas& canvas, const QRect& piece, BarKind kind, const Strokes& strokes) {
    canvas.fill(piece, BarColour(kind));
    if (kind == BarKind::GrassAssumed) {
        canvas.hatch(piece, kRoadPaper, strokes.hatch);
    } else if (kind == BarKind::NoLining) {
        canvas.hatch(piece, kRoadQuietInk, strokes.hatch);
    }
}

void FillGap(PixelCanvas& canvas, const QRect& box, const Strokes& strokes) {
    canvas.fill(box, kGapGround);
    canvas.hatch(box, kWarning, strokes.hatch);
}

// Works in layers, each over the last: ground, gaps, bars with their marks, boundaries, then
// overlaps. Bars drawn before the gaps would lose their pixels to the hatching.
void DrawLane(PixelCanvas& canvas, const RoadPicture& picture, Lane lane, const Strokes& strokes) {
    const QRect& area = picture.laneRects[IndexOf(lane)];
    const LaneColumns& columns = picture.columns.Of(lane);
    const int mark = MarkThickness(area);
    canvas.fill(area, kLaneGround);
    // A gap is hatched where no bar covers it, and marked under the lane
    // where bars merged into its columns would hide it.
    const int gapMark = std::max(2, mark * 2 / 3);
    for (const PixelSpan& gap : columns.gaps) {
        const int width = gap.x1 - gap.x0;
        FillGap(canvas, QRect(area.left() + gap.x0, area.top(), width, area.height()), strokes);
        // One row is left free between the lane's last pixel and this mark, so that it does not
        // read as the mark for a lining that fails.
        canvas.fill(QRect(area.left() + gap.x0, area.bottom() + 2, width, gapMark), kWarning);
    }
    for (const BarRun& run : columns.bars) {
        const int x = area.left() + run.x0;
        const int width = run.x1 - run.x0;
        int y = area.top();
        // The kinds that share these columns are stacked from the lane's top in the order of
        // BarKind, each as high as the layout gave it; a kind with no height is passed over.
        for (std::size_t k = 0; k < kBarKindCount; ++k) {
            if (run.heights[k] > 0) {
                FillPiece(canvas, QRect(x, y, width, run.heights[k]), static_cast<BarKind>(k),
                          strokes);
                y += run.heights[k];
            }
        }
        // The designer's mark lies along the top edge and the failing one along the bottom, so a
        // run with both shows both.
        if (run.designers) {
            canvas.fill(QRect(x, area.top(), width, mark), kRoadInk);
        }
        if (run.fails) {
            canvas.fill(QRect(x, area.bottom() + 1 - mark, width, mark), kWarning);
        }
    }
    for (const int boundary : columns.boundaries) {
        canvas.fill(QRect(area.left() + boundary, area.top(), strokes.thin, area.height()),
                    kRoadPaper);
    }
    const int overlapMark = std::max(2, mark);
    for (const PixelSpan& overlap : columns.overlaps) {
        // Sits above the lane with one free row between, in the room that kOverlapRoom keeps
        // there.
        canvas.fill(QRect(area.left() + overlap.x0, area.top() - overlapMark - 1,
                          overlap.x1 - overlap.x0, overlapMark),
                    kWarning);
    }
}

// Factor 0 falls on the plot's last row and safetyTop on its first; anything beyond is held at the
// edge. In a plot 41 pixels high with a top of 2.0, a factor of 1 lies 20 rows below the top.
double SafetyY(const RoadPicture& picture, const QRect& plot, double factor) {
    const double share = std::clamp(factor / picture.safetyTop, 0.0, 1.0);
    return plot.top() + (1 - share) * (plot.height() - 1);
}

void DrawSafety(PixelCanvas& canvas, const RoadPicture& picture, Lane lane,
                const Strokes& strokes) {
    const QRect& plot = picture.safetyRects[IndexOf(lane)];
    const std::vector<SafetyRun>& runs = picture.columns.Of(lane).safety;
    canvas.fill(plot, kRoadPaper);
    canvas.frame(plot, kGrid);
    // Where segments merge, the band from the lowest factor to the highest.
    for (const SafetyRun& run : runs) {
        if (run.highest > run.lowest) {
            const int top = static_cast<int>(std::lround(SafetyY(picture, plot, run.highest)));
            const int bottom = static_cast<int>(std::lround(SafetyY(picture, plot, run.lowest)));
            canvas.fill(QRect(plot.left() + run.x0, top, run.x1 - run.x0, bottom - top + 1),
                        kSafetySpread);
        }
    }
    // Drawn after the bands and before the step line, so that the dashes show over the spread but
    // do not break the line.
    const int oneY = static_cast<int>(std::lround(SafetyY(picture, plot, 1)));
    canvas.dashes(oneY - strokes.thin / 2, plot.left(), plot.right(), strokes.thin, kWarning,
                  strokes.hatch);
    // The lowest factor of each column as a step line, red below 1.0.
    const QRect safe(plot.left(), plot.top(), plot.width(), oneY - plot.top());
    const QRect unsafe(plot.left(), oneY, plot.width(), plot.bottom() + 1 - oneY);
    // Colours a riser by where its pixels lie: a step from 1.4 down to 0.8 is blue above the line
    // at 1.0 and red from that line down.
    const auto stroke = [&](const QRect& part) {
        canvas.fill(part.intersected(safe), kSafetyInk);
        canvas.fill(part.intersected(unsafe), kWarning);
    };
    std::optional<SafetyRun> previous;
    int previousY = 0;
    for (const SafetyRun& run : runs) {
        const int y =
            static_cast<int>(std::lround(SafetyY(picture, plot, run.lowest))) - strokes.line / 2;
        // Only runs that touch are joined; across columns without a factor the line breaks.
        if (previous && previous->x1 == run.x0) {
            // Spans from the higher step to the lower one and adds the line's width, so that the
            // corner at the lower end is filled.
            stroke(QRect(plot.left() + run.x0, std::min(previousY, y), strokes.line,
                         std::abs(previousY - y) + strokes.line));
        }
        // A step is coloured by its factor, not by which side of the line
        // at 1.0 its pixels fall on.
        canvas.fill(QRect(plot.left() + run.x0, y, run.x1 - run.x0, strokes.line),
                    run.lowest < 1 ? kWarning : kSafetyInk);
        previous = run;
        previousY = y;
    }
}

void DrawSample(PixelCanvas& canvas, const LegendEntry& entry, const RoadPicture& picture,
                const Strokes& strokes) {
    using Sample = LegendEntry::Sample;
    const double line = entry.box.height();
    const qreal r = picture.ratio;
    const QPointF origin = picture.bounds.topLeft();
    // The sample is 0.7 of a line high and starts 0.15 down, which centres it in its line. It uses
    // the strokes and fills of the lanes, so that the legend matches them.
    const QRect box(Device(entry.box.left() - origin.x(), r),
                    Device(entry.box.top() + line * 0.15 - origin.y(), r), Device(line * 1.6, r),
                    Device(line * 0.7, r));
    const int mark = std::max(2, box.height() / 4);
    const int middle = box.center().y();
    switch (entry.sample) {
        case Sample::Bar:
            FillPiece(canvas, box, entry.kind, strokes);
            canvas.frame(box, kGrid);
            break;
        case Sample::Designers:
            canvas.fill(box, kLaneGround);
            canvas.fill(QRect(box.left(), box.top(), box.width(), mark), kRoadInk);
            break;
        case Sample::Fails:
            canvas.fill(box, kLaneGround);
            canvas.fill(QRect(box.left(), box.bottom() + 1 - mark, box.width(), mark), kWarning);
            break;
        case Sample::Gap:
            FillGap(canvas, box, strokes);
            break;
        case Sample::Overlap:
            canvas.fill(box, kLaneGround);
            canvas.fill(QRect(box.left(), box.top(), box.width(), mark), kWarning);
            break;
        case Sample::Safety:
            canvas.fill(QRect(box.left(), middle, box.width(), strokes.line), kSafetyInk);
            break;
        case Sample::SafetyBelowOne:
            canvas.fill(QRect(box.left(), middle, box.width(), strokes.line), kWarning);
            break;
        case Sample::SafetyOne:
            canvas.dashes(middle, box.left(), box.right(), strokes.thin, kWarning, strokes.hatch);
            break;
    }
}

// Everything but the texts, into the picture's pixels.
QImage DrawPixels(const RoadPicture& picture, double line) {
    const qreal r = picture.ratio;
    // Rounded up so that the image covers the bounds to their last fraction of a pixel.
    PixelCanvas canvas(QSize(static_cast<int>(std::ceil(picture.bounds.width() * r)),
                             static_cast<int>(std::ceil(picture.bounds.height() * r))),
                       kRoadPaper);
    const Strokes strokes = StrokesOf(line * r);
    // Needs at least one lane, as front() and back() do; the grid lines run from the first lane's
    // top to the last safety plot's bottom.
    const int top = picture.laneRects[IndexOf(picture.lanes.front())].top();
    const int bottom = picture.safetyRects[IndexOf(picture.lanes.back())].bottom();
    // The grid goes first: lanes and plots then cover it, and it shows only in the room between
    // them.
    for (const StationTick& tick : picture.ticks) {
        const int x = picture.plotLeft + static_cast<int>(std::lround(tick.x));
        canvas.fill(QRect(x, top, 1, bottom - top + 1), kGrid);
        canvas.fill(QRect(x, bottom + 1, strokes.thin, Device(line * 0.3, r)), kRoadInk);
    }
    for (const Lane lane : picture.lanes) {
        DrawLane(canvas, picture, lane, strokes);
        DrawSafety(canvas, picture, lane, strokes);
    }
    for (const LegendEntry& entry : picture.legend) {
        DrawSample(canvas, entry, picture, strokes);
    }
    QImage pixels = canvas.take();
    // With the ratio set, drawImage gives the image its size in units: 300 pixels at a ratio of 2
    // take up 150.
    pixels.setDevicePixelRatio(r);
    return pixels;
}

// Places each lane's bar, then each lane's safety plot, down the plot in
// device pixels from the top left of the bounds; returns the plot's width.
int PlaceLanes(RoadPicture& picture, const QRectF& plotUnits, double line, double laneHeight,
               int laneDevice, double safetyHeight) {
    const qreal ratio = picture.ratio;
    const QPointF origin = picture.bounds.topLeft();
    picture.plotLeft = Device(plotUnits.left() - origin.x(), ratio);
    // Rounded down to stay within the room, but at least 1, so that the columns have a width to be
    // laid out in.
    const int plotWidth = std::max(1, static_cast<int>(std::floor(plotUnits.width() * ratio)));
    double y = plotUnits.top();
    for (const Lane lane : picture.lanes) {
        y += line * kOverlapRoom;
        // `y` runs on in units and each place is rounded from it, so rounding does not add up from
        // lane to lane. The height is the one already rounded for all lanes, as LayOutRoad stacks
        // the bars to that height.
        picture.laneRects[IndexOf(lane)] =
            QRect(picture.plotLeft, Device(y - origin.y(), ratio), plotWidth, laneDevice);
        y += laneHeight + line * kGapRoom;
    }
    y += line * kSafetyGap;
    for (const Lane lane : picture.lanes) {
        picture.safetyRects[IndexOf(lane)] =
            QRect(picture.plotLeft, Device(y - origin.y(), ratio), plotWidth,
                  std::max(2, Device(safetyHeight, ratio)));
        y += safetyHeight + line * kSafetySpacing;
    }
    // Takes back the spacing added after the last plot, which no plot follows.
    picture.tickRowTop = y - line * kSafetySpacing;
    return plotWidth;
}

}  // namespace

RoadPicture PrepareRoadPicture(const RoadPlan& plan, const QRectF& bounds, const QFont& font,
                               const QPaintDevice* metricsDevice, qreal ratio,
                               const RoadPictureOptions& options) {
    RoadPicture picture;
    picture.bounds = bounds;
    picture.ratio = ratio;
    picture.font = font;
    // With neither a view asked for nor an axis in the plan, the picture holds only its text. The
    // functions that take a picture test `view` before they use the rest.
    picture.view = options.view ? options.view : plan.axis;
    if (!picture.view) {
        picture.emptyText = QStringLiteral("No segment has two stations to place along the road.");
        return picture;
    }
    const QFontMetricsF metrics = MetricsOf(font, metricsDevice);
    const double line = metrics.height();
    for (const Lane lane : kLanes) {
        if (lane != Lane::Other || plan.Uses(Lane::Other)) {
            picture.lanes.push_back(lane);
        }
    }
    // Room for the labels on the left is measured from this one text, so a wider lane name would
    // need it changed.
    const double labels = metrics.horizontalAdvance(QStringLiteral("SF other")) + line * 0.6;
    // The end farther from zero stands for the widest label, and that width sets both the ticks'
    // spacing and the margin on the right.
    const QString widestTick = Text(TickLabel(
        std::max(std::fabs(picture.view->from), std::fabs(picture.view->to)), options.units));
    const double tickWidth = metrics.horizontalAdvance(widestTick) + line;
    // Half a label's room stays free on the right because a label is centred on its tick, and the
    // last tick may lie at the plot's end.
    const QRectF plotUnits(bounds.left() + labels, bounds.top() + line * kPad,
                           std::max(1.0, bounds.width() - labels - tickWidth / 2),
                           bounds.height() - line * kPad * 2);

    picture.safetyTop = SafetyTopOf(plan);
    int legendRows = 0;
    if (options.legend) {
        picture.legend = LegendEntries(picture.safetyTop);
        // Flowed from a top of 0 first: the number of rows decides the height left to the lanes,
        // and only that settles where the legend goes. The boxes are moved there further down.
        legendRows =
            FlowLegend(picture.legend, QRectF(bounds.left(), 0, bounds.width(), 0), metrics);
    }
    const double legendHeight = legendRows > 0 ? legendRows * line * kLegendRow + line * 0.3 : 0;
    // Each lane has its bar and its safety plot, with room around them.
    const double count = static_cast<double>(picture.lanes.size());
    const double perLane =
        (plotUnits.height() - line * (kTickRow + kSafetyGap) - legendHeight) / count -
        line * (kOverlapRoom + kGapRoom + kSafetySpacing);
    const double laneHeight =
        std::clamp(perLane * kLaneShare, line * kSmallestLane, line * kLargestLane);
    const double safetyHeight =
        std::clamp(perLane - laneHeight, line * kSmallestSafety, line * kLargestSafety);

    const int laneDevice = std::max(2, Device(laneHeight, ratio));
    const int plotWidth =
        PlaceLanes(picture, plotUnits, line, laneHeight, laneDevice, safetyHeight);
    // The ticks are placed in device pixels, so the room each label needs is scaled by the ratio
    // too.
    picture.ticks = StationTicks(*picture.view, plotWidth, tickWidth * ratio, options.units);
    if (options.legend) {
        const double legendTop = picture.tickRowTop + line * kTickRow + line * 0.3;
        for (LegendEntry& entry : picture.legend) {
            entry.box.translate(0, legendTop);
        }
    }
    picture.columns = LayOutRoad(plan, *picture.view, plotWidth, laneDevice);
    // Must come last, since it reads the rectangles, the ticks, the columns and the legend's boxes
    // at their final places.
    picture.pixels = DrawPixels(picture, line);
    return picture;
}

void PaintRoadPicture(QPainter& painter, const RoadPicture& picture) {
    painter.save();
    // A picture too small for all it holds is cut at its edges, never
    // drawn over its neighbours.
    painter.setClipRect(picture.bounds, Qt::IntersectClip);
    painter.setFont(picture.font);
    if (!picture.view) {
        painter.fillRect(picture.bounds, kRoadPaper);
        painter.setPen(kRoadQuietInk);
        painter.drawText(picture.bounds, Qt::AlignCenter | Qt::TextWordWrap, picture.emptyText);
        painter.restore();
        return;
    }
    painter.drawImage(picture.bounds.topLeft(), picture.pixels);
    const qreal r = picture.ratio;
    // Measured anew for the painter's device: the texts fit the layout only where this gives the
    // sizes that `metricsDevice` gave.
    const QFontMetricsF metrics(picture.font, painter.device());
    const double line = metrics.height();
    const QPointF origin = picture.bounds.topLeft();
    const auto unitsY = [&](int device) { return origin.y() + device / r; };

    painter.setPen(kRoadInk);
    // Labels end 0.3 of a line short of the plot, half of the 0.6 that preparing added to their
    // width.
    const double labelRight = origin.x() + picture.plotLeft / r - line * 0.3;
    const auto leftLabel = [&](double middle, const QString& text) {
        painter.drawText(QRectF(origin.x(), middle - line / 2, labelRight - origin.x(), line),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    };
    for (const Lane lane : picture.lanes) {
        leftLabel(unitsY(picture.laneRects[IndexOf(lane)].center().y()),
                  QString::fromLatin1(LaneName(lane)));
    }
    painter.setPen(kRoadQuietInk);
    for (const Lane lane : picture.lanes) {
        leftLabel(unitsY(picture.safetyRects[IndexOf(lane)].center().y()),
                  QStringLiteral("SF ") + QString::fromLatin1(LaneName(lane)));
    }
    painter.setPen(kRoadInk);
    const double tickTop = picture.tickRowTop + line * 0.35;
    for (const StationTick& tick : picture.ticks) {
        const QString label = Text(tick.label);
        const double width = metrics.horizontalAdvance(label);
        double x = origin.x() + (picture.plotLeft + tick.x) / r - width / 2;
        // A label is centred on its tick, but near the ends it is pushed inwards so that the clip
        // does not cut it.
        x = std::clamp(x, picture.bounds.left(), picture.bounds.right() - width);
        painter.drawText(QRectF(x, tickTop, width + 1, line), Qt::AlignLeft | Qt::AlignVCenter,
                         label);
    }
    for (const LegendEntry& entry : picture.legend) {
        painter.drawText(QRectF(entry.box.left() + line * 1.95, entry.box.top(),
                                entry.box.width() - line * 1.95 + 1, line),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
    painter.restore();
}

const RoadSegment* SegmentAtPoint(const RoadPicture& picture, const RoadPlan& plan, QPointF point) {
    if (!picture.view || picture.columns.width <= 0) {
        return nullptr;
    }
    const QPointF device = (point - picture.bounds.topLeft()) * picture.ratio;
    // 1000 ft over 500 columns make 2 ft a pixel, so the tolerance of 2 pixels becomes 4 ft in the
    // search along the lane.
    const double feetPerPixel = picture.view->Length() / picture.columns.width;
    if (device.x() < picture.plotLeft - kPointingTolerance ||
        device.x() > picture.plotLeft + picture.columns.width + kPointingTolerance) {
        return nullptr;
    }
    const double feet = picture.view->from + (device.x() - picture.plotLeft) * feetPerPixel;
    for (const Lane lane : picture.lanes) {
        for (const QRect& area :
             {picture.laneRects[IndexOf(lane)], picture.safetyRects[IndexOf(lane)]}) {
            // The bottom of a QRect is its last pixel, so the area reaches up to one past it.
            // Between the areas no lane is hit and the result is null.
            if (device.y() >= area.top() && device.y() < area.bottom() + 1) {
                return SegmentAt(plan, lane, feet, kPointingTolerance * feetPerPixel);
            }
        }
    }
    return nullptr;
}

// Goes the other way from SegmentAtPoint: from a row to the middle of its bar, in the painter's
// units. The first segment with the row wins, in the order of the lanes.
std::optional<QPointF> PointOfRow(const RoadPicture& picture, const RoadPlan& plan, int row) {
    if (!picture.view || picture.columns.width <= 0) {
        return std::nullopt;
    }
    for (const Lane lane : picture.lanes) {
        for (const RoadSegment& segment : plan.Of(lane).segments) {
            if (segment.row != row) {
                continue;
            }
            const double middle = (segment.low + segment.high) / 2;
            // The middle is not held to the view, so for a segment outside it the point lies
            // beside the plot; callers must expect that. In a view from 0 to 1000 ft over 500
            // columns, a segment from 200 to 400 ft lies 150 pixels into the plot.
            const double x = picture.plotLeft + (middle - picture.view->from) /
                                                    picture.view->Length() * picture.columns.width;
            const QPointF device(x, picture.laneRects[IndexOf(lane)].center().y());
            return picture.bounds.topLeft() + device / picture.ratio;
        }
    }
    return std::nullopt;
}

}  // namespace tessary::ui
