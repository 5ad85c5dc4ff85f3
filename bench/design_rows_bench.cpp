// The parts of `tessary-batch design` on a generated inventory, each per
// segment: reading the CSV, designing a row, the results line with the chosen
// lining's figures, and the results of a full saved project (the window's
// export). scripts/bench-inventory measures whole runs of the program.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "batch/design_rows.h"
#include "csv/results_csv.h"
#include "csv/row_design.h"
#include "csv/segment_csv.h"
#include "engine/lining_comparison.h"
#include "generated_inventory.h"

namespace {

using namespace tessary;

constexpr std::int64_t kRows = 20000;

const std::string& InventoryCsv() {
    static const std::string csv = bench::InventoryGenerator::Csv(kRows);
    return csv;
}

const SegmentCsv& Inventory() {
    static const SegmentCsv csv = ReadSegmentCsv(InventoryCsv());
    return csv;
}

void PerSegment(benchmark::State& state, std::int64_t segments) {
    state.SetItemsProcessed(state.iterations() * segments);
    state.counters["us_per_segment"] = benchmark::Counter(
        static_cast<double>(segments) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Rows handed over one by one, as design streams them.
void BM_ReadSegmentCsvStreamed(benchmark::State& state) {
    const std::string& csv = InventoryCsv();
    for (auto _ : state) {
        std::int64_t rows = 0;
        SegmentCsvReader reader([&rows](SegmentInput&& row) {
            benchmark::DoNotOptimize(row);
            ++rows;
        });
        for (std::size_t i = 0; i < csv.size(); i += std::size_t{1} << 20) {
            reader.Feed(std::string_view(csv).substr(i, std::size_t{1} << 20));
        }
        benchmark::DoNotOptimize(reader.Finish());
    }
    PerSegment(state, kRows);
}
BENCHMARK(BM_ReadSegmentCsvStreamed)->Unit(benchmark::kMillisecond);

void BM_DesignSegmentRow(benchmark::State& state) {
    const std::vector<SegmentInput>& rows = Inventory().rows;
    for (auto _ : state) {
        for (const SegmentInput& row : rows) {
            DesignedRow designed = DesignSegmentRow(row);
            benchmark::DoNotOptimize(designed);
        }
    }
    PerSegment(state, kRows);
}
BENCHMARK(BM_DesignSegmentRow)->Unit(benchmark::kMillisecond);

// What one job does for each row: the design, its messages, its row line and
// its results line, with the row's quantities when the argument is 1 (within
// 10 % of the line without).
void BM_DesignRowBatchWithResults(benchmark::State& state) {
    const SegmentCsv& csv = Inventory();
    const QuantityAssumptions assumptions;
    BatchWork work;
    work.resultsColumns = &csv.columns;
    work.quantities = state.range(0) == 1 ? &assumptions : nullptr;
    for (auto _ : state) {
        RowBatch batch;
        batch.inputs = csv.rows;
        DesignRowBatch(batch, work);
        benchmark::DoNotOptimize(batch.results);
    }
    PerSegment(state, kRows);
}
BENCHMARK(BM_DesignRowBatchWithResults)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The chosen lining's figures alone, against the comparison of all six
// linings they would otherwise come from.
void BM_AssessChosenLining(benchmark::State& state) {
    const std::vector<SegmentInput>& rows = Inventory().rows;
    for (auto _ : state) {
        std::size_t i = 0;
        for (const SegmentInput& row : rows) {
            const Lining lining = Linings()[i++ % Linings().size()].lining;
            benchmark::DoNotOptimize(AssessLining(lining, row.fields));
        }
    }
    PerSegment(state, kRows);
}
BENCHMARK(BM_AssessChosenLining)->Unit(benchmark::kMillisecond);

void BM_CompareLiningsForEveryRow(benchmark::State& state) {
    const std::vector<SegmentInput>& rows = Inventory().rows;
    for (auto _ : state) {
        for (const SegmentInput& row : rows) {
            benchmark::DoNotOptimize(CompareLinings(row.fields));
        }
    }
    PerSegment(state, kRows);
}
BENCHMARK(BM_CompareLiningsForEveryRow)->Unit(benchmark::kMillisecond);

// A full project of 32767 segments as the results CSV.
void BM_ProjectResultsCsv(benchmark::State& state) {
    std::vector<SegmentInput> inputs;
    for (const SegmentInput& row : Inventory().rows) {
        inputs.push_back(row);
    }
    while (inputs.size() < SegmentTable::kMaxSegments) {
        inputs.push_back(inputs[inputs.size() % kRows]);
    }
    const DesignedSegments designed = DesignSegments(inputs);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProjectResultsCsv(designed.table));
    }
    PerSegment(state, designed.table.SegmentCount());
}
BENCHMARK(BM_ProjectResultsCsv)->Unit(benchmark::kMillisecond);

}  // namespace
