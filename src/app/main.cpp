#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include "ui/main_window.h"
#include "ui/qt_prompts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));

    tessary::ui::QtPrompts prompts;
    tessary::ui::SteadyClock clock;
    // The per-user data folder: an installed program's own folder is not writable.
    const std::filesystem::path backup =
        std::filesystem::path(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()) /
        "backup";
    tessary::ui::MainWindow window({prompts, clock, backup});
    prompts.SetParent(&window);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
