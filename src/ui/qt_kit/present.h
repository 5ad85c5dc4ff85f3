#pragma once

#include <QWidget>

namespace tessary::ui {

// Shows a window beside the main one, in front and with the keyboard.
inline void Present(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace tessary::ui
