/*
 * Turns a segment's details into a scaled picture of its ditch, in two stages.
 * DescribeCrossSection checks the entered dimensions and the computed depths and yields either a
 * section in feet or a text saying why there is none. PaintCrossSection then measures the title,
 * labels and legend, lets FitSection choose the scales for the space left, maps the section to
 * device points and paints channel, dimensions and legend in that order. Spacing throughout is a
 * multiple of the text line height in Measures, so room reserved in one function must match what
 * another one paints.
 */
#include "ui/details/cross_section.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/number_text.h"
#include "ui/support/drawing_colours.h"

namespace tessary::ui {
namespace {

// Drawn to scale, a section must fill at least a sixth of the other way;
// below that it is stretched, though never to more than two thirds, so that
// it keeps its look.
constexpr double kStretchRatio = 6;
// Divides the available ratio before rounding down. A ratio of 12 becomes 8, is rounded to 5, and
// the section fills 5/12 of that direction.
constexpr double kStretchHeadroom = 1.5;
// Also bounds the loop in RoundStretch, which therefore ends even for an infinite ratio.
constexpr double kLargestStretch = 1e6;

const QColor kPaper(0xff, 0xff, 0xff);
const QColor kInk(0x22, 0x22, 0x22);
const QColor kQuietInk(0x5f, 0x5f, 0x5f);
const QColor kSoil(0xec, 0xe2, 0xcc);
const QColor kWater(0x9c, 0xd0, 0xf0);
const QColor kWaterEdge(0x1c, 0x64, 0xa8);
const QColor kProtectionLine(0xa0, 0x26, 0x26);

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A dimension given in feet, labelled in the units shown: "d = 1.31 ft".
QString Feet(std::string_view symbol, double value, UnitSystem units) {
    return Text(symbol) + QStringLiteral(" = ") + Text(FixedIn(value, 2, units::kFeet, units)) +
           QLatin1Char(' ') + Text(SymbolIn(units::kFeet, units));
}

// "3:1", "2.5:1": a side slope as designers write it.
QString SlopeText(double z) {
    // Two decimals, then trailing zeros and a bare point are dropped: "2.50" gives "2.5" and
    // "3.00" gives "3". The point stops the loop, so "10.00" becomes "10" and not "1".
    std::string number = FormatFixed(z, 2);
    while (number.ends_with('0')) {
        number.pop_back();
    }
    if (number.ends_with('.')) {
        number.pop_back();
    }
    return Text(number) + QStringLiteral(":1");
}

// The largest of 1, 2, 5, 10, 20, 50, ... that is at most `ratio`.
double RoundStretch(double ratio) {
    // Candidates rise, so the last one that fits is the largest: 8 gives 5 and 4 gives 2. A ratio
    // below 1 fits none and gives 1, which means no stretch.
    double best = 1;
    for (double decade = 1; decade <= kLargestStretch; decade *= 10) {
        for (const double step : {1.0, 2.0, 5.0}) {
            if (step * decade <= ratio && step * decade <= kLargestStretch) {
                best = step * decade;
            }
        }
    }
    return best;
}

QString ScaleNote(const SectionFit& fit) {
    // Above 1 the vertical scale is the stretched one; below 1 the reciprocal is shown, so 0.2
    // reads "Horizontal scale ×5". The tolerance absorbs rounding from dividing one scale by
    // another. No decimals are needed because RoundStretch yields whole numbers.
    const double e = fit.exaggeration();
    if (std::abs(e - 1) < 1e-9) {
        return QStringLiteral("Drawn to scale");
    }
    if (e > 1) {
        return QStringLiteral("Vertical scale \u00d7") + Text(FormatFixed(e, 0));
    }
    return QStringLiteral("Horizontal scale \u00d7") + Text(FormatFixed(1 / e, 0));
}

// The reason a field cannot give a dimension, or none when it gives one. A
// bottom width of zero is a V-ditch.
std::optional<std::string> DimensionProblem(const SegmentFields& fields, InputField field) {
    // The order of the tests matters: a blank cell gets its own message, and infinity and NaN are
    // turned away before the sign test, which NaN would pass. When no problem is returned, the
    // caller may read the number without checking it again.
    const std::string name = FieldName(field);
    const Cell& entered = fields.*EntryOf(field).entered;
    if (entered.empty()) {
        return name + " is empty.";
    }
    const std::optional<double> value = entered.Number();
    if (!value || !std::isfinite(*value)) {
        return name + " is not a number.";
    }
    if (*value < 0) {
        return name + " must not be negative.";
    }
    return std::nullopt;
}

std::string NoFlowText(const LiningChoice& choice, const LiningAssessment& lining) {
    // Comes first because here the choice decides the message, whatever verdict the lining has.
    if (choice.source == ChoiceSource::GrassAssumed) {
        return "The grass computation failed, so grass is assumed without a flow depth.";
    }
    const std::string code(LiningCode(lining.lining));
    if (lining.verdict == LiningVerdict::NotUsed) {
        return code + " is not used on slopes of 0.2 and more: there is no flow to draw.";
    }
    // Also serves a lining whose depth is missing, zero or not finite under some other verdict.
    return "The " + code + " computation failed: there is no flow to draw.";
}

// Zero is refused along with negatives: the protection depth later becomes a divisor through
// drawnHeight, and a flow depth of zero leaves no water to draw.
bool PositiveAndFinite(const std::optional<double>& value) {
    return value && std::isfinite(*value) && *value > 0;
}

// Sizes in device units, from the height of a line of the body text, so
// that the picture reads the same on screen and on paper.
struct Measures {
    // The height of one text line, from which the other three sizes are derived.
    double line;
    double thin;
    double band;
    double tick;
};

Measures MeasuresOf(const QFontMetricsF& metrics) {
    const double line = metrics.height();
    // A line of 20 units gives strokes of about 1.43, a lining band of 8 and ticks of 6. The floor
    // of 0.75 keeps strokes visible once the line is under 10.5 units high.
    return {line, std::max(0.75, line / 14), line * 0.4, line * 0.3};
}

void DrawTick(QPainter& painter, QPointF at, double size) {
    // Device y grows downward, so this runs from lower left to upper right. The size is half the
    // slash's extent: 6 spans 12 units each way.
    painter.drawLine(at + QPointF(-size, size), at + QPointF(size, -size));
}

// A dimension line between two points with a slash at each end.
void DrawDimension(QPainter& painter, QPointF from, QPointF to, const Measures& m) {
    painter.drawLine(from, to);
    DrawTick(painter, from, m.tick);
    DrawTick(painter, to, m.tick);
}

// Items of the legend laid out left to right, wrapping at the width.
struct LegendItem {
    enum class Mark { Band, Water, Dashed, None } mark;
    QColor colour;
    QString text;
    Qt::BrushStyle fill = Qt::SolidPattern;  // of a swatch
};

std::vector<LegendItem> LegendOf(const CrossSectionPicture& picture, const SectionFit& fit) {
    // The fit affects nothing but the scale note. The lining's colour and pattern come from its
    // descriptor, as they do for the band in the channel, so swatch and drawing agree.
    return {
        {LegendItem::Mark::Band, LiningColour(picture.lining),
         Text(LiningCode(picture.lining)) + QStringLiteral(" lining up to Dp"),
         BrushStyleOf(DescriptorOf(picture.lining).pattern)},
        {LegendItem::Mark::Water, kWater, QStringLiteral("Water at normal depth d")},
        {LegendItem::Mark::Dashed, kProtectionLine, QStringLiteral("Depth of protection Dp")},
        {LegendItem::Mark::None, kQuietInk, ScaleNote(fit)},
    };
}

double ItemWidth(const LegendItem& item, const QFontMetricsF& metrics, const Measures& m) {
    // The swatch takes 1.2 lines and the space after it 0.4. LayOutLegend places the text at the
    // same 1.6 lines, so the two must change together. The extra line in the result separates the
    // item from the next one.
    const double mark = item.mark == LegendItem::Mark::None ? 0 : m.line * 1.6;
    return mark + metrics.horizontalAdvance(item.text) + m.line;
}

// Lays out (and, with a painter, paints) the legend; returns its height.
double LayOutLegend(const std::vector<LegendItem>& items, const QRectF& area,
                    const QFontMetricsF& metrics, const Measures& m, QPainter* painter) {
    double x = area.left();
    double y = area.top();
    for (const LegendItem& item : items) {
        const double width = ItemWidth(item, metrics, m);
        // The first item of a row stays put even when it is wider than the area; wrapping it would
        // only leave an empty row above it.
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            y += m.line * 1.2;
        }
        // Measuring and painting share this one layout, so with the same width, font and texts
        // they wrap alike and the measured height holds.
        if (painter != nullptr) {
            const QRectF swatch(x, y + m.line * 0.25, m.line * 1.2, m.line * 0.5);
            switch (item.mark) {
                case LegendItem::Mark::Band:
                case LegendItem::Mark::Water:
                    painter->setPen(QPen(kInk, m.thin));
                    painter->setBrush(QBrush(item.colour, item.fill));
                    painter->drawRect(swatch);
                    break;
                case LegendItem::Mark::Dashed:
                    painter->setPen(QPen(item.colour, m.thin * 1.5, Qt::DashLine));
                    painter->drawLine(QPointF(swatch.left(), swatch.center().y()),
                                      QPointF(swatch.right(), swatch.center().y()));
                    break;
                case LegendItem::Mark::None:
                    break;
            }
            const double textX = item.mark == LegendItem::Mark::None ? x : x + m.line * 1.6;
            painter->setPen(item.mark == LegendItem::Mark::None ? kQuietInk : kInk);
            // Text drawn at a point stands on its baseline, hence the ascent added to the top of
            // the row.
            painter->drawText(QPointF(textX, y + metrics.ascent()), item.text);
        }
        x += width;
    }
    // Rows are 1.2 lines apart and the last counts as one line, so two rows take 2.2 lines.
    return y + m.line - area.top();
}

// Paints the title and caption lines; returns the height they take.
double PaintTitle(QPainter& painter, const QRectF& bounds, const CrossSectionPicture& picture,
                  const Measures& m) {
    double y = bounds.top();
    const QFont body = painter.font();
    QFont bold = body;
    bold.setBold(true);
    painter.setPen(kInk);
    for (const auto& [text, font] :
         {std::pair{Text(picture.title), bold}, std::pair{Text(picture.caption), body}}) {
        // An empty line takes no height, so the drawing below moves up by a line.
        if (text.isEmpty()) {
            continue;
        }
        painter.setFont(font);
        // Measured in the font being painted, as bold text is wider and would be cut at the wrong
        // place by the body font's metrics.
        const QFontMetricsF metrics(font, painter.device());
        painter.drawText(QPointF(bounds.left(), y + metrics.ascent()),
                         metrics.elidedText(text, Qt::ElideRight, bounds.width()));
        y += m.line;
    }
    // The labels and the legend are laid out with the body font's metrics, so they must also be
    // painted in that font.
    painter.setFont(body);
    return y - bounds.top();
}

void PaintEmpty(QPainter& painter, const QRectF& area, const CrossSectionPicture& picture,
                const Measures& m) {
    const QRectF frame = area.adjusted(m.line * 0.5, m.line * 0.5, -m.line * 0.5, -m.line * 0.5);
    // An area of less than one line either way has no room for the frame, and nothing is painted.
    if (frame.width() <= 0 || frame.height() <= 0) {
        return;
    }
    painter.setPen(QPen(kQuietInk, m.thin, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, m.line * 0.4, m.line * 0.4);
    painter.setPen(kQuietInk);
    painter.drawText(frame.adjusted(m.line, m.line, -m.line, -m.line),
                     Qt::AlignCenter | Qt::TextWordWrap, Text(picture.emptyText));
}

struct SectionPoints {
    // Device coordinates. The top corners lie at the drawn height, which follows from the
    // protection depth and is no entered ditch depth.
    QPointF topLeft, bottomLeft, bottomRight, topRight;
    QPointF protectionLeft, protectionRight;
    QPointF waterLeft, waterRight;
};

SectionPoints PointsOf(const SectionDimensions& s, const SectionFit& fit) {
    const double H = s.drawnHeight();
    const double b = s.bottomWidth;
    // Section coordinates are in feet from the bottom left corner, with y upward. At a height of
    // 1, a left slope of 3 gives x = -3; with a bottom width of 2 and a right slope of 3 the other
    // side is at x = 5.
    const auto left = [&](double y) { return fit.map(-s.leftSlope * y, y); };
    const auto right = [&](double y) { return fit.map(b + s.rightSlope * y, y); };
    return {left(H),           fit.map(0, 0),           fit.map(b, 0),
            right(H),          left(s.protectionDepth), right(s.protectionDepth),
            left(s.flowDepth), right(s.flowDepth)};
}

// The points in order, a V's single bottom corner drawn once: a corner
// repeated would give the stroke a join of no direction.
QPolygonF Outline(std::initializer_list<QPointF> points) {
    QPolygonF outline;
    for (const QPointF& point : points) {
        // Just neighbouring points are compared. With a bottom width of 0 both bottom corners map
        // to the same point, and one of them is left out.
        if (outline.isEmpty() || outline.back() != point) {
            outline << point;
        }
    }
    return outline;
}

void PaintChannel(QPainter& painter, const SectionPoints& p, Lining lining, const Measures& m) {
    // The soil reaches 0.6 of a line beyond the channel. The lining band shows 0.4 of a line, so a
    // strip of soil remains visible beneath it.
    const double soil = m.line * 0.6;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSoil);
    painter.drawPolygon(QPolygonF{{p.topLeft.x() - soil, p.topLeft.y()},
                                  p.topLeft,
                                  p.bottomLeft,
                                  p.bottomRight,
                                  p.topRight,
                                  {p.topRight.x() + soil, p.topRight.y()},
                                  {p.topRight.x() + soil, p.bottomRight.y() + soil},
                                  {p.topLeft.x() - soil, p.bottomLeft.y() + soil}});
    // The band is stroked on the channel's edge and its inner half painted
    // over by the channel, so that it lies in the ground whatever the slopes.
    QPen band(LiningBrush(lining), m.band * 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Twice the band's width, as the half lying inside the channel is covered next. The stroke
    // runs up each side to the protection depth and no higher.
    painter.setPen(band);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(
        Outline({p.protectionLeft, p.bottomLeft, p.bottomRight, p.protectionRight}));
    painter.setPen(Qt::NoPen);
    // This fill must come after the band and before the water: it hides the band's inner half, and
    // would hide the water if it came later.
    painter.setBrush(kPaper);
    painter.drawPolygon(Outline({p.topLeft, p.bottomLeft, p.bottomRight, p.topRight}));
    painter.setBrush(kWater);
    painter.drawPolygon(Outline({p.waterLeft, p.bottomLeft, p.bottomRight, p.waterRight}));
    painter.setPen(QPen(kInk, m.thin * 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // An open line and not a polygon, so that no edge is drawn across the top of the ditch.
    painter.drawPolyline(Outline({p.topLeft, p.bottomLeft, p.bottomRight, p.topRight}));
    painter.setPen(QPen(kWaterEdge, m.thin * 1.5));
    painter.drawLine(p.waterLeft, p.waterRight);
    // The water mark: a small triangle standing on the surface.
    const QPointF apex((p.waterLeft.x() + p.waterRight.x()) / 2, p.waterLeft.y());
    // Half the triangle's width. The negative y offsets put its base above the surface, with the
    // apex touching the water midway between the two banks.
    const double w = m.line * 0.3;
    painter.setBrush(kPaper);
    painter.drawPolygon(QPolygonF{apex, apex + QPointF(-w, -w * 1.4), apex + QPointF(w, -w * 1.4)});
}

// Side slopes above the top of each slope, on its outer side.
void PaintSlopes(QPainter& painter, const SectionPoints& p, const SectionDimensions& s,
                 const QFontMetricsF& metrics, double gap) {
    // The left label ends at the top corner and the right one starts at its corner, so both extend
    // away from the channel. They use whatever pen is set, which PaintDimensions leaves as ink.
    const QString left = SlopeText(s.leftSlope);
    painter.drawText(QPointF(p.topLeft.x() - metrics.horizontalAdvance(left),
                             p.topLeft.y() - gap - metrics.descent()),
                     left);
    painter.drawText(QPointF(p.topRight.x(), p.topRight.y() - gap - metrics.descent()),
                     SlopeText(s.rightSlope));
}

void PaintDimensions(QPainter& painter, const SectionPoints& p, const SectionDimensions& s,
                     UnitSystem units, const QFontMetricsF& metrics, const Measures& m) {
    const double gap = m.line * 0.3;
    // Depth of protection on the left, flow depth on the right.
    const double leftX = p.topLeft.x() - m.line;
    // Both dimension lines stand one text line outside the top corners, where the sloping sides
    // cannot reach them.
    const double rightX = p.topRight.x() + m.line;
    painter.setPen(QPen(kProtectionLine, m.thin * 1.5, Qt::DashLine));
    painter.drawLine(QPointF(leftX - gap, p.protectionLeft.y()),
                     QPointF(p.protectionRight.x() + gap, p.protectionRight.y()));
    painter.setPen(QPen(kQuietInk, m.thin));
    // Thin extension lines carry the bottom level to both dimension lines and the water level to
    // the right one. The dashed protection line serves as the upper one on the left.
    painter.drawLine(QPointF(leftX - gap, p.bottomLeft.y()), p.bottomLeft);
    painter.drawLine(p.bottomRight, QPointF(rightX + gap, p.bottomRight.y()));
    painter.drawLine(p.waterRight, QPointF(rightX + gap, p.waterRight.y()));
    painter.setPen(QPen(kInk, m.thin));
    DrawDimension(painter, QPointF(leftX, p.bottomLeft.y()), QPointF(leftX, p.protectionLeft.y()),
                  m);
    DrawDimension(painter, QPointF(rightX, p.bottomRight.y()), QPointF(rightX, p.waterRight.y()),
                  m);
    // Offset from a wanted middle to the text's baseline: with an ascent of 15 and a height of 20
    // the baseline lies 5 units below the middle.
    const double baseline = metrics.ascent() - metrics.height() / 2;
    const QString dp = Feet("Dp", s.protectionDepth, units);
    painter.drawText(QPointF(leftX - gap - metrics.horizontalAdvance(dp),
                             (p.bottomLeft.y() + p.protectionLeft.y()) / 2 + baseline),
                     dp);
    painter.drawText(QPointF(rightX + gap, (p.bottomRight.y() + p.waterRight.y()) / 2 + baseline),
                     Feet("d", s.flowDepth, units));

    // Bottom width beneath the channel; a V-ditch has none to measure.
    const double bottomY = p.bottomLeft.y() + m.line * 1.3;
    // The exact comparison is enough, as the width is the entered number, taken over without
    // arithmetic.
    if (s.bottomWidth == 0) {
        const QString v = QStringLiteral("V-ditch, b = 0");
        painter.drawText(QPointF(p.bottomLeft.x() - metrics.horizontalAdvance(v) / 2,
                                 bottomY + gap + metrics.ascent()),
                         v);
        // This branch returns early, so it has to paint the slope labels itself.
        PaintSlopes(painter, p, s, metrics, gap);
        return;
    }
    painter.setPen(QPen(kQuietInk, m.thin));
    // Starts 0.7 of a line down, just clear of the soil, which ends at 0.6.
    painter.drawLine(p.bottomLeft + QPointF(0, m.line * 0.7),
                     QPointF(p.bottomLeft.x(), bottomY + gap));
    painter.drawLine(p.bottomRight + QPointF(0, m.line * 0.7),
                     QPointF(p.bottomRight.x(), bottomY + gap));
    painter.setPen(QPen(kInk, m.thin));
    DrawDimension(painter, QPointF(p.bottomLeft.x(), bottomY), QPointF(p.bottomRight.x(), bottomY),
                  m);
    const QString b = Feet("b", s.bottomWidth, units);
    // Centred under the bottom, even where the label is wider than the bottom. It ends 2.6 lines
    // beneath the channel, within the 2.8 that PaintCrossSection reserves.
    painter.drawText(
        QPointF((p.bottomLeft.x() + p.bottomRight.x() - metrics.horizontalAdvance(b)) / 2,
                bottomY + gap + metrics.ascent()),
        b);

    PaintSlopes(painter, p, s, metrics, gap);
}

}  // namespace

QColor LiningColour(Lining lining) {
    return ColourOf(DescriptorOf(lining).colour);
}

QBrush LiningBrush(Lining lining) {
    const LiningDescriptor& d = DescriptorOf(lining);
    return BrushOf(d.colour, d.pattern);
}

double SectionDimensions::drawnHeight() const {
    // A quarter more than the protection depth, so the sides continue above the protection line: a
    // depth of 1.6 is drawn 2 high.
    return protectionDepth * 1.25;
}

CrossSectionPicture DescribeCrossSection(const SegmentDetails& details) {
    CrossSectionPicture picture;
    // Title, units and caption are filled in before the first check, so a picture without a
    // section still has its heading.
    picture.title = SegmentTitle(details.view, details.units);
    picture.units = details.units;
    picture.caption = (details.choice.preview ? "Preview: " : "") + ChoiceSentence(details.choice);
    const SegmentFields& f = details.view.fields;
    // The first problem found ends the description, in the order b, z1, z2. Past this loop the
    // three numbers are known to be finite and not negative, which the unchecked reads below rely
    // on.
    for (const InputField field : {InputField::b, InputField::z1, InputField::z2}) {
        if (const std::optional<std::string> problem = DimensionProblem(f, field)) {
            picture.emptyText = "No cross-section: " + *problem;
            return picture;
        }
    }
    // With b, z1 and z2 all zero the section would have no width, and FitSection divides by the
    // width. One sloping side is enough: b = 0, z1 = 3, z2 = 0 passes.
    if (*f.b.Number() == 0 && *f.z1.Number() + *f.z2.Number() <= 0) {
        picture.emptyText =
            "No cross-section: with no Bottom Width the side slopes must give the "
            "ditch its width.";
        return picture;
    }
    if (!details.choice.lining) {
        picture.emptyText = "No cross-section until a lining can be chosen.";
        return picture;
    }
    const LiningAssessment& lining = details.comparison.Of(*details.choice.lining);
    picture.lining = lining.lining;
    // Assumed grass is never drawn, whatever depths its assessment holds. The two depth tests also
    // make it valid to read both values when the section is built.
    if (details.choice.source == ChoiceSource::GrassAssumed ||
        !PositiveAndFinite(ValueOf(lining.normalDepth)) ||
        !PositiveAndFinite(ValueOf(lining.protectionDepth))) {
        picture.emptyText = NoFlowText(details.choice, lining);
        return picture;
    }
    picture.section =
        SectionDimensions{*f.b.Number(), *f.z1.Number(), *f.z2.Number(),
                          lining.normalDepth->value(), lining.protectionDepth->value()};
    return picture;
}

SectionFit FitSection(const SectionDimensions& s, const QRectF& area) {
    // Height and width must both be above zero, as they are divisors here; DescribeCrossSection
    // sees to that. With b = 2, both slopes 3 and a protection depth of 1.6, the height is 2 and
    // the width 2 + 6 × 2 = 14.
    const double H = s.drawnHeight();
    const double width = s.bottomWidth + (s.leftSlope + s.rightSlope) * H;
    const double toWidth = area.width() / width;
    const double toHeight = area.height() / H;
    SectionFit fit;
    // The two values are device units per foot. That 14 by 2 section in an area of 280 by 300
    // gives 20 and 150, a ratio of 7.5; divided by 1.5 it is 5, so the vertical scale is 100 and
    // the drawing is 200 high, two thirds of the area.
    if (toHeight / toWidth >= kStretchRatio) {
        fit.horizontalScale = toWidth;
        fit.verticalScale = toWidth * RoundStretch(toHeight / toWidth / kStretchHeadroom);
    } else if (toWidth / toHeight >= kStretchRatio) {
        // The same rule turned round, for a narrow, deep section in a wide area: the height fills
        // the area and the width is stretched.
        fit.verticalScale = toHeight;
        fit.horizontalScale = toHeight * RoundStretch(toWidth / toHeight / kStretchHeadroom);
    } else {
        // The smaller scale fits both ways. In an area of 420 by 300 the same section has a ratio
        // of 5 and is drawn at 30 in both directions.
        fit.horizontalScale = fit.verticalScale = std::min(toWidth, toHeight);
    }
    const double drawnWidth = width * fit.horizontalScale;
    const double drawnHeight = H * fit.verticalScale;
    const double left = area.left() + (area.width() - drawnWidth) / 2;
    const double top = area.top() + (area.height() - drawnHeight) / 2;
    // The drawing is centred by its outer edges, so the bottom corner lies in from the left edge
    // by the run of the left slope: 3 × 2 × 20 = 120 units in the stretched example.
    fit.bottomLeft = QPointF(left + s.leftSlope * H * fit.horizontalScale, top + drawnHeight);
    return fit;
}

void PaintCrossSection(QPainter& painter, const QRectF& bounds,
                       const CrossSectionPicture& picture) {
    // Pen, brush, font and hints are changed below, so every return path has to restore the
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(bounds, kPaper);
    // Metrics for the painter's own device, so that text measures correctly at a printer's
    // resolution as well as on screen.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const Measures m = MeasuresOf(metrics);
    const QRectF inner = bounds.adjusted(m.line * 0.5, m.line * 0.4, -m.line * 0.5, -m.line * 0.4);
    const double titleHeight = PaintTitle(painter, inner, picture, m);
    QRectF body = inner.adjusted(0, titleHeight, 0, 0);
    if (!picture.section) {
        PaintEmpty(painter, body, picture, m);
        painter.restore();
        return;
    }
    const SectionDimensions& s = *picture.section;
    // Room for the labels around the channel: slopes above, depths at the
    // sides, the bottom width and the legend beneath.
    const double leftRoom =
        metrics.horizontalAdvance(Feet("Dp", s.protectionDepth, picture.units)) + m.line * 1.6;
    // The label stands 1.3 lines from the channel's top corner, one line to the dimension line and
    // a gap of 0.3. The remaining 0.3 keeps it off the picture's edge.
    const double rightRoom =
        metrics.horizontalAdvance(Feet("d", s.flowDepth, picture.units)) + m.line * 1.6;
    // The legend's height depends on the scale note only through its width,
    // which a first fit settles well enough.
    const SectionFit rough = FitSection(s, body);
    // No painter is passed, so this pass measures without drawing. The 0.3 of a line is spare room
    // under the legend.
    const double legendHeight =
        LayOutLegend(LegendOf(picture, rough), body, metrics, m, nullptr) + m.line * 0.3;
    const QRectF area =
        body.adjusted(leftRoom, m.line * 1.3, -rightRoom, -(m.line * 2.8 + legendHeight));
    // Also catches a negative size, which results when the labels need more room than the body
    // has.
    if (area.width() < m.line || area.height() < m.line) {
        CrossSectionPicture tooSmall = picture;
        tooSmall.emptyText = "Too small to draw: make the picture larger.";
        PaintEmpty(painter, body, tooSmall, m);
        painter.restore();
        return;
    }
    // The channel with its labels and the legend stand together in the
    // middle of the picture, however flat the channel is drawn.
    SectionFit fit = FitSection(s, area);
    const double drawn = s.drawnHeight() * fit.verticalScale;
    // Slope labels, channel, bottom width labels and legend, with the same allowances as in the
    // area above.
    const double block = m.line * 1.3 + drawn + m.line * 2.8 + legendHeight;
    // With a line of 20, a body 500 high, a channel of 200 and a legend of 26, the block is 308
    // high. It starts 96 below the body's top and the channel 26 lower, at 122.
    const double channelTop = body.top() + (body.height() - block) / 2 + m.line * 1.3;
    // Moves the channel vertically and keeps its scales and horizontal place. It must happen
    // before PointsOf, which maps the section through this fit.
    fit.bottomLeft.setY(channelTop + drawn);
    const SectionPoints points = PointsOf(s, fit);
    // The channel goes first because its paper and water fills would cover the dashed protection
    // line that crosses it.
    PaintChannel(painter, points, picture.lining, m);
    PaintDimensions(painter, points, s, picture.units, metrics, m);
    const QRectF legend(body.left(), channelTop + drawn + m.line * 2.8, body.width(), legendHeight);
    // Uses the final fit, so the scale note states the stretch really drawn and not that of the
    // rough fit.
    LayOutLegend(LegendOf(picture, fit), legend, metrics, m, &painter);
    painter.restore();
}

}  // namespace tessary::ui
