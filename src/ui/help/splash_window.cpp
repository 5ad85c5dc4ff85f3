/*
 * Shows a splash for a fixed wait while the main window is loaded, then swaps the two.
 * RunSplashThenShow drives the order: show the splash, load, start the wait, and show the main
 * window when it ends. During the wait a timer calls tick, which works out from the clock how many
 * dots are due. Time running out, a click and closing the splash all meet in endWait, which emits
 * waitEnded at most once.
 */
#include "ui/help/splash_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/help/identity_labels.h"

namespace tessary::ui {
namespace {

// Often enough that the dots keep their pace; the clock decides, not the timer.
constexpr int kTickMilliseconds = 20;

// The scale multiplies the label's inherited point size, so 2.0 turns a 10 point font into 20
// points.
QLabel* Label(QWidget* parent, const char* name, const QString& text, double scale = 1.0,
              bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// The system the program was built for.
QString PlatformLabel() {
#if defined(Q_OS_LINUX)
    return QStringLiteral("Linux Version");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows Version");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS Version");
#else
    return QSysInfo::productType() + QStringLiteral(" Version");
#endif
}

// Uses the area left free by panels and docks. A 520 x 340 window on a free area of 1920 x 1040 at
// the origin goes to 959 - 259 = 700 and 519 - 169 = 350. Without a screen the window stays where
// it is.
void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
}

}  // namespace

SplashWindow::SplashWindow(Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      clock_(clock),
      timer_(new QTimer(this)),
      lblLoading(Label(this, "lblLoading", QStringLiteral("Loading"))) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(ProgramTitle());

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);

    auto* picture = Label(frame, "imgLogo", {});
    picture->setPixmap(QIcon(QString::fromLatin1(kProgramIcon)).pixmap(96, 96));

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(28, 20, 28, 16);
    layout->addWidget(Label(frame, "lblCompany", QStringLiteral("Tessary project")));
    layout->addSpacing(8);
    layout->addWidget(picture);
    layout->addWidget(Label(frame, "lblProductName", ProgramTitle(), 2.0, true));
    layout->addWidget(
        Label(frame, "lblSubject", QStringLiteral("Roadside Drainage Ditch Lining Design"), 1.2));
    layout->addWidget(Label(frame, "lblGuidance",
                            QStringLiteral("Tractive-force method for flexible and rigid "
                                           "channel linings")));
    layout->addSpacing(8);
    layout->addWidget(Label(frame, "lblPlatform", PlatformLabel()));
    layout->addWidget(Label(frame, "lblVersion", VersionLabel()));
    layout->addSpacing(8);
    // The label was made in the initialiser list, before the frame existed, so it moves into the
    // frame here.
    lblLoading->setParent(frame);
    // Left-aligned, so that the word stays still while the dots grow to its right.
    lblLoading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(lblLoading);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    setFixedSize(520, 340);

    timer_->setInterval(kTickMilliseconds);
    connect(timer_, &QTimer::timeout, this, &SplashWindow::tick);
}

QString SplashWindow::loadingText() const {
    return lblLoading->text();
}

void SplashWindow::start() {
    // Must be read before tick, which measures the elapsed time from it. finished_ is not reset,
    // so a wait ended before this call stays ended.
    started_ = clock_.Now();
    dots_ = 0;
    addDot();
    timer_->start();
    tick();
}

void SplashWindow::tick() {
    if (finished_) {
        return;
    }
    const double elapsed = clock_.Now() - started_;
    // Counted from the start, so that no dot is lost to rounding on the way.
    constexpr double kRounding = 1e-9;
    constexpr int kLastDot = static_cast<int>(kWaitSeconds / kDotSeconds + kRounding);
    // kLastDot is 15, and the first dot is due at 0 s. At 0.5 s the quotient 2.5 gives 1 + 2 = 3
    // dots; from 2.8 s on it stays at 15. In floating point 0.6 / 0.2 falls just under 3, and
    // kRounding lifts it so that the fourth dot comes on time.
    const int due =
        1 + std::min(kLastDot - 1, static_cast<int>(std::floor(elapsed / kDotSeconds + kRounding)));
    // A late tick adds several dots at once, so a busy event loop does not slow the count.
    while (dots_ < due) {
        addDot();
    }
    if (elapsed >= kWaitSeconds) {
        endWait();
    }
}

void SplashWindow::addDot() {
    lblLoading->setText(lblLoading->text() + QLatin1Char('.'));
    ++dots_;
}

void SplashWindow::endWait() {
    if (finished_) {
        return;
    }
    // Set before the signal: the slot closes the splash, which comes back here through closeEvent
    // and must not emit again.
    finished_ = true;
    timer_->stop();
    emit waitEnded();
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // Last, because the slot connected to waitEnded may close this window.
    endWait();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    // Closing the splash by other means counts as the end of the wait too, so the main window
    // still appears.
    endWait();
    event->accept();
}

void RunSplashThenShow(Clock& clock, const std::function<QWidget&()>& loadMainWindow) {
    auto* splash = new SplashWindow(clock);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    CentreOnScreen(*splash);
    splash->show();
    // Gives the splash a chance to be drawn before loading occupies this thread.
    QCoreApplication::processEvents();
    QWidget& mainWindow = loadMainWindow();
    const auto showMainWindow = [splash, &mainWindow] {
        mainWindow.show();
        CentreOnScreen(mainWindow);
        splash->close();
        // Without a window manager (a kiosk, a remote display) nothing else
        // gives the new window the keyboard.
        mainWindow.raise();
        mainWindow.activateWindow();
    };
    // Started after loading, so the time spent there does not shorten the wait.
    splash->start();
    // A click handled before this point has already emitted waitEnded with nothing connected, so
    // the flag is checked instead of waiting for a signal that will not come again.
    if (splash->finished()) {
        showMainWindow();
    } else {
        // With the main window as context, Qt drops the connection if that window is destroyed
        // first.
        QObject::connect(splash, &SplashWindow::waitEnded, &mainWindow, showMainWindow);
    }
}

}  // namespace tessary::ui
