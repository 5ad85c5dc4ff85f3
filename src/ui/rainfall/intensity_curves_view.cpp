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

QColor Blend(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

QColor CurveInk(const IntensityCurves& curves, std::size_t index) {
    if (curves.projectCurve == index) {
        return kProjectInk;
    }
    const std::size_t count = curves.curves.size();
    return Blend(kCommonStorm, kRareStorm,
                 count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 1);
}

// A log scale from `low` to `high` onto the pixels from `start` to `end`.
class LogScale {
  public:
    LogScale(double low, double high, double start, double end)
        : low_(std::log(low)), span_(std::log(high) - std::log(low)), start_(start), end_(end) {}

    [[nodiscard]] double operator()(double value) const {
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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void IntensityCurvesView::setCurves(IntensityCurves curves) {
    curves_ = std::move(curves);
    QStringList periods;
    for (const IntensityCurve& curve : curves_.curves) {
        periods << Text(curve.returnPeriod);
    }
    setAccessibleDescription(
        curves_.empty() ? QStringLiteral("No rainfall")
                        : QStringLiteral("Intensity in in/hr against duration, log-log, for the "
                                         "return periods %1 years")
                              .arg(periods.join(QStringLiteral(", "))));
    update();
}

QSize IntensityCurvesView::sizeHint() const {
    return QSize(fontMetrics().height() * 34, fontMetrics().height() * 22);
}

QSize IntensityCurvesView::minimumSizeHint() const {
    return QSize(fontMetrics().height() * 20, fontMetrics().height() * 13);
}

void IntensityCurvesView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    if (curves_.empty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No rainfall"));
        return;
    }
    const std::vector<AxisTick> durations =
        DurationTicks(curves_.lowest.minutes, curves_.highest.minutes);
    const std::vector<AxisTick> intensities =
        IntensityTicks(curves_.lowest.inchesPerHour, curves_.highest.inchesPerHour);

    // The key's width: its longest entry, "1000-yr (project)".
    double keyWidth = 0;
    for (const IntensityCurve& curve : curves_.curves) {
        keyWidth = std::max(keyWidth, metrics.horizontalAdvance(Text(curve.returnPeriod) +
                                                                QStringLiteral("-yr (project)")));
    }
    keyWidth += 3 * line;
    double labelWidth = 0;
    for (const AxisTick& tick : intensities) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Text(tick.label)));
    }
    const QRectF plot(labelWidth + 2.2 * line, line, width() - labelWidth - 3.2 * line - keyWidth,
                      height() - 4 * line);
    if (plot.width() < line || plot.height() < line) {
        return;
    }
    const double lowestIntensity =
        intensities.empty() ? curves_.lowest.inchesPerHour : intensities.front().value;
    const double highestIntensity =
        intensities.empty() ? curves_.highest.inchesPerHour : intensities.back().value;
    const LogScale x(curves_.lowest.minutes, curves_.highest.minutes, plot.left(), plot.right());
    const LogScale y(lowestIntensity, highestIntensity, plot.bottom(), plot.top());

    // The grid, the labels of its lines and the axes' names.
    painter.setPen(palette().color(QPalette::Text));
    for (const AxisTick& tick : intensities) {
        const double at = y(tick.value);
        painter.setPen(QPen(tick.label.empty() ? kGridInk : kDecadeInk, 1));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        if (!tick.label.empty()) {
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(QRectF(0, at - line / 2, plot.left() - line / 3, line),
                             Qt::AlignRight | Qt::AlignVCenter, Text(tick.label));
        }
    }
    // A label that would touch the one before it, or the last one, which
    // always stands, is left out; the lines stay.
    const auto halfWidth = [&metrics](const AxisTick& tick) {
        return metrics.horizontalAdvance(Text(tick.label)) / 2;
    };
    const double lastStart =
        durations.empty() ? plot.right() : x(durations.back().value) - halfWidth(durations.back());
    double labelsEnd = -line;
    for (const AxisTick& tick : durations) {
        const double at = x(tick.value);
        painter.setPen(QPen(kDecadeInk, 1));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        const double half = halfWidth(tick);
        const bool last = &tick == &durations.back();
        if (at - half < labelsEnd + line / 2 || (!last && at + half + line / 2 > lastStart)) {
            continue;
        }
        labelsEnd = at + half;
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(at - half - 1, plot.bottom() + line / 4, 2 * half + 2, line),
                         Qt::AlignHCenter | Qt::AlignTop, Text(tick.label));
    }
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    painter.drawRect(plot);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 1.4 * line, plot.width(), line),
                     Qt::AlignHCenter, QStringLiteral("Duration"));
    painter.save();
    painter.translate(line * 0.2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter,
                     QStringLiteral("Intensity (in/hr)"));
    painter.restore();

    // The curves, the project's last so that it lies on top; the key beside
    // them, rarest storm at the top as its curve is.
    painter.setClipRect(plot.adjusted(-2, -2, 2, 2));
    const auto drawCurve = [&](std::size_t i) {
        QPolygonF line;
        for (const CurvePoint& point : curves_.curves[i].points) {
            line << QPointF(x(point.minutes), y(point.inchesPerHour));
        }
        painter.setPen(QPen(CurveInk(curves_, i), curves_.projectCurve == i ? 3 : 1.5));
        painter.drawPolyline(line);
    };
    const std::size_t count = curves_.curves.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (curves_.projectCurve != i) {
            drawCurve(i);
        }
    }
    if (curves_.projectCurve) {
        drawCurve(*curves_.projectCurve);
    }
    painter.setClipping(false);
    const double keyLeft = plot.right() + line;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t shown = count - 1 - i;
        const bool project = curves_.projectCurve == shown;
        const double top = plot.top() + static_cast<double>(i) * line * 1.2;
        painter.setPen(QPen(CurveInk(curves_, shown), project ? 3 : 1.5));
        painter.drawLine(QPointF(keyLeft, top + line / 2),
                         QPointF(keyLeft + 1.5 * line, top + line / 2));
        QFont font = painter.font();
        font.setBold(project);
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(keyLeft + 2 * line, top, keyWidth, line), Qt::AlignVCenter,
                         Text(curves_.curves[shown].returnPeriod) +
                             (project ? QStringLiteral("-yr (project)") : QStringLiteral("-yr")));
        font.setBold(false);
        painter.setFont(font);
    }
}

}  // namespace tessary::ui
