/*
 * Draws intensity against duration on log-log axes in a plain QWidget. setCurves stores the
 * curves, rewrites the accessible description and asks for a repaint; paintEvent then clears the
 * widget to white and hands the curves to a CurvesPainter that lives for that one paint. The
 * painter works out ticks, margins and the two LogScales in its constructor, before anything is
 * drawn, and measures its margins in line heights of the painter's font. Between paints only the
 * curves are kept.
 */
#include "ui/rainfall/intensity_curves_view.h"

#include <QPainter>
#include <cmath>

namespace tessary::ui {
namespace {

// The project's curve stands out in red; the others go from light to dark
// blue as their storms grow rarer, so that their order reads at a glance.
const QColor kProjectInk(0xc0, 0x39, 0x2b);
const QColor kCommonStorm(0x9e, 0xca, 0xe1);
const QColor kRareStorm(0x08, 0x30, 0x6b);
const QColor kGridInk(0xdd, 0xdd, 0xdd);
const QColor kDecadeInk(0xb0, 0xb0, 0xb0);
// The picture is white paper whatever the desktop's colours.
const QColor kTextInk(0x20, 0x20, 0x20);

// Mixes each channel on its own, with `share` 0 giving `from` and 1 giving `to`. Halfway between
// the reds 0x9e (158) and 0x08 (8) is 158 - 150 * 0.5 = 83.
QColor Blend(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

QColor CurveInk(const IntensityCurves& curves, std::size_t index) {
    // An empty optional equals no index, so without a project curve every curve gets a blue.
    if (curves.projectCurve == index) {
        return kProjectInk;
    }
    const std::size_t count = curves.curves.size();
    // Three curves get the shares 0, 0.5 and 1. A lone curve would divide 0 by 0, so it takes the
    // darkest blue instead.
    return Blend(kCommonStorm, kRareStorm,
                 count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 1);
}

// A log scale from `low` to `high` onto the pixels from `start` to `end`.
class LogScale {
  public:
    // Both bounds must be above zero, since their logarithms are taken. `start` may be greater
    // than `end`: the intensity axis runs from the plot's bottom up to its top that way.
    LogScale(double low, double high, double start, double end)
        : low_(std::log(low)), span_(std::log(high) - std::log(low)), start_(start), end_(end) {}

    [[nodiscard]] double operator()(double value) const {
        // Equal bounds leave no span to divide by, so the value goes to the middle. Otherwise,
        // from 1 to 100 onto pixels 0 to 200, the value 10 has the share 0.5 and lands on 100.
        const double share = span_ > 0 ? (std::log(value) - low_) / span_ : 0.5;
        return start_ + share * (end_ - start_);
    }

  private:
    double low_;
    double span_;
    double start_;
    double end_;
};

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

IntensityCurvesView::IntensityCurvesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("intensityCurves"));
    setAccessibleName(QStringLiteral("Intensity-duration curves"));
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // rectangle itself, as its fillRect does first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void IntensityCurvesView::setCurves(IntensityCurves curves) {
    curves_ = std::move(curves);
    QStringList periods;
    for (const IntensityCurve& curve : curves_.curves) {
        periods << Text(curve.returnPeriod);
    }
    // The curves exist only as painted pixels, so a screen reader learns from this text which
    // return periods are drawn.
    setAccessibleDescription(
        curves_.empty() ? QStringLiteral("No rainfall")
                        : QStringLiteral("Intensity in in/hr against duration, log-log, for the "
                                         "return periods %1 years")
                              .arg(periods.join(QStringLiteral(", "))));
    update();
}

QSize IntensityCurvesView::sizeHint() const {
    // Sizes are counted in line heights, so the widget grows with the font.
    return QSize(fontMetrics().height() * 34, fontMetrics().height() * 22);
}

QSize IntensityCurvesView::minimumSizeHint() const {
    return QSize(fontMetrics().height() * 20, fontMetrics().height() * 13);
}

namespace {

// The picture of the curves in a widget's rectangle: the plot on the left,
// the key on the right.
class CurvesPainter {
  public:
    // The initialisers build on one another in the order the members are declared: keyWidth()
    // needs metrics_ and line_, plotArea() also needs intensities_ and keyWidth_, and the scales
    // need plot_. The intensity axis spans its outermost ticks rather than the data, so that the
    // curves lie between marked lines; the duration axis spans the data itself.
    CurvesPainter(QPainter& painter, const IntensityCurves& curves, const QRect& area, QColor ink)
        : painter_(painter),
          curves_(curves),
          metrics_(painter.font()),
          line_(metrics_.height()),
          ink_(ink),
          durations_(DurationTicks(curves.lowest.minutes, curves.highest.minutes)),
          intensities_(IntensityTicks(curves.lowest.inchesPerHour, curves.highest.inchesPerHour)),
          keyWidth_(keyWidth()),
          plot_(plotArea(area)),
          x_(curves.lowest.minutes, curves.highest.minutes, plot_.left(), plot_.right()),
          y_(intensities_.empty() ? curves.lowest.inchesPerHour : intensities_.front().value,
             intensities_.empty() ? curves.highest.inchesPerHour : intensities_.back().value,
             plot_.bottom(), plot_.top()) {}

    // In a small widget the margins use up the area and the plot's width or height can even be
    // negative, so this is asked before paint().
    [[nodiscard]] bool fits() const { return plot_.width() >= line_ && plot_.height() >= line_; }

    // Later steps cover earlier ones: the grid lines lie under the frame, and the curves over
    // both.
    void paint() {
        paintIntensityAxis();
        paintDurationAxis();
        paintFrame();
        paintCurves();
        paintKey();
    }

  private:
    // The longest entry, "1000-yr (project)" in bold, and its sample of line.
    [[nodiscard]] double keyWidth() const {
        // Each period is measured as if it were the project's, in bold with the suffix, so the
        // plot keeps its width whichever curve is the project's.
        QFont bold = painter_.font();
        bold.setBold(true);
        const QFontMetricsF boldMetrics(bold);
        double width = 0;
        for (const IntensityCurve& curve : curves_.curves) {
            width = std::max(width, boldMetrics.horizontalAdvance(Text(curve.returnPeriod) +
                                                                  QStringLiteral("-yr (project)")));
        }
        // The three lines of height are the gap after the plot (1), the sample with the gap behind
        // it (2); the text follows. paintKey() places its parts by the same measures.
        return width + 3 * line_;
    }

    [[nodiscard]] QRectF plotArea(const QRect& area) const {
        double labelWidth = 0;
        for (const AxisTick& tick : intensities_) {
            labelWidth = std::max(labelWidth, metrics_.horizontalAdvance(Text(tick.label)));
        }
        // The left margin holds the turned title and the widest label; below the plot three line
        // heights remain for the duration labels and the title. The right edge comes to the area's
        // width less one line height less keyWidth_, which leaves that line height free beyond the
        // key. Only the area's size is used, so its corner is taken to be at 0, 0, as in a
        // widget's rect().
        return {labelWidth + 2.2 * line_, line_,
                area.width() - labelWidth - 3.2 * line_ - keyWidth_, area.height() - 4 * line_};
    }

    void paintIntensityAxis() {
        for (const AxisTick& tick : intensities_) {
            const double at = y_(tick.value);
            painter_.setPen(QPen(tick.label.empty() ? kGridInk : kDecadeInk, 1));
            painter_.drawLine(QPointF(plot_.left(), at), QPointF(plot_.right(), at));
            if (!tick.label.empty()) {
                painter_.setPen(ink_);
                painter_.drawText(QRectF(0, at - line_ / 2, plot_.left() - line_ / 3, line_),
                                  Qt::AlignRight | Qt::AlignVCenter, Text(tick.label));
            }
        }
    }

    // A label that would touch the one before it, or the last one, which
    // always stands, is left out; the lines stay.
    void paintDurationAxis() {
        const auto halfWidth = [this](const AxisTick& tick) {
            return metrics_.horizontalAdvance(Text(tick.label)) / 2;
        };
        // The last label's place is reserved before the loop, because the labels before it must
        // already give way to it.
        const double lastStart = durations_.empty()
                                     ? plot_.right()
                                     : x_(durations_.back().value) - halfWidth(durations_.back());
        // Starting a line height left of the widget lets a first label pass the test even if it
        // begins at the very edge.
        double labelsEnd = -line_;
        for (const AxisTick& tick : durations_) {
            const double at = x_(tick.value);
            painter_.setPen(QPen(kDecadeInk, 1));
            painter_.drawLine(QPointF(at, plot_.top()), QPointF(at, plot_.bottom()));
            const double half = halfWidth(tick);
            const bool last = &tick == &durations_.back();
            // With a line height of 16, a label must begin at least 8 pixels after the one before
            // it and, unless it is the last, end at least 8 before the last one starts. As the
            // earlier labels keep that distance, the last one passes the first test too.
            const bool crowded =
                at - half < labelsEnd + line_ / 2 || (!last && at + half + line_ / 2 > lastStart);
            if (!crowded) {
                labelsEnd = at + half;
                painter_.setPen(ink_);
                painter_.drawText(
                    QRectF(at - half - 1, plot_.bottom() + line_ / 4, 2 * half + 2, line_),
                    Qt::AlignHCenter | Qt::AlignTop, Text(tick.label));
            }
        }
    }

    void paintFrame() {
        painter_.setPen(QPen(ink_, 1));
        painter_.drawRect(plot_);
        painter_.drawText(QRectF(plot_.left(), plot_.bottom() + 1.4 * line_, plot_.width(), line_),
                          Qt::AlignHCenter, QStringLiteral("Duration"));
        painter_.save();
        // After the turn by -90 degrees the x axis runs up the page, so the rectangle's width is
        // the plot's height, centred on the origin moved to the plot's middle. Saving and
        // restoring keeps the turn from what is drawn next.
        painter_.translate(line_ * 0.2, plot_.center().y());
        painter_.rotate(-90);
        painter_.drawText(QRectF(-plot_.height() / 2, 0, plot_.height(), line_), Qt::AlignCenter,
                          QStringLiteral("Intensity (in/hr)"));
        painter_.restore();
    }

    // The project's last, so that it lies on top.
    void paintCurves() {
        painter_.save();
        // The project's line is 3 wide, so 1.5 pixels of it lie outside when it runs along the
        // frame; the 2 pixels of margin keep them.
        painter_.setClipRect(plot_.adjusted(-2, -2, 2, 2));
        for (std::size_t i = 0; i < curves_.curves.size(); ++i) {
            if (curves_.projectCurve != i) {
                paintCurve(i);
            }
        }
        if (curves_.projectCurve) {
            paintCurve(*curves_.projectCurve);
        }
        painter_.restore();
    }

    // Straight segments between points placed by their logarithms are the design's own
    // interpolation in a table, so no points are added between.
    void paintCurve(std::size_t i) {
        QPolygonF points;
        for (const CurvePoint& point : curves_.curves[i].points) {
            points << QPointF(x_(point.minutes), y_(point.inchesPerHour));
        }
        painter_.setPen(curvePen(i));
        painter_.drawPolyline(points);
    }

    [[nodiscard]] QPen curvePen(std::size_t i) const {
        return QPen(CurveInk(curves_, i), curves_.projectCurve == i ? 3 : 1.5);
    }

    // The rarest storm at the top, as its curve is.
    void paintKey() {
        const double left = plot_.right() + line_;
        const std::size_t count = curves_.curves.size();
        QFont font = painter_.font();
        // Row 0 takes the last curve: of three, the rows show the indexes 2, 1 and 0.
        for (std::size_t row = 0; row < count; ++row) {
            const std::size_t i = count - 1 - row;
            const bool project = curves_.projectCurve == i;
            const double top = plot_.top() + static_cast<double>(row) * line_ * 1.2;
            painter_.setPen(curvePen(i));
            painter_.drawLine(QPointF(left, top + line_ / 2),
                              QPointF(left + 1.5 * line_, top + line_ / 2));
            // Set anew for each row, since the painter would otherwise keep the bold of the
            // project's row for those below.
            font.setBold(project);
            painter_.setFont(font);
            painter_.setPen(ink_);
            painter_.drawText(QRectF(left + 2 * line_, top, keyWidth_, line_), Qt::AlignVCenter,
                              Text(curves_.curves[i].returnPeriod) +
                                  QLatin1String(project ? "-yr (project)" : "-yr"));
        }
    }

    // Both references are borrowed and must outlive this object, which holds while paintEvent
    // creates it on its stack.
    QPainter& painter_;
    const IntensityCurves& curves_;
    // The order of these members is the order in which the constructor computes them; moving one
    // above a member it is computed from would read that one before it is set.
    QFontMetricsF metrics_;
    double line_;
    QColor ink_;
    std::vector<AxisTick> durations_;
    std::vector<AxisTick> intensities_;
    double keyWidth_;
    QRectF plot_;
    LogScale x_;
    LogScale y_;
};

}  // namespace

void IntensityCurvesView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // Must come before the CurvesPainter is made, as that takes its metrics from the painter's
    // font.
    painter.setFont(font());
    // Empty curves leave the bounds at their default 0, which has no logarithm, so no scale may be
    // built for them.
    if (curves_.empty()) {
        painter.setPen(kDecadeInk);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No rainfall"));
        return;
    }
    CurvesPainter picture(painter, curves_, rect(), kTextInk);
    // Too small a widget stays blank white.
    if (picture.fits()) {
        picture.paint();
    }
}

}  // namespace tessary::ui
