#include <QApplication>
#include <QStandardPaths>
#include <optional>

#include "ui/help/splash_window.h"
#include "ui/project_files/backup_slot.h"
#include "ui/qt_kit/event_loop_clock.h"
#include "ui/qt_kit/qt_prompts.h"
#include "ui/shell/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));

    tessary::ui::QtPrompts prompts;
    tessary::ui::EventLoopClock clock;
    // The per-user data folder: an installed program's own folder is not writable.
    const tessary::ui::BackupSlot backup(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    std::optional<tessary::ui::MainWindow> window;
    tessary::ui::RunSplashThenShow(clock, [&]() -> QWidget& {
        window.emplace(tessary::ui::WindowServices{prompts, clock, backup.file()});
        prompts.setParent(&*window);
        // The file dialogs open where the designer worked last, also next time.
        tessary::ui::WindowSettings& settings = window->settings();
        prompts.keepFolder(settings.dialogFolder(), [&settings](const QString& folder) {
            settings.setDialogFolder(folder);
        });
        return *window;
    });
    return QApplication::exec();
}
