/*
 * Paints a label's text on one line, cut to the width at hand. The cut form is never stored:
 * shownText works it out on each call from the text and the present text area, and both painting
 * and the tool tip ask it, so they agree after a resize. The size hints use only the font, frame
 * and margin.
 */
#include "ui/qt_kit/elided_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace tessary::ui {
namespace {

// Room for a typical caption ("Lining Type: **RRTP3") when the layout asks;
// the label still takes whatever width its column gives it.
constexpr int kPreferredCharacters = 20;
constexpr int kSmallestCharacters = 4;

}  // namespace

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget* parent) : QLabel(parent), mode_(mode) {
    // drawItemText paints the characters as they are, so QLabel must not take the text for rich
    // text.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize ElidedLabel::sizeHint() const {
    // Frame and margin count on both sides: a frame of 1 and a margin of 2 add 6 pixels.
    const int chrome = 2 * (frameWidth() + margin());
    return {fontMetrics().averageCharWidth() * kPreferredCharacters + chrome,
            fontMetrics().height() + chrome};
}

QSize ElidedLabel::minimumSizeHint() const {
    const int chrome = 2 * (frameWidth() + margin());
    return {fontMetrics().averageCharWidth() * kSmallestCharacters + chrome,
            fontMetrics().height() + chrome};
}

QRect ElidedLabel::textArea() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString ElidedLabel::oneLine() const {
    QString line = text();
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(oneLine(), mode_, textArea().width());
}

QString ElidedLabel::toolTipShown() const {
    // Compared with oneLine, not text(): "A\nB" shown as "A B" has only lost its line break and
    // does not count as cut.
    if (shownText() == oneLine()) {
        return toolTip();
    }
    return toolTip().isEmpty() ? text() : toolTip() + QLatin1Char('\n') + text();
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textArea(),
                          static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shownText(), foregroundRole());
}

bool ElidedLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString tip = toolTipShown();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        }
        return true;
    }
    return QLabel::event(event);
}

}  // namespace tessary::ui
