// Every lining of one segment, as the segment panel recomputes it while the
// designer types: one comparison should take at most 30 microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/lining_comparison.h"

namespace {

using namespace tessary;

SegmentFields Segment(std::string q, std::string s, std::string ei, std::string b, std::string z1,
                      std::string z2) {
    SegmentFields f;
    f.ilsl = "10+00";
    f.iusl = "12+50";
    f.da = "12.0";
    f.q = std::move(q);
    f.s = std::move(s);
    f.ei = std::move(ei);
    f.b = std::move(b);
    f.z1 = std::move(z1);
    f.z2 = std::move(z2);
    return f;
}

// Typical ditches whose design run ends in grass, in riprap and in concrete.
const SegmentFields kEndsInGrass = Segment("12.5", "0.012", "3", "2", "3", "3");
const SegmentFields kEndsInRiprap = Segment("103.4", "0.0625", "4.5", "4", "3", "2");
const SegmentFields kEndsInConcrete = Segment("149.9", "0.0769", "2", "4.5", "2", "3");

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
