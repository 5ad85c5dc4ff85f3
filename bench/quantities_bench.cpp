// The quantities of a full project of 32767 designed segments: each row's
// pay items with their totals by side (the window recomputes them after every
// change, at most 5 ms), the CSV texts, and the station checks.
#include <benchmark/benchmark.h>

#include "csv/quantities_csv.h"
#include "csv/row_design.h"
#include "csv/segment_csv.h"
#include "generated_inventory.h"
#include "quantities/station_checks.h"

namespace {

using namespace tessary;

// The generator leaves the discharge empty where the row number modulo 211 is 5, which is 157 of
// the 32967 rows asked for. Even without those, 32810 remain, and the resize cuts the table to
// exactly 32767. The static keeps one table for all benchmarks here.
const SegmentTable& FullProject() {
    static const SegmentTable table = [] {
        const SegmentCsv csv =
            ReadSegmentCsv(bench::InventoryGenerator::Csv(SegmentTable::kMaxSegments + 200));
        std::vector<SegmentInput> inputs(csv.rows.begin(), csv.rows.end());
        DesignedSegments designed = DesignSegments(inputs);
        designed.table.ResizePreserving(SegmentTable::kMaxSegments);
        return designed.table;
    }();
    return table;
}

// A plain count, not a rate: the time shown is for the whole project and compares directly with
// the 5 ms target.
void PerProject(benchmark::State& state) {
    state.counters["segments"] = FullProject().SegmentCount();
}

void BM_QuantitiesAndTotals(benchmark::State& state) {
    const SegmentTable& table = FullProject();
    const QuantityAssumptions assumptions;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeQuantities(table, assumptions));
    }
    PerProject(state);
}
BENCHMARK(BM_QuantitiesAndTotals)->Unit(benchmark::kMillisecond);

void BM_QuantitiesCsv(benchmark::State& state) {
    const SegmentTable& table = FullProject();
    const QuantityAssumptions assumptions;
    for (auto _ : state) {
        // Computed again in each iteration, so the time covers quantities and texts;
        // BM_QuantitiesAndTotals gives the first part alone.
        const ProjectQuantities quantities = ComputeQuantities(table, assumptions);
        benchmark::DoNotOptimize(QuantitiesCsv(table, quantities));
        benchmark::DoNotOptimize(QuantityTotalsCsv(quantities.totals));
    }
    PerProject(state);
}
BENCHMARK(BM_QuantitiesCsv)->Unit(benchmark::kMillisecond);

void BM_StationChecks(benchmark::State& state) {
    const SegmentTable& table = FullProject();
    Project header;
    header.lsl = "10+00";
    // The inventory starts at 10+00 and advances 250 feet a row, so generated row 195 ends at
    // 500+00 and nearly all the table lies beyond it.
    header.usl = "500+00";
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckStations(header, table));
    }
    PerProject(state);
}
BENCHMARK(BM_StationChecks)->Unit(benchmark::kMillisecond);

}  // namespace
