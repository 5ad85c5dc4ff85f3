// Not a test: pictures of the Project Overview and its summary, for a look.
//   overview_demo panel PROJECT OUT.png WIDTH HEIGHT   the panel, grabbed
//   overview_demo summary PROJECT OUT.pdf [si]         the quantities summary, in SI
//   overview_demo dialog OUT.png                       the assumptions dialog
// QT_SCALE_FACTOR=2 grabs at 200 %.
#include <QApplication>
#include <cstdio>
#include <string>

#include "files/project_file.h"
#include "ui/overview/project_overview_panel.h"
#include "ui/overview/quantities_summary.h"
#include "ui/overview/quantity_assumptions_dialog.h"

namespace {

using namespace tessary;

// Reports a failed load on stderr itself, so callers just return 1 without a message of their own.
std::optional<LoadedProject> Load(const char* path) {
    ProjectLoad load = LoadProjectFile(path);
    if (!load) {
        std::fprintf(stderr, "%s: %s\n", path, load.Failure().c_str());
        return std::nullopt;
    }
    // The load result is local and about to go, so the project is moved out of it instead of
    // copied.
    return std::move(*load);
}

// Grabs the panel at the given size into an image whose format follows the suffix of the output
// name. Returns 1 when the project can't be loaded or the image can't be saved.
int Panel(const char* project, const char* out, int width, int height) {
    const std::optional<LoadedProject> loaded = Load(project);
    if (!loaded) {
        return 1;
    }
    const QuantityAssumptions assumptions;
    const ComparisonSettings comparison;
    ui::ProjectOverviewPanel panel(loaded->header, loaded->table, assumptions, comparison);
    // The size is in logical pixels: 800 by 600 under QT_SCALE_FACTOR=2 gives an image of 1600 by
    // 1200.
    panel.resize(width, height);
    panel.show();
    // Lets the pending show and layout events run before the grab.
    QApplication::processEvents();
    return panel.grab().save(QString::fromLocal8Bit(out)) ? 0 : 1;
}

// The overview is built with the same default comparison settings that are handed to the summary,
// so the two agree.
int Summary(const char* project, const char* out, UnitSystem units) {
    const std::optional<LoadedProject> loaded = Load(project);
    if (!loaded) {
        return 1;
    }
    auto overview = std::make_shared<const ui::ProjectOverview>(ui::BuildProjectOverview(
        loaded->header, loaded->table, QuantityAssumptions{}, ComparisonSettings{}));
    const ui::QuantitiesSummary summary(
        overview,
        {loaded->header, ui::ProgramLine(), ui::TodayText(), ComparisonSettings{}, {}, units},
        QPageSize(QPageSize::Letter));
    const ui::ExportOutcome outcome = ui::ExportQuantitiesSummary(out, summary);
    if (outcome.end != ui::WorkEnd::Finished) {
        std::fprintf(stderr, "%s: not written %s\n", out, outcome.error.c_str());
        return 1;
    }
    std::printf("%s: %d pages\n", out, summary.pageCount());
    return 0;
}

// Uses show() rather than exec(), which would wait for someone to close the dialog.
int Dialog(const char* out) {
    ui::QuantityAssumptionsDialog dialog(QuantityAssumptions{});
    dialog.show();
    QApplication::processEvents();
    return dialog.grab().save(QString::fromLocal8Bit(out)) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "panel" && argc == 6) {
        return Panel(argv[2], argv[3], std::stoi(argv[4]), std::stoi(argv[5]));
    }
    // The fifth argument is read only when argc is 5. Any word there other than si falls through
    // to the usage text, so argc alone is enough to choose the units below.
    if (what == "summary" && (argc == 4 || (argc == 5 && std::string(argv[4]) == "si"))) {
        return Summary(argv[2], argv[3], argc == 5 ? UnitSystem::Si : UnitSystem::UsCustomary);
    }
    if (what == "dialog" && argc == 3) {
        return Dialog(argv[2]);
    }
    std::fprintf(stderr,
                 "usage: overview_demo panel PROJECT OUT.png WIDTH HEIGHT\n"
                 "       overview_demo summary PROJECT OUT.pdf [si]\n"
                 "       overview_demo dialog OUT.png\n");
    // Wrong usage returns 2; a failed load or write returns 1.
    return 2;
}
