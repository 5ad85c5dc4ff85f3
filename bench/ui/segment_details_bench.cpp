// The segment details panel and the design sheets: one update of the panel
// while the designer types should stay far below a frame (16 ms), and 1,000
// design sheets should be written in at most 10 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <vector>

#include "support/sample_project.h"
#include "ui/details/cross_section.h"
#include "ui/details/design_sheet_export.h"
#include "ui/details/segment_details_panel.h"
#include "ui/support/qt_prompts.h"
#include "ui_details/details_segments.h"

namespace {

using namespace tessary;
using test::Calculated;
using test::Typed;

// Ditches that end in each lining, and one whose grass computation fails.
std::vector<SegmentFields> Ditches() {
    return {Typed("12.5", "0.012", "3", "2", "3", "3"),
            Typed("18.0", "0.035", "5", "2", "4", "4"),
            Typed("73.1", "0.0318", "7.5", "6", "2", "2"),
            Typed("103.4", "0.0625", "4.5", "4", "3", "2"),
            Typed("149.9", "0.0769", "2", "4.5", "2", "3"),
            Typed("8.6", "0.021", "3", "0", "4", "4")};
}

// A project of `count` calculated segments.
SegmentTable ProjectOf(int count) {
    const std::vector<SegmentFields> ditches = Ditches();
    SegmentTable table;
    table.ResizePreserving(count);
    for (int i = 0; i < count; ++i) {
        table.StoreRow(i, test::DesignedRow(ditches[static_cast<size_t>(i) % ditches.size()]));
    }
    return table;
}

// The panel on screen while the designer types into the discharge field.
class TypingIntoPanel {
  public:
    TypingIntoPanel() : view_(Calculated(Ditches()[1], 3)) {
        panel_.resize(640, 760);
        panel_.show();
        QApplication::processEvents();
        view_.differsFromStored = true;
    }
    // One keystroke's worth of work: the panel takes the fields, compares
    // every lining, checks the inputs and refreshes its table, list and picture.
    void Keystroke() {
        view_.fields.q = (++keystrokes_ % 2 == 0) ? "18.0" : "18.05";
        panel_.showSegment(view_);
        panel_.updateNow();
    }
    ui::SegmentDetailsPanel& Panel() { return panel_; }

  private:
    ui::QtPrompts prompts_;
    ui::SegmentDetailsPanel panel_{prompts_};
    ui::SegmentView view_;
    int keystrokes_ = 0;
};

void BM_PanelUpdate(benchmark::State& state) {
    TypingIntoPanel typing;
    for (auto _ : state) {
        typing.Keystroke();
    }
}
BENCHMARK(BM_PanelUpdate)->Unit(benchmark::kMicrosecond);

// The same update followed by the repaint the screen then gets.
void BM_PanelUpdateAndRepaint(benchmark::State& state) {
    TypingIntoPanel typing;
    QImage screen(typing.Panel().size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        typing.Keystroke();
        typing.Panel().render(&screen);
    }
}
BENCHMARK(BM_PanelUpdateAndRepaint)->Unit(benchmark::kMillisecond);

void BM_ExportDesignSheets(benchmark::State& state) {
    const SegmentTable table = ProjectOf(static_cast<int>(state.range(0)));
    const ui::SheetHeader header{test::SampleProject(), ui::ProgramLine(), "2025-06-01"};
    const std::string path = QDir::temp().filePath("tessary-sheets-bench.pdf").toStdString();
    for (auto _ : state) {
        const ui::ExportOutcome outcome =
            ui::ExportDesignSheets(path, header, ui::CalculatedSegments(table));
        if (outcome.end != ui::WorkEnd::Finished) {
            state.SkipWithError(outcome.error.c_str());
        }
    }
    QFile::remove(QString::fromStdString(path));
}
BENCHMARK(BM_ExportDesignSheets)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
