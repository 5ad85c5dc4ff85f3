// Calculate over a fixed mix of 10,000 varied segments, with a host that
// neither pauses nor blocks: the cost of the design itself.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/design_run.h"
#include "model/number_text.h"

namespace {

using namespace tessary;

class SilentHost : public DesignHost {
  public:
    void Progress(const std::string&) override {}
    void Notify(const Notification&) override {}
};

std::string Text(double value, int decimals) {
    return FormatFixed(value, decimals);
}

// Ditches from flat grass swales to steep paved chutes, so that every trial
// of the sequence takes its share; a few designer choices among them.
std::vector<DesignRequest> SegmentMix() {
    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> q(2, 250), logSlope(-3, -0.6), b(1, 8), z(2, 6),
        ei(0, 20);
    const char* linings[] = {"GRASS", "BTGFM", "PSRM", "RRTP1", "RRTP3", "CONC"};
    std::vector<DesignRequest> mix(10000);
    for (size_t i = 0; i < mix.size(); ++i) {
        DesignRequest& r = mix[i];
        r.fields.ilsl = "10+00";
        r.fields.iusl = "12+50";
        r.fields.da = "3.5";
        r.fields.q = Text(q(random), 2);
        r.fields.s = Text(std::pow(10.0, logSlope(random)), 4);
        r.fields.b = Text(b(random), 1);
        r.fields.z1 = Text(z(random), 1);
        r.fields.z2 = Text(z(random), 1);
        r.fields.ei = Text(ei(random), 1);
        if (i % 10 == 9) {
            r.designerMode = true;
            r.fields.lining = linings[(i / 10) % 6];
        }
        r.currentSN = static_cast<int>(i);
    }
    return mix;
}

void BM_TrialSequence(benchmark::State& state) {
    const std::vector<DesignRequest> mix = SegmentMix();
    SilentHost host;
    for (auto _ : state) {
        for (const DesignRequest& request : mix) {
            DesignRunResult run = RunDesign(request, host);
            benchmark::DoNotOptimize(run);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * mix.size()));
    state.counters["us_per_segment"] =
        benchmark::Counter(static_cast<double>(state.iterations() * mix.size()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrialSequence)->Unit(benchmark::kMillisecond);

}  // namespace
