// Targets for the largest project a table holds (32767 calculated rows with
// full result logs): write at 300 MB/s or more, read at 200 MB/s or more, and
// a read that needs at most three times the file's size in memory.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/messages.h"
#include "files/project_file.h"
#include "files/safe_save.h"
#include "model/project.h"
#include "model/segment_table.h"
#include "support/sample_project.h"

// The counting operators below pair malloc with free; GCC sees only the
// new/free pair once they are inlined into the library's allocators.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

// Heap bytes in use and their peak, counted by the global operator new below.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

// Adds the block's usable size, which can exceed the size asked for, and raises the peak to the
// new total. When another thread changes the peak first, the failed exchange reloads `peak`, so
// the loop ends as soon as the stored peak is at least `now`.
void CountAllocation(void* p) {
    const std::size_t now = heapInUse += malloc_usable_size(p);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

void* operator new(std::size_t size) {
    // malloc(0) may return null, which the check below would take for exhausted memory, so at
    // least one byte is requested.
    void* p = std::malloc(std::max<std::size_t>(size, 1));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    CountAllocation(p);
    return p;
}
void operator delete(void* p) noexcept {
    if (p != nullptr) {
        // The size has to be read before the block is freed. It is the same measure that
        // CountAllocation added, so each block takes off exactly what it put on.
        heapInUse -= malloc_usable_size(p);
        std::free(p);
    }
}
// The size passed in goes unused: it is the requested size, not the usable size that was counted.
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

using tessary::Project;
using tessary::Segment;
using tessary::SegmentTable;
namespace log_text = tessary::log_text;

std::string Line(std::string_view text) {
    return std::string(text) + "\r\n";
}

// The log of a run that tried every lining and ended with concrete, as the
// result box holds it.
std::string FullLog(int index) {
    std::string log = Line(log_text::kComputing);
    for (const std::string_view trial : {log_text::kCheckingGrass, log_text::kCheckingGlassFiberMat,
                                         log_text::kCheckingSoilReinforcingMat,
                                         log_text::kCheckingRiprap, log_text::kCheckingConcrete}) {
        // The extra line end leaves a blank line after each trial.
        log += Line(trial) + Line(log_text::kDone) + "\r\n";
    }
    log += Line(std::string(log_text::kRoughness) + "0.013");
    // Varies the velocity from 10.06 to 99.06 and starts again every 90 rows: index 95 gives 10 +
    // 5, so 15.06. It always has two digits before the point, so all logs are equally long.
    log += Line(std::string(log_text::kVelocity) + std::to_string(10 + index % 90) + ".06");
    log += Line(std::string(log_text::kDepth) + "0.6");
    log += Line(std::string(log_text::kDepthOfProtection) + "1.1");
    log += Line(std::string(log_text::kD50) + "0.000");
    log += Line(std::string(log_text::kRecommended) + std::string(log_text::kConcreteName));
    log += Line(log_text::kRiprapUnstableSteep) + Line(log_text::kUseConcreteSteep);
    return log;
}

SegmentTable FullTable() {
    SegmentTable table;
    // The table gets its full size first, because the loop stores the rows by index.
    table.ResizePreserving(SegmentTable::kMaxSegments);
    for (int index = 0; index < SegmentTable::kMaxSegments; ++index) {
        Segment row;
        // Each row spans 50 feet: row 0 runs from 1000+56.78 to 1001+06.78, and the next row
        // starts 100 feet after it. From index 9000 on, the ilsl text is one character longer.
        row.ilsl = std::to_string(1000 + index) + "+56.78";
        row.iusl = std::to_string(1001 + index) + "+06.78";
        row.side = "MED";
        row.da = "12.50";
        row.q = "123.45";
        row.s = "0.1250";
        row.b = "4";
        row.z1 = "2";
        row.z2 = "3";
        row.ei = "1.0";
        row.n = "0.013";
        row.v = "20.06";
        row.Dn = "0.6";
        row.Dp = "1.1";
        row.D50 = "0.000";
        row.Type = "CONC";
        row.SN = index;
        row.log = FullLog(index);
        row.cg = "Trapezoidal";
        table.StoreRow(index, std::move(row));
    }
    return table;
}

// The tests' sample header with a description of two lines.
Project SampleProject() {
    Project project = tessary::test::SampleProject();
    project.ProjectDesc += "\r\nfrom Mill Road to the river";
    return project;
}

// Built on the first call and then shared by the read, load and save benchmarks. They call it
// before their loops, so building the table and its file counts neither in their times nor in
// their peaks.
const std::string& FullFile() {
    static const std::string bytes =
        tessary::WriteProjectFile(SampleProject(), FullTable(), "12/5/2026");
    return bytes;
}

// The peak heap that `work` adds to what was in use before it.
template <typename Work>
std::size_t PeakHeapOf(Work&& work) {
    // The peak is reset to the present use, so an earlier, higher peak doesn't hide this one. It
    // can only rise from there, so the difference is never negative. Calls must not be nested,
    // since an inner one would reset the outer one's peak, and allocations by other threads
    // meanwhile are counted too.
    const std::size_t before = heapInUse.load();
    heapPeak = before;
    work();
    return heapPeak.load() - before;
}

// The ratio is what the memory target speaks of: a peak of 150 MB for a file of 60 MB gives 2.5,
// within the limit of three.
void ReportPeak(benchmark::State& state, std::size_t peak, std::size_t fileBytes) {
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
    state.counters["peak_heap_bytes"] = static_cast<double>(peak);
    state.counters["peak_per_file_byte"] =
        static_cast<double>(peak) / static_cast<double>(fileBytes);
}

void BM_WriteFullProject(benchmark::State& state) {
    const SegmentTable table = FullTable();
    const Project project = SampleProject();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = tessary::WriteProjectFile(project, table, "12/5/2026");
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteFullProject)->Unit(benchmark::kMillisecond);

void BM_ReadFullProject(benchmark::State& state) {
    const std::string& bytes = FullFile();
    std::size_t peak = 0;
    for (auto _ : state) {
        // Keeps the highest peak of all passes. `loaded` is destroyed inside the lambda, so no
        // pass starts with the previous project still on the heap. The file's bytes were allocated
        // before the measurement and are not part of the peak.
        peak = std::max(peak, PeakHeapOf([&] {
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
    // Saved once before the loop, so only loading is timed. If that fails, the return skips the
    // loop, as there is nothing to load.
    if (!tessary::SaveFileAtomically(path, bytes).ok()) {
        state.SkipWithError("cannot save the bench file");
        return;
    }
    std::size_t peak = 0;
    for (auto _ : state) {
        // Here the peak includes whatever the loader allocates for the file's contents, while the
        // copy held by FullFile was there before and doesn't count.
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

// Every pass saves to the same path, so from the second pass on the save replaces an existing
// file. The file is removed only after the loop, outside the timing.
void BM_SaveFullProjectToDisk(benchmark::State& state) {
    const std::string& bytes = FullFile();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("tessary-bench-save-" + std::to_string(::getpid()) + ".prj");
    for (auto _ : state) {
        if (!tessary::SaveFileAtomically(path, bytes).ok()) {
            state.SkipWithError("cannot save the bench file");
        }
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SaveFullProjectToDisk)->Unit(benchmark::kMillisecond);

}  // namespace
