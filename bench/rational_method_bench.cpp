// The rational method's share of a design: the discharge of 10,000 segments
// of varied C, Tc and area under an NOAA-sized table (19 durations, 10 return
// periods), and the reading of such a table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "hydrology/rainfall_reader.h"
#include "hydrology/rational_method.h"
#include "model/number_text.h"

namespace {

using namespace tessary;

constexpr double kDurations[] = {5,    10,   15,   30,    60,    120,   180,   360,   720,  1440,
                                 2880, 4320, 5760, 10080, 14400, 28800, 43200, 64800, 86400};
constexpr double kYears[] = {1, 2, 5, 10, 25, 50, 100, 200, 500, 1000};

// Intensities that fall with the duration and rise with the return period.
std::string NoaaSizedTable() {
    std::string text = "minutes";
    for (const double years : kYears) {
        text += "," + FormatFixed(years, 0);
    }
    text += "\n";
    for (const double minutes : kDurations) {
        text += FormatFixed(minutes, 0);
        for (const double years : kYears) {
            text += "," + FormatFixed(60 * std::pow(years, 0.2) / std::pow(minutes + 10, 0.8), 4);
        }
        text += "\n";
    }
    return text;
}

std::vector<DrainageInputs> SegmentMix() {
    std::mt19937 random(20260310);
    std::uniform_real_distribution<double> c(0.2, 0.95), logTc(0.3, 2.5), area(0.2, 40);
    std::vector<DrainageInputs> mix(10000);
    for (DrainageInputs& inputs : mix) {
        inputs = {c(random), Duration{std::pow(10.0, logTc(random))}, DrainageArea{area(random)}};
    }
    return mix;
}

void BM_RationalDischarge(benchmark::State& state) {
    const Rainfall rainfall = *ReadRainfall(NoaaSizedTable(), "");
    const std::vector<DrainageInputs> mix = SegmentMix();
    for (auto _ : state) {
        for (const DrainageInputs& inputs : mix) {
            auto q = ComputeRationalDischarge(rainfall, "25", inputs, FrequencyFactorUse::Hec22);
            benchmark::DoNotOptimize(q);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(mix.size()));
}
BENCHMARK(BM_RationalDischarge);

void BM_ReadRainfall(benchmark::State& state) {
    const std::string text = NoaaSizedTable();
    for (auto _ : state) {
        auto rainfall = ReadRainfall(text, "");
        benchmark::DoNotOptimize(rainfall);
    }
}
BENCHMARK(BM_ReadRainfall);

}  // namespace
