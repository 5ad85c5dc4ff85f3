#pragma once

#include <QWidget>

#include "ui/rainfall/intensity_curves.h"

namespace tessary::ui {

// The rainfall's intensity-duration curves on log-log axes, a curve for each
// return period, the project's drawn strongest, with a key beside them.
class IntensityCurvesView final : public QWidget {
    Q_OBJECT

  public:
    explicit IntensityCurvesView(QWidget* parent = nullptr);

    void setCurves(IntensityCurves curves);
    [[nodiscard]] const IntensityCurves& curves() const { return curves_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    IntensityCurves curves_;
};

}  // namespace tessary::ui
