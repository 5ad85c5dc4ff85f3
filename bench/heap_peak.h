#pragma once

// The heap a piece of work needs at its peak, for the memory targets of a
// benchmark: the global operator new below counts every allocation, so this
// header goes into one source file of a benchmark program. The resident
// peak, which the system reports, counts only the pages touched.

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

// The counting operators pair malloc with free; GCC sees only the new/free
// pair once they are inlined into the library's allocators.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace heap_peak {

// Heap bytes in use and their peak, counted by the global operator new below.
inline std::atomic<std::size_t> inUse{0};
inline std::atomic<std::size_t> peak{0};

inline void CountAllocation(void* p) {
    const std::size_t now = inUse += malloc_usable_size(p);
    std::size_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

// The peak heap that `work` adds to what was in use before it.
template <typename Work>
std::size_t PeakHeapOf(Work&& work) {
    const std::size_t before = inUse.load();
    peak = before;
    work();
    return peak.load() - before;
}

// A line of /proc/self/status in bytes: "VmHWM:   1234 kB".
inline std::size_t StatusBytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0) {
            return std::stoul(line.substr(name.size() + 1)) * 1024;
        }
    }
    return 0;
}

// The resident memory that `work` adds at its peak to what was resident
// before it (the system's high-water mark, set back first).
template <typename Work>
std::size_t PeakResidentOf(Work&& work) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::size_t before = StatusBytes("VmRSS");
    work();
    const std::size_t highWater = StatusBytes("VmHWM");
    return highWater > before ? highWater - before : 0;
}

}  // namespace heap_peak

void* operator new(std::size_t size) {
    void* p = std::malloc(std::max<std::size_t>(size, 1));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    heap_peak::CountAllocation(p);
    return p;
}
void operator delete(void* p) noexcept {
    if (p != nullptr) {
        heap_peak::inUse -= malloc_usable_size(p);
        std::free(p);
    }
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
