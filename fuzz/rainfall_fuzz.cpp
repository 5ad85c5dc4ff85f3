// Any bytes read as an NOAA Atlas 14 table give either a rainfall whose table
// holds what the design relies on, or a refusal on a line of the input; the
// reader that tells the form by content agrees. Every intensity the rainfall
// gives is finite, above 0 and between those of the durations around it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "hydrology/rainfall_intensity.h"
#include "hydrology/rainfall_reader.h"
#include "hydrology/rational_method.h"

namespace {

// std::abort still acts when NDEBUG is defined, unlike assert, and libFuzzer takes it as a crash
// on the current input.
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Starts at 1, so empty input has one line and a closing line break opens a further one. CRLF
// counts once, at its '\n': "a\r\nb" has 2 lines, and so has "a\rb".
std::int64_t LineCount(std::string_view bytes) {
    std::int64_t lines = 1;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}

void CheckRefusal(const tessary::Refusal& refusal, std::int64_t lines) {
    Require(!refusal.reason.empty());
    Require(refusal.line >= 0 && refusal.line <= lines);
}

// Needs one column for each return period and one intensity for each duration. CheckIntensities
// indexes by both without checks of its own, so this has to run first.
void CheckTable(const tessary::IntensityTable& table, size_t periods) {
    Require(!table.durations.empty() && table.columns.size() == periods);
    for (size_t d = 0; d < table.durations.size(); ++d) {
        Require(std::isfinite(table.durations[d].value()) && table.durations[d].value() > 0);
        Require(d == 0 || table.durations[d - 1] < table.durations[d]);
    }
    for (const auto& column : table.columns) {
        Require(column.size() == table.durations.size());
        for (size_t d = 0; d < column.size(); ++d) {
            Require(std::isfinite(column[d].value()) && column[d].value() > 0);
            // Strictly falling, so a column's next value can serve as the lower bound between two
            // durations.
            Require(d == 0 || column[d] < column[d - 1]);
        }
    }
}

// An intensity that the rainfall gives is finite, above 0 and within the
// bounds, and the discharge is C · i · A of it.
void CheckIntensity(const tessary::Rainfall& rainfall, size_t period, double tc, double lowest,
                    double highest) {
    const auto intensity = tessary::IntensityAt(rainfall, period, tessary::Duration{tc});
    if (!intensity) {
        Require(intensity.Refused().line == 0 && !intensity.Refused().reason.empty());
        return;
    }
    const double i = intensity->intensity.value();
    Require(std::isfinite(i) && i > 0 && i >= lowest && i <= highest);
    // With C = 0.5, A = 1 and the frequency factor off, an intensity of 3 must give exactly 1.5.
    // Halving only changes the binary exponent, so == needs no tolerance for ordinary values.
    const auto q = tessary::ComputeRationalDischarge(
        rainfall, period, {0.5, tessary::Duration{tc}, tessary::DrainageArea{1}},
        tessary::FrequencyFactorUse::Off);
    Require(q && q->discharge.value() == 0.5 * i);
}

void CheckIntensities(const tessary::Rainfall& rainfall) {
    // Relative room for rounding between two durations; at a duration of the table the match must
    // be exact.
    constexpr double kSlack = 1e-12;
    const auto* table = std::get_if<tessary::IntensityTable>(&rainfall.intensities);
    // The caps of 16 periods and 32 durations bound the work one input can cause.
    for (size_t p = 0; p < rainfall.returnPeriods.size() && p < 16; ++p) {
        // With bounds of 0 and infinity these check only that the value is finite and above 0, for
        // equations as well as tables.
        for (const double tc : {0.0, 3.0, 5.0, 60.0, 1440.0, 1441.0}) {
            CheckIntensity(rainfall, p, tc, 0, INFINITY);
        }
        if (table == nullptr) {
            continue;
        }
        const auto& durations = table->durations;
        const auto& column = table->columns[p];
        for (size_t d = 0; d + 1 < durations.size() && d < 32; ++d) {
            // A Tc under 5 minutes takes the intensity of 5 minutes.
            if (durations[d] < tessary::kShortestDesignDuration) {
                continue;
            }
            // Equal bounds demand the table's own value.
            CheckIntensity(rainfall, p, durations[d].value(), column[d].value(), column[d].value());
            // The geometric mean falls between the two durations: 10 and 40 give a Tc of 20, and
            // intensities of 4 and 2 there must give a value from 2 to 4.
            CheckIntensity(rainfall, p, std::sqrt(durations[d].value() * durations[d + 1].value()),
                           column[d + 1].value() * (1 - kSlack), column[d].value() * (1 + kSlack));
        }
        // Both must be given or both refused, and if given they must be equal.
        const auto shortTc = tessary::IntensityAt(rainfall, p, tessary::Duration{3});
        const auto five = tessary::IntensityAt(rainfall, p, tessary::kShortestDesignDuration);
        Require(shortTc.has_value() == five.has_value());
        Require(!five || shortTc->intensity == five->intensity);
    }
}

void CheckRainfall(const tessary::Rainfall& rainfall) {
    Require(!rainfall.returnPeriods.empty());
    for (size_t p = 0; p < rainfall.returnPeriods.size(); ++p) {
        Require(std::isfinite(rainfall.returnPeriods[p].years) &&
                rainfall.returnPeriods[p].years > 0);
        // Compares every pair, as the periods need to be distinct but not in order.
        for (size_t q = 0; q < p; ++q) {
            Require(rainfall.returnPeriods[q].years != rainfall.returnPeriods[p].years);
        }
    }
    if (const auto* table = std::get_if<tessary::IntensityTable>(&rainfall.intensities)) {
        CheckTable(*table, rainfall.returnPeriods.size());
    } else {
        Require(std::get<tessary::IdfEquations>(rainfall.intensities).coefficients.size() ==
                rainfall.returnPeriods.size());
    }
    CheckIntensities(rainfall);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::int64_t lines = LineCount(bytes);
    const auto noaa = tessary::ReadNoaaRainfall(bytes, "fuzz.csv");
    const auto any = tessary::ReadRainfall(bytes, "fuzz.csv");
    if (noaa) {
        Require(noaa->source.form == tessary::RainfallForm::NoaaAtlas14 && noaa->source.noaa);
        // The agreement runs one way: what ReadNoaaRainfall accepts, ReadRainfall must accept with
        // an equal result, but ReadRainfall may also accept bytes the first refuses.
        Require(any && *any == *noaa);
        CheckRainfall(*noaa);
    } else {
        CheckRefusal(noaa.Refused(), lines);
    }
    if (any) {
        CheckRainfall(*any);
    } else {
        CheckRefusal(any.Refused(), lines);
    }
    return 0;
}
