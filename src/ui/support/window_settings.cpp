/*
 * Opens an INI file when a path is given, otherwise the store Qt picks from the application's
 * organization and name.
 */
#include "ui/support/window_settings.h"

#include <QSettings>

namespace tessary::ui {

std::unique_ptr<QSettings> OpenWindowSettings(const std::optional<std::filesystem::path>& file) {
    if (file) {
        return std::make_unique<QSettings>(QString::fromStdString(file->string()),
                                           QSettings::IniFormat);
    }
    return std::make_unique<QSettings>();
}

}  // namespace tessary::ui
