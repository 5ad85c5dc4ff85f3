// Every lining of one segment, as the segment panel recomputes it while the
// designer types: one comparison should take at most 30 microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/lining_comparison.h"
#include "engine/recording_host.h"

namespace {

using namespace tessary;

// A ditch with its own right side slope.
SegmentFields Ditch(std::string q, std::string s, std::string ei, std::string b, std::string z1,
                    std::string z2) {
    SegmentFields f =
        testing::Channel(std::move(q), std::move(s), std::move(b), std::move(z1), std::move(ei));
    f.z2 = std::move(z2);
    return f;
}

// Typical ditches whose design run ends in grass, in riprap and in concrete.
const SegmentFields kEndsInGrass = Ditch("12.5", "0.012", "3", "2", "3", "3");
const SegmentFields kEndsInRiprap = Ditch("103.4", "0.0625", "4.5", "4", "3", "2");
const SegmentFields kEndsInConcrete = Ditch("149.9", "0.0769", "2", "4.5", "2", "3");

void BM_CompareLinings(benchmark::State& state, const SegmentFields& fields) {
    for (auto _ : state) {
        LiningComparison comparison = CompareLinings(fields);
        benchmark::DoNotOptimize(comparison);
    }
}
BENCHMARK_CAPTURE(BM_CompareLinings, EndsInGrass, kEndsInGrass)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CompareLinings, EndsInRiprap, kEndsInRiprap)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CompareLinings, EndsInConcrete, kEndsInConcrete)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
