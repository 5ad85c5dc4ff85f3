#include "ui/shell/window_layout.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QScreen>

#include "ui/document/window_settings.h"

namespace tessary::ui {
namespace {

// Raised when the window's docks change in a way an older layout cannot
// describe; an older one is then dropped for the first run's.
constexpr int kLayoutVersion = 1;

}  // namespace

WindowLayoutStore::WindowLayoutStore(QMainWindow& window, WindowSettings& settings)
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
    const std::optional<KeptLayout> kept = settings_.layout();
    if (!kept) {
        return false;
    }
    QSize fitting = kept->size;
    if (const QScreen* screen = window_.screen()) {
        fitting = kept->size.boundedTo(screen->availableGeometry().size());
    }
    window_.resize(fitting);
    return window_.restoreState(kept->docks, kLayoutVersion);
}

void WindowLayoutStore::save() {
    const QSize size = window_.isMaximized() || window_.isFullScreen()
                           ? window_.normalGeometry().size()
                           : window_.size();
    settings_.setLayout({size, window_.saveState(kLayoutVersion)});
}

}  // namespace tessary::ui
