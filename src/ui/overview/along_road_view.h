#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "model/display_units.h"
#include "ui/overview/figures/project_overview.h"
#include "ui/overview/road_picture.h"

namespace tessary::ui {

// The linings along the road on screen. The picture is laid out once for a
// size and painted from its columns; hovering over a segment tells what it
// is, a click names it.
class AlongRoadView final : public QWidget {
    Q_OBJECT

  public:
    explicit AlongRoadView(QWidget* parent = nullptr);

    void setOverview(std::shared_ptr<const ProjectOverview> overview);
    // What the stations under the axis and a segment's tool tip are in.
    void setUnits(UnitSystem units);

    // What hovering at a point tells; empty where there is no segment.
    [[nodiscard]] QString toolTipAt(QPoint point) const;
    // The middle of a segment's bar (numbered from 1); none when it is not drawn.
    [[nodiscard]] std::optional<QPoint> pointOfSegment(int segmentNumber) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

  signals:
    void segmentClicked(int segmentNumber);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // Laid out anew when the size, the screen's pixel ratio or the overview changed.
    [[nodiscard]] const RoadPicture& picture() const;
    [[nodiscard]] const RoadSegment* segmentAt(QPoint point) const;

    std::shared_ptr<const ProjectOverview> overview_;
    mutable std::optional<RoadPicture> picture_;
    std::optional<QPoint> pressedAt_;
    UnitSystem units_ = UnitSystem::UsCustomary;
};

}  // namespace tessary::ui
