#pragma once

#include <QWidget>
#include <functional>

#include "ui/common/clock.h"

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

// The program's start: shows the splash and calls loadMainWindow while it is
// up (the window stays hidden); once the splash's wait is over, from the
// event loop, it shows the main window centred on the screen, closes the
// splash and gives the main window the keyboard. The main window must live
// until then; it is shown before this returns when the wait is over by then.
void RunSplashThenShow(Clock& clock, const std::function<QWidget&()>& loadMainWindow);

}  // namespace tessary::ui
