#pragma once

#include <QObject>

class QMainWindow;

namespace tessary::ui {

class WindowSettings;

// Where the window keeps its size and its docks between runs: in the
// window's settings. The window saves it once a close is accepted; a program
// that quits with the window still open saves it then.
class WindowLayoutStore final : public QObject {
  public:
    WindowLayoutStore(QMainWindow& window, WindowSettings& settings);

    // Puts back the size and the docks of the last run, the size cut to the
    // screen; false when no layout was kept yet.
    bool restore();
    void save();

  private:
    QMainWindow& window_;
    WindowSettings& settings_;
};

}  // namespace tessary::ui
