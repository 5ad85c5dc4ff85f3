// Whole runs of tessary-batch's commands, in this process, on generated
// inventories, each run once per repetition (min and median over the
// repetitions):
//   BM_DesignResults/1      design --results of 1,000,000 rows at --jobs 1,
//                           CPU time per segment (target 2.0 us)
//   BM_DesignResults/15     the same on 15 jobs, wall time (target 0.35 s)
//   BM_Compare/1            compare of the same rows at --jobs 1, CPU time per
//                           segment (target 4.0 us), and its heap peak
//   BM_Compare/15           the same on 15 jobs, wall time and heap peak
//                           (at most 40 MB at any --jobs)
//   BM_DesignProject        design -o of 20,000 rows, safe save included, CPU
//                           time per segment (target 2.5 us)
// With one job every row is designed on the benchmark's thread, so its CPU
// time is the run's. The program itself also asks the C library for large
// pages, which a benchmark cannot: scripts/bench-inventory times the
// program as it runs.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "batch/command_line.h"
#include "generated_inventory.h"
#include "heap_peak.h"

namespace {

constexpr std::int64_t kInventoryRows = 1000000;
constexpr std::int64_t kProjectRows = 20000;

// Standard output and error that keep nothing, as a run into /dev/null.
class DiscardingBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// The memory settings the program makes as it starts.
void SetMemoryAsTheProgramDoes() {
    static const bool set = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        mallopt(M_ARENA_MAX, 2);
        return true;
    }();
    (void)set;
}

std::filesystem::path BenchFile(std::string_view what) {
    return std::filesystem::temp_directory_path() /
           ("tessary-batch-bench-" + std::to_string(::getpid()) + "-" + std::string(what));
}

// A generated inventory of `rows` rows, written once and removed at exit.
class InventoryFile {
  public:
    explicit InventoryFile(std::int64_t rows) : path_(BenchFile(std::to_string(rows) + ".csv")) {
        std::ofstream(path_, std::ios::binary) << tessary::bench::InventoryGenerator::Csv(rows);
    }
    ~InventoryFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    InventoryFile(const InventoryFile&) = delete;
    InventoryFile& operator=(const InventoryFile&) = delete;

    [[nodiscard]] std::string Path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

const InventoryFile& Inventory() {
    static const InventoryFile file(kInventoryRows);
    return file;
}

const InventoryFile& ProjectInventory() {
    static const InventoryFile file(kProjectRows);
    return file;
}

// One whole run per iteration; the output files go when the benchmark ends.
void RunBatch(benchmark::State& state, const std::vector<std::string>& arguments,
              std::int64_t segments, const std::vector<std::filesystem::path>& outputs) {
    SetMemoryAsTheProgramDoes();
    DiscardingBuffer discarded;
    std::ostream out(&discarded);
    std::ostream err(&discarded);
    std::size_t heapPeak = 0;
    for (auto _ : state) {
        int status = 0;
        heapPeak = std::max(heapPeak, heap_peak::PeakHeapOf([&] {
                                status = tessary::RunCommandLine(arguments, out, err);
                            }));
        // 1 only says that some rows were left out.
        if (status != 0 && status != 1) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    for (const std::filesystem::path& output : outputs) {
        std::error_code ignored;
        std::filesystem::remove(output, ignored);
    }
    state.counters["us_per_segment"] = benchmark::Counter(
        static_cast<double>(segments) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["heap_peak_MB"] = static_cast<double>(heapPeak) / 1e6;
}

void ConfigureWholeRuns(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    b->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

void BM_DesignResults(benchmark::State& state) {
    const std::filesystem::path results = BenchFile("results.csv");
    RunBatch(state,
             {"design", Inventory().Path(), "--results", results.string(), "--jobs",
              std::to_string(state.range(0))},
             kInventoryRows, {results});
}
BENCHMARK(BM_DesignResults)->Arg(1)->Apply(ConfigureWholeRuns);
BENCHMARK(BM_DesignResults)->Arg(15)->UseRealTime()->Apply(ConfigureWholeRuns);

void BM_Compare(benchmark::State& state) {
    RunBatch(state, {"compare", Inventory().Path(), "--jobs", std::to_string(state.range(0))},
             kInventoryRows, {});
}
BENCHMARK(BM_Compare)->Arg(1)->Apply(ConfigureWholeRuns);
BENCHMARK(BM_Compare)->Arg(15)->UseRealTime()->Apply(ConfigureWholeRuns);

void BM_DesignProject(benchmark::State& state) {
    const std::filesystem::path project = BenchFile("project.tsy");
    RunBatch(state, {"design", ProjectInventory().Path(), "-o", project.string(), "--jobs", "1"},
             kProjectRows, {project, project.string() + ".bak"});
}
BENCHMARK(BM_DesignProject)->Apply(ConfigureWholeRuns)->Repetitions(15);

}  // namespace
