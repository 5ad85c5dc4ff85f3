#pragma once

#include <QWidget>
#include <functional>

#include "ui/base/clock.h"

class QLabel;
class QTimer;

namespace tessary::ui {

// The first window of the program. It waits three seconds of elapsed time,
// adding a dot to "Loading" every 0.2 s; a click ends the wait at once.
class SplashWindow final : public QWidget {
    Q_OBJECT

  public:
    static constexpr double kWaitSeconds = 3.0;
    static constexpr double kDotSeconds = 0.2;

    explicit SplashWindow(Clock& clock, QWidget* parent = nullptr);

    // Starts the wait: one dot at once, the clock read from now on.
    void start();
    // Catches up with the clock: the dots due, and the end when it is time.
    void tick();
    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] QString loadingText() const;

  signals:
    void waitEnded();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void endWait();
    void addDot();

    Clock& clock_;
    QTimer* timer_;
    QLabel* lblLoading;
    double started_ = 0;
    int dots_ = 0;
    bool finished_ = false;
};

// The program's start: shows the splash, calls loadMainWindow while it is up
// (the window stays hidden), waits for the splash's end while processing
// events, then shows the main window centred on the screen, closes the
// splash and gives the main window the keyboard. Returns when the main window
// is shown.
void RunSplashThenShow(Clock& clock, const std::function<QWidget&()>& loadMainWindow);

}  // namespace tessary::ui
