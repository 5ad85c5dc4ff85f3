// The Project Overview of a full project of 32767 designed segments: its
// figures (computed anew on every change of the project), the picture's
// layout for a size (on every resize), its repaint (at most 16 ms, at 100 %
// and at 200 %) and the whole quantities summary's first pages.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "csv/row_design.h"
#include "csv/segment_csv.h"
#include "generated_inventory.h"
#include "ui/overview/quantities_summary.h"
#include "ui/overview/road_picture.h"

namespace {

using namespace tessary;

// The header and the table that the overview is built from, kept together so that a benchmark can
// share or copy both at once.
struct FullProject {
    Project header;
    SegmentTable table;
};

// Generates a CSV of the largest size, reads it and designs every row, all on the first call.
// Later calls return the same object, so the costly design is done once for all benchmarks; one
// that changes the project must work on a copy.
const FullProject& Full() {
    static const FullProject project = [] {
        const SegmentCsv csv =
            ReadSegmentCsv(bench::InventoryGenerator::Csv(SegmentTable::kMaxSegments));
        std::vector<SegmentInput> inputs(csv.rows.begin(), csv.rows.end());
        DesignedSegments designed = DesignSegments(inputs);
        // Fixes the row count at the limit, whatever number of rows the design returned.
        designed.table.ResizePreserving(SegmentTable::kMaxSegments);
        FullProject full;
        full.header.pn = "R-3276";
        full.header.lsl = "10+00";
        full.header.usl = "82000+00";
        full.table = std::move(designed.table);
        return full;
    }();
    return project;
}

// Built from Full with default settings on the first call and shared afterwards by the benchmarks
// of the picture and the summary.
const ui::ProjectOverview& Overview() {
    static const ui::ProjectOverview overview = ui::BuildProjectOverview(
        Full().header, Full().table, QuantityAssumptions{}, ComparisonSettings{});
    return overview;
}

QFont PictureFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, unlike one in points, does not depend on the screen's resolution, so the
    // text measures the same on machines of different DPI.
    font.setPixelSize(13);
    return font;
}

void BM_BuildProjectOverview(benchmark::State& state) {
    const FullProject& full = Full();
    for (auto _ : state) {
        // Called without a row cache, so every iteration works out all the rows;
        // BM_RefreshProjectOverview measures the same call with a cache.
        benchmark::DoNotOptimize(ui::BuildProjectOverview(
            full.header, full.table, QuantityAssumptions{}, ComparisonSettings{}));
    }
    state.counters["segments"] = full.table.SegmentCount();
}
BENCHMARK(BM_BuildProjectOverview)->Unit(benchmark::kMillisecond);

// As the overview is computed after one row changed: every other row's
// judgement and quantities are kept.
void BM_RefreshProjectOverview(benchmark::State& state) {
    // A copy, because the loop stores into the table and the other benchmarks share the one in
    // Full.
    FullProject full = Full();
    ui::OverviewRowCache rows;
    (void)ui::BuildProjectOverview(full.header, full.table, QuantityAssumptions{},
                                   ComparisonSettings{}, rows);
    Segment changed = full.table.Row(100);
    for (auto _ : state) {
        // Switches between "10" and "11", so the row differs from the stored one in every
        // iteration and there is always a change to take in.
        changed.q = changed.q.Text() == "10" ? "11" : "10";
        full.table.StoreRow(100, changed);
        // The cache does not watch the table: it has to be told that row 100 changed, after the
        // row is stored and before the overview is built, or it could answer with the old figures.
        rows.Tell({ui::TableChange::Kind::Changed, 100, 100});
        benchmark::DoNotOptimize(ui::BuildProjectOverview(
            full.header, full.table, QuantityAssumptions{}, ComparisonSettings{}, rows));
    }
}
BENCHMARK(BM_RefreshProjectOverview)->Unit(benchmark::kMillisecond);

// Width and height in pixels at 100 %, and the device pixels per pixel.
void BM_LayOutAlongRoad(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::PrepareRoadPicture(Overview().plan, QRectF(0, 0, 1920, 520),
                                                        PictureFont(), nullptr, ratio));
    }
}
BENCHMARK(BM_LayOutAlongRoad)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RepaintAlongRoad(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    // Laid out once before the loop, so the loop times the painting alone.
    const ui::RoadPicture picture = ui::PrepareRoadPicture(Overview().plan, QRectF(0, 0, 1920, 520),
                                                           PictureFont(), nullptr, ratio);
    // The image has the device's pixels, 3840 by 1040 at ratio 2. Setting the same ratio on it
    // lets the painter keep the 1920 by 520 coordinates the picture was laid out for.
    QImage image(QSize(1920, 520) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&image);
        ui::PaintRoadPicture(painter, picture);
    }
    state.counters["segments"] = static_cast<double>(Overview().plan.SegmentCount());
}
BENCHMARK(BM_RepaintAlongRoad)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SummaryPages(benchmark::State& state) {
    // The summary takes a shared pointer, so the shared overview is copied into one here, outside
    // the timed loop.
    auto overview = std::make_shared<const ui::ProjectOverview>(Overview());
    const ui::QuantitiesSummary summary(overview, {Full().header, "bench", "2025-01-01"},
                                        QPageSize(QPageSize::Letter));
    const int pages = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Each iteration writes into a new buffer in memory, which keeps the disk out of the
        // measure.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const ui::ExportOutcome written =
            ui::WritePdfPages(buffer, ui::SummaryPdfSetup(summary), pages,
                              [&summary](QPainter& painter, const QRectF& page, int index) {
                                  summary.paintPage(painter, page, index);
                              });
        // Marks the benchmark as failed, so that a PDF cut short does not pass for a fast one.
        if (written.end != ui::WorkEnd::Finished) {
            state.SkipWithError("the PDF could not be written");
        }
    }
    // The length of the whole summary, not the 10 or 100 pages asked for by the argument.
    state.counters["pages"] = summary.pageCount();
}
BENCHMARK(BM_SummaryPages)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The platform is chosen when QApplication is constructed, so this must come first. A value
    // already set is kept; otherwise the benchmarks run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Created before the benchmarks run, because fonts and text painting need a running
    // application object.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
