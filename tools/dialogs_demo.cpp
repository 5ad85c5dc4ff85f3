// Shows one of the windows beside the main window for a look, or times the
// largest report:
//   dialogs_demo preview SEGMENTS | find SEGMENTS | help | about | splash
//   dialogs_demo pdf SEGMENTS FILE      print the report's pages into a PDF
//   dialogs_demo time SEGMENTS FILE     time View Report and the PDF print
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "report/report_pages.h"
#include "support/ui_fakes.h"
#include "ui/help/help_windows.h"
#include "ui/help/splash_window.h"
#include "ui/printing/paged_printing.h"
#include "ui/printing/preview_window.h"
#include "ui/printing/report_windows.h"
#include "ui/printing/sheet_painter.h"
#include "ui/printing/system_print_device.h"
#include "ui/support/work_aside.h"

namespace {

using tessary::test::SampleProject;
using tessary::test::TableOf;
using Seconds = std::chrono::duration<double>;

// Runs the work once and returns the seconds it took. The steady clock is used because a change of
// the system time cannot disturb it; any result of the work has to come out through its captures.
template <typename Work>
double Timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

// View Report, back once its text is built aside.
void ViewReport(tessary::ui::ReportWindows& windows, const tessary::ui::WorkAside& aside,
                const tessary::Project& project, const tessary::SegmentTable& table,
                const std::string& file = "/work/route.tsy") {
    windows.viewReport(project, table, file);
    while (aside.underWay()) {
        QApplication::processEvents();
    }
}

// Paints the job page by page as the window does; true once it is saved.
bool PrintToPdf(const std::shared_ptr<tessary::ui::SheetJob>& job) {
    if (!job) {
        return false;
    }
    std::optional<bool> saved;
    tessary::ui::PaintInSlices(
        job, nullptr, QString::fromLatin1(tessary::ui::kSavingPdfTitle),
        [&saved](tessary::ui::WorkEnd end) { saved = end == tessary::ui::WorkEnd::Finished; });
    while (!saved) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return *saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "preview";
    const int segments = argc > 2 ? std::stoi(argv[2]) : 25;
    const std::string file = argc > 3 ? argv[3] : "/tmp/tessary-report.pdf";
    tessary::test::ScriptedPrompts prompts;
    prompts.files = {file};
    tessary::ui::WorkAside aside;
    tessary::ui::ReportWindows windows(prompts, aside, nullptr);
    tessary::ui::HelpWindows help(prompts, nullptr);
    const tessary::Project project = SampleProject();

    if (mode == "pdf" || mode == "time") {
        const tessary::SegmentTable table = TableOf(segments);
        if (mode == "time") {
            // The program opens the preview with its main window up: fonts are loaded.
            QWidget warm;
            warm.setFont(tessary::ui::ReportFont());
            warm.show();
            QApplication::processEvents();
            const double view = Timed([&] {
                ViewReport(windows, aside, project, table);
                do {
                    QApplication::processEvents();
                } while (windows.preview()->filling());
            });
            std::printf("View Report of %d segments: %.3f s\n", segments, view);
        }
        tessary::ui::SystemPrintDevice device;
        bool saved = false;
        const double print = Timed([&] {
            saved = PrintToPdf(device.startPdf(tessary::BuildPrintPages(project, table), file).job);
        });
        std::printf("Print Report of %d segments to PDF: %.3f s (%s)\n", segments, print,
                    saved ? "saved" : "FAILED");
        return saved ? 0 : 1;
    }
    if (mode == "preview" || mode == "find") {
        static const tessary::SegmentTable shown = TableOf(segments);
        ViewReport(windows, aside, project, shown, "/home/designer/route-54.tsy");
        if (mode == "find") {
            // As after Ctrl+F, "Grass", Enter, and F3.
            windows.preview()
                ->findChild<QLineEdit*>(QStringLiteral("FindText"))
                ->setText(QStringLiteral("Grass"));
            windows.preview()->findNext();
            windows.preview()->findNext();
        }
    } else if (mode == "help") {
        help.showUserGuide();
    } else if (mode == "about") {
        help.showAbout();
    } else if (mode == "splash") {
        tessary::ui::SteadyClock clock;
        QLabel mainWindow(QStringLiteral("The main window"));
        tessary::ui::RunSplashThenShow(clock, [&]() -> QWidget& { return mainWindow; });
        return QApplication::exec();
    }
    return QApplication::exec();
}
