#pragma once

#include <QLabel>

namespace tessary::ui {

// A one-line caption that never widens the window: its size does not follow
// its text, a text too long for it is cut with "…", and its tool tip then
// shows the text whole beneath the label's own tip (meaning and unit).
class ElidedLabel final : public QLabel {
    Q_OBJECT

  public:
    ElidedLabel(Qt::TextElideMode mode, QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    // The text as painted.
    [[nodiscard]] QString shownText() const;
    // What the tool tip shows now.
    [[nodiscard]] QString toolTipShown() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    [[nodiscard]] QRect textArea() const;
    [[nodiscard]] QString oneLine() const;

    Qt::TextElideMode mode_;
};

}  // namespace tessary::ui
