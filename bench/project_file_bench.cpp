// Targets for the largest project a table holds (32767 calculated rows with
// full result logs): write at 300 MB/s or more, read at 200 MB/s or more, and
// a read that needs at most three times the file's size in memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "files/project_file.h"
#include "files/safe_save.h"
#include "full_project.h"
#include "heap_peak.h"
#include "model/project.h"
#include "model/segment_table.h"

namespace {

using full_project::FullTable;
using full_project::SampleProject;
using heap_peak::PeakHeapOf;
using tessary::Project;
using tessary::SegmentTable;

// Built on the first call and then shared by the read, load and save benchmarks. Each of them
// takes the reference before its loop, so neither the building time nor these bytes enter its
// figures: PeakHeapOf subtracts what was in use beforehand.
const std::string& FullFile() {
    static const std::string bytes =
        tessary::WriteProjectFile(SampleProject(), FullTable(), "12/5/2026");
    return bytes;
}

// The ratio is what the memory target limits: a peak of 25,000,000 bytes for a file of 10,000,000
// gives 2.5, under the three allowed.
void ReportPeak(benchmark::State& state, std::size_t peak, std::size_t fileBytes) {
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
    state.counters["peak_heap_bytes"] = static_cast<double>(peak);
    state.counters["peak_per_file_byte"] =
        static_cast<double>(peak) / static_cast<double>(fileBytes);
}

// The table and header are made before the loop, so only the writing and the freeing of its result
// are timed. The counting operator new of heap_peak.h is active in this whole program, so the
// times also hold its atomic updates.
void BM_WriteFullProject(benchmark::State& state) {
    const SegmentTable table = FullTable();
    const Project project = SampleProject();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = tessary::WriteProjectFile(project, table, "12/5/2026");
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    // The inputs stay the same, so the last size stands for every iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteFullProject)->Unit(benchmark::kMillisecond);

void BM_ReadFullProject(benchmark::State& state) {
    const std::string& bytes = FullFile();
    std::size_t peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, PeakHeapOf([&] {
                            // The loaded project is destroyed inside the measured work, so its
                            // heap is released before the next iteration takes its starting level.
                            const auto loaded = tessary::ReadProjectFile(bytes);
                            if (!loaded) {
                                state.SkipWithError("the file did not read back");
                            }
                        }));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    ReportPeak(state, peak, bytes.size());
}
BENCHMARK(BM_ReadFullProject)->Unit(benchmark::kMillisecond);

// The whole load from disk: the file's bytes are held while they are read.
void BM_LoadFullProjectFromDisk(benchmark::State& state) {
    const std::string& bytes = FullFile();
    // The process id in the name keeps two runs at the same time from using one file.
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tessary-bench-" + std::to_string(::getpid()) + ".prj");
    // The file is saved once, before the timing; without it there is nothing to load, so the
    // benchmark ends here.
    if (!tessary::SaveFileAtomically(path, bytes).Ok()) {
        state.SkipWithError("cannot save the bench file");
        return;
    }
    std::size_t peak = 0;
    for (auto _ : state) {
        // FullFile's copy of the bytes was allocated earlier and is not counted, but whatever the
        // load itself allocates is.
        peak = std::max(peak, PeakHeapOf([&] {
                            if (!tessary::LoadProjectFile(path)) {
                                state.SkipWithError("the file did not load");
                            }
                        }));
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    ReportPeak(state, peak, bytes.size());
}
BENCHMARK(BM_LoadFullProjectFromDisk)->Unit(benchmark::kMillisecond);

// Every iteration saves to the same path, so after the first successful save the later ones
// replace an existing file.
void BM_SaveFullProjectToDisk(benchmark::State& state) {
    const std::string& bytes = FullFile();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("tessary-bench-save-" + std::to_string(::getpid()) + ".prj");
    for (auto _ : state) {
        if (!tessary::SaveFileAtomically(path, bytes).Ok()) {
            state.SkipWithError("cannot save the bench file");
        }
    }
    // Removing a file that was never created returns false and does not throw.
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SaveFullProjectToDisk)->Unit(benchmark::kMillisecond);

}  // namespace
