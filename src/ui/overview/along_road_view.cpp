/*
 * Shows the road picture of a project overview and turns pointer positions into segments. The
 * setters and a resize drop the cached picture, and picture() lays it out again when painting, a
 * tool tip or a pointer query next needs it. Painting and hit testing share that one picture, so
 * the pointer finds what was painted. Segment numbers at the interface count from 1, rows inside
 * from 0.
 */
#include "ui/overview/along_road_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/overview/figures/overview_text.h"

namespace tessary::ui {
namespace {

// A press and a release this far apart are a drag, not a click.
constexpr int kClickSlack = 4;

}  // namespace

AlongRoadView::AlongRoadView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("alongRoad"));
    // Without tracking Qt sends move events only while a button is held, and the cursor would not
    // change on hovering.
    setMouseTracking(true);
    // Qt no longer clears the background, so painting has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("Linings along the road"));
}

void AlongRoadView::setOverview(std::shared_ptr<const ProjectOverview> overview) {
    overview_ = std::move(overview);
    // picture() does not compare overviews, so a picture of the old one has to be dropped here.
    picture_.reset();
    update();
}

void AlongRoadView::setUnits(UnitSystem units) {
    if (units != units_) {
        units_ = units;
        picture_.reset();
        update();
    }
}

const RoadPicture& AlongRoadView::picture() const {
    const qreal ratio = devicePixelRatioF();
    // Size, pixel ratio and font can change without a setter being called, so they are compared at
    // each use.
    if (!picture_ || picture_->bounds != QRectF(rect()) || picture_->ratio != ratio ||
        picture_->font != font()) {
        static const RoadPlan kNothing;
        picture_ = PrepareRoadPicture(overview_ ? overview_->plan : kNothing, QRectF(rect()),
                                      font(), nullptr, ratio, {std::nullopt, true, units_});
    }
    return *picture_;
}

const RoadSegment* AlongRoadView::segmentAt(QPoint point) const {
    if (!overview_) {
        return nullptr;
    }
    return SegmentAtPoint(picture(), overview_->plan, QPointF(point));
}

QString AlongRoadView::toolTipAt(QPoint point) const {
    const RoadSegment* segment = segmentAt(point);
    if (!segment) {
        return {};
    }
    return QString::fromStdString(DescribeRoadSegment(*overview_, *segment, units_));
}

std::optional<QPoint> AlongRoadView::pointOfSegment(int segmentNumber) const {
    if (!overview_) {
        return std::nullopt;
    }
    // Segment 3 is row 2.
    const std::optional<QPointF> point = PointOfRow(picture(), overview_->plan, segmentNumber - 1);
    return point ? std::optional<QPoint>(point->toPoint()) : std::nullopt;
}

QSize AlongRoadView::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 48, line * 16};
}

QSize AlongRoadView::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 16, line * 11};
}

bool AlongRoadView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty()) {
            // Where there is no segment, a tip still showing from a neighbouring one is taken
            // away.
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void AlongRoadView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintRoadPicture(painter, picture());
}

void AlongRoadView::resizeEvent(QResizeEvent* event) {
    picture_.reset();
    QWidget::resizeEvent(event);
}

void AlongRoadView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void AlongRoadView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A click needs a left press seen before it. Slack is the sum of both distances: 3 across and
    // 1 down is still a click, 3 and 2 is a drag.
    if (event->button() == Qt::LeftButton && pressedAt_ &&
        (at - *pressedAt_).manhattanLength() <= kClickSlack) {
        if (const RoadSegment* segment = segmentAt(at)) {
            emit segmentClicked(segment->row + 1);
        }
    }
    // Releasing any button ends the press, so a later release cannot pair with it.
    pressedAt_.reset();
    QWidget::mouseReleaseEvent(event);
}

void AlongRoadView::mouseMoveEvent(QMouseEvent* event) {
    setCursor(segmentAt(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

}  // namespace tessary::ui
