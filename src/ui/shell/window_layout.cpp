#include "ui/shell/window_layout.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

namespace tessary::ui {
namespace {

// Raised when the window's docks change in a way an older layout cannot
// describe; an older one is then dropped for the first run's.
constexpr int kLayoutVersion = 1;

const QString kSizeKey = QStringLiteral("window/size");
const QString kDocksKey = QStringLiteral("window/docks");

}  // namespace

WindowLayoutStore::WindowLayoutStore(QMainWindow& window, QSettings& settings)
    : QObject(&window), window_(window), settings_(settings) {
    // Never from the window's own Hide event: it also comes from ~QWidget,
    // once the main window's own parts are gone.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (window_.isVisible()) {
            save();
        }
    });
}

bool WindowLayoutStore::restore() {
    const QSize size = settings_.value(kSizeKey).toSize();
    const QByteArray docks = settings_.value(kDocksKey).toByteArray();
    if (!size.isValid() || docks.isEmpty()) {
        return false;
    }
    QSize fitting = size;
    if (const QScreen* screen = window_.screen()) {
        fitting = size.boundedTo(screen->availableGeometry().size());
    }
    window_.resize(fitting);
    return window_.restoreState(docks, kLayoutVersion);
}

void WindowLayoutStore::save() {
    const QSize size = window_.isMaximized() || window_.isFullScreen()
                           ? window_.normalGeometry().size()
                           : window_.size();
    settings_.setValue(kSizeKey, size);
    settings_.setValue(kDocksKey, window_.saveState(kLayoutVersion));
    settings_.sync();
}

}  // namespace tessary::ui
