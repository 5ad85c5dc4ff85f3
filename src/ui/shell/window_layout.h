#pragma once

#include <QObject>

class QMainWindow;
class QSettings;

namespace tessary::ui {

// Where the window keeps its size and its docks between runs: in the
// window's settings. The window saves it once a close is accepted; a program
// that quits with the window still open saves it then.
class WindowLayoutStore final : public QObject {
  public:
    WindowLayoutStore(QMainWindow& window, QSettings& settings);

    // Puts back the size and the docks of the last run, the size cut to the
    // screen; false when no layout was kept yet.
    bool restore();
    void save();

  private:
    QMainWindow& window_;
    QSettings& settings_;
};

}  // namespace tessary::ui
