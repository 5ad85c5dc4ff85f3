/*
 * Ties a dock's toggle to the room the dock needs: the form's width is noted first, then the dock
 * appears, then the derived dock's makeRoom runs. Derived docks build that step from the helpers
 * here, which grow the window for a dock below the form or to its right. The helpers enlarge the
 * window but do not shrink it, and bound its new size by the screen's available area.
 */
#include "ui/qt_kit/window_dock.h"

#include <QAction>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "ui/qt_kit/command_table.h"

namespace tessary::ui {
namespace {

// The window's frame takes a few pixels beside what it holds.
constexpr int kFrameAllowance = 24;

}  // namespace

WindowDock::WindowDock(const QString& title, const char* objectName, Command toggle,
                       CommandTable& commands, QMainWindow& window)
    : QDockWidget(title, &window), window_(window) {
    setObjectName(QString::fromLatin1(objectName));
    commands.addToggle(toggle, toggleViewAction());
    // Before the toggle shows the dock.
    connect(toggleViewAction(), &QAction::toggled, this, [this](bool shown) {
        if (shown) {
            // A window not yet shown may not have laid out its central widget, so its own width
            // stands in.
            formWidthBefore_ =
                window_.isVisible() ? window_.centralWidget()->width() : window_.width();
        }
    });
    // After the toggle's own connection, which shows or hides the dock.
    connect(toggleViewAction(), &QAction::triggered, this, [this](bool shown) {
        // triggered follows a choice of the entry, not a dock shown by code, so restoring a layout
        // makes no room here.
        if (shown) {
            makeRoom();
        }
    });
}

bool WindowDock::dockedBelowAGrowableWindow() {
    return !isFloating() && !window_.isMaximized() && !window_.isFullScreen() &&
           window_.dockWidgetArea(this) == Qt::BottomDockWidgetArea;
}

void WindowDock::growWindowTowards(QSize wanted) const {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize size = wanted.boundedTo(available.size() - QSize(kFrameAllowance, kFrameAllowance));
    if (size.width() > window_.width() || size.height() > window_.height()) {
        // One side may already be larger than wanted: 1200 by 800 asked for 1000 by 900 becomes
        // 1200 by 900.
        window_.resize(size.expandedTo(window_.size()));
        const QRect frame = window_.frameGeometry();
        const int right = std::max(0, frame.right() - available.right());
        const int bottom = std::max(0, frame.bottom() - available.bottom());
        // The left and top limits win, so the top left corner is not pushed off the screen.
        window_.move(std::max(available.left(), window_.x() - right),
                     std::max(available.top(), window_.y() - bottom));
    }
}

bool WindowDock::roomBelowFor(int height) const {
    const QScreen* screen = window_.screen();
    return screen != nullptr && window_.frameGeometry().height() + height + kFrameAllowance <=
                                    screen->availableGeometry().height();
}

void WindowDock::placeBesideTheForm() {
    setFloating(false);
    for (QDockWidget* other : window_.findChildren<WindowDock*>()) {
        if (other != this && !other->isFloating() &&
            window_.dockWidgetArea(other) == Qt::RightDockWidgetArea) {
            window_.tabifyDockWidget(other, this);
            return;
        }
    }
    window_.addDockWidget(Qt::RightDockWidgetArea, this);
}

bool WindowDock::besideTheForm() {
    return !isFloating() && window_.dockWidgetArea(this) == Qt::RightDockWidgetArea;
}

void WindowDock::makeRoomBeside(int formWidth, int width) {
    if (!window_.isMaximized() && !window_.isFullScreen()) {
        if (const QScreen* screen = window_.screen()) {
            const QRect available = screen->availableGeometry();
            const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
            // A form of 900, a separator of 6 and a dock of 400 want 1306; an available width of
            // 1280 cuts that to 1256, leaving the form 850.
            const int wanted =
                std::min(formWidth + separator + width, available.width() - kFrameAllowance);
            if (wanted > window_.width()) {
                window_.resize(wanted, window_.height());
                const int overflow = window_.frameGeometry().right() - available.right();
                if (overflow > 0) {
                    window_.move(std::max(available.left(), window_.x() - overflow), window_.y());
                }
            }
        }
    }
    // Needed for a maximized window too, where the dock's width comes from the form alone.
    window_.resizeDocks({this}, {width}, Qt::Horizontal);
}

}  // namespace tessary::ui
