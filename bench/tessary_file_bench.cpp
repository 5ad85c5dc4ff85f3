// Load and Save of the largest project a table holds (32767 calculated rows
// with full result logs) in each format, as the window does them, with one
// ProjectFileMemory that serves every load and every save:
// Load reads the file from disk and tells its format by its content; Save
// writes the bytes, reads them back and saves them safely (flushed to disk,
// renamed over the target). Target: the Tessary project file's Load and Save
// each within twice the older project file's. BM_FirstLoadProject is a load
// with memory of its own, as tessary-batch reads a project once. Arg 0 is the
// older project file, 1 the Tessary project file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "files/project_store.h"
#include "full_project.h"
#include "heap_peak.h"

namespace {

using tessary::LoadedProject;
using tessary::ProjectFileBytes;
using tessary::ProjectFormat;

const LoadedProject& FullProject() {
    static const LoadedProject project = [] {
        LoadedProject made;
        made.header = full_project::SampleProject();
        made.table = full_project::FullTable();
        return made;
    }();
    return project;
}

ProjectFormat FormatOf(const benchmark::State& state) {
    return state.range(0) == 0 ? ProjectFormat::Older : ProjectFormat::Tessary;
}

ProjectFileBytes Written(ProjectFormat format) {
    return tessary::WriteProject(format, tessary::PartsOf(FullProject()),
                                 tessary::EntryDateText("12/5/2026"));
}

std::filesystem::path BenchFile(std::string_view what) {
    return std::filesystem::temp_directory_path() /
           ("tessary-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
}

// Into the memory of the bytes written before, as the window writes.
void BM_WriteProject(benchmark::State& state) {
    std::size_t size = 0;
    std::string memory;
    for (auto _ : state) {
        ProjectFileBytes written =
            tessary::WriteProject(FormatOf(state), tessary::PartsOf(FullProject()),
                                  tessary::EntryDateText("12/5/2026"), std::move(memory));
        size = written.bytes.size();
        benchmark::DoNotOptimize(written.bytes.data());
        memory = std::move(written.bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

template <typename Load>
void LoadBench(benchmark::State& state, const Load& loadProject) {
    const ProjectFileBytes written = Written(FormatOf(state));
    const std::filesystem::path path = BenchFile("load");
    if (!tessary::SaveProject(path, written).Ok()) {
        state.SkipWithError("cannot save the bench file");
        return;
    }
    std::size_t heap = 0;
    std::size_t resident = 0;
    for (auto _ : state) {
        const auto load = [&] {
            const tessary::ProjectLoad loaded = loadProject(path);
            if (!loaded || loaded->format != FormatOf(state)) {
                state.SkipWithError("the file did not load");
            }
        };
        heap = std::max(heap, heap_peak::PeakHeapOf(load));
        state.PauseTiming();
        resident = std::max(resident, heap_peak::PeakResidentOf(load));
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written.bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(written.bytes.size());
    state.counters["peak_heap_bytes"] = static_cast<double>(heap);
    state.counters["peak_resident_bytes"] = static_cast<double>(resident);
}

void BM_LoadProject(benchmark::State& state) {
    tessary::ProjectFileMemory memory;
    LoadBench(state, [&memory](const std::filesystem::path& path) { return memory.Load(path); });
}
BENCHMARK(BM_LoadProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FirstLoadProject(benchmark::State& state) {
    LoadBench(state, [](const std::filesystem::path& path) { return tessary::LoadProject(path); });
}
BENCHMARK(BM_FirstLoadProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state) {
    const std::filesystem::path path = BenchFile("save");
    tessary::ProjectFileMemory memory;
    std::size_t size = 0;
    for (auto _ : state) {
        ProjectFileBytes written = memory.Write(FormatOf(state), tessary::PartsOf(FullProject()),
                                                tessary::EntryDateText("12/5/2026"));
        size = written.bytes.size();
        if (!memory.Save(path, std::move(written)).Ok()) {
            state.SkipWithError("cannot save the bench file");
        }
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
