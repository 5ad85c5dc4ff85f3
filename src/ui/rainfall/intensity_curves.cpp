/*
 * Turns a rainfall description into what a chart of intensity against duration needs: a curve for
 * each return period, the bounds of all the curves together, and the ticks of both axes. CurvesOf
 * takes one list of durations for the whole rainfall and reads the design intensity at each of
 * them for every return period. The tick functions depend only on the bounds they are given; the
 * intensity ticks are spaced by decades and may reach past those bounds to a labelled value.
 */
#include "ui/rainfall/intensity_curves.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "hydrology/rainfall_description.h"
#include "hydrology/rainfall_intensity.h"

namespace tessary::ui {
namespace {

// An equation's curve is drawn through this many steps, even in ln t.
constexpr int kEquationSteps = 48;

constexpr double kMinutesPerHour = 60;

// The durations the design reads a curve at, from 5 minutes to 24 hours.
std::vector<Duration> CurveDurations(const Rainfall& rainfall) {
    const Duration shortest = kShortestDesignDuration;
    const Duration longest = kLongestTimeOfConcentration;
    std::vector<Duration> durations;
    if (const auto* table = std::get_if<IntensityTable>(&rainfall.intensities)) {
        // The shortest duration leads even where the table lacks it; the strict comparison below
        // keeps it from appearing twice. The rest keep the table's order.
        durations.push_back(shortest);
        for (const Duration duration : table->durations) {
            if (duration > shortest && duration <= longest) {
                durations.push_back(duration);
            }
        }
        return durations;
    }
    // Equal steps in ln t multiply the duration by a constant factor: from 5 to 1440 minutes, step
    // 24 of 48 gives 5 * sqrt(288), about 85 minutes.
    const double ratio = std::log(longest.value() / shortest.value());
    for (int step = 0; step < kEquationSteps; ++step) {
        durations.push_back(Duration{shortest.value() * std::exp(ratio * step / kEquationSteps)});
    }
    // Exactly, not a rounding past what the design reads.
    durations.push_back(longest);
    return durations;
}

// Whatever the desktop's locale, as the window's figures are: "0.5", "20".
std::string DecimalText(double value) {
    // 1-2-5 values from 0.01 to 1000 need no more than two decimals.
    return ShortestNumberText(std::round(value * 100) / 100);
}

}  // namespace

IntensityCurves CurvesOf(const Rainfall& rainfall, const Cell& projectReturnPeriod) {
    IntensityCurves curves;
    const std::vector<Duration> durations = CurveDurations(rainfall);
    bool any = false;
    for (std::size_t p = 0; p < rainfall.returnPeriods.size(); ++p) {
        IntensityCurve curve{rainfall.returnPeriods[p].text, {}};
        for (const Duration duration : durations) {
            const Refusable<DesignIntensity> read = IntensityAt(rainfall, p, duration);
            if (!read) {
                continue;  // beyond a table that starts after 5 minutes
            }
            const CurvePoint point{duration.value(), read->intensity.value()};
            curve.points.push_back(point);
            if (!any) {
                // The first point read seeds both bounds, so their initial values never enter the
                // minimum or maximum.
                curves.lowest = curves.highest = point;
                any = true;
            }
            // Each coordinate is bounded on its own, so this need not be a point of a curve: (5,
            // 7) and (60, 2) give lowest (5, 2) and highest (60, 7).
            curves.lowest = {std::min(curves.lowest.minutes, point.minutes),
                             std::min(curves.lowest.inchesPerHour, point.inchesPerHour)};
            curves.highest = {std::max(curves.highest.minutes, point.minutes),
                              std::max(curves.highest.inchesPerHour, point.inchesPerHour)};
        }
        // Added even without points, so that a curve's index stays that of its return period,
        // which projectCurve relies on.
        curves.curves.push_back(std::move(curve));
    }
    if (const Refusable<std::size_t> project = FindReturnPeriod(rainfall, projectReturnPeriod)) {
        curves.projectCurve = *project;
    }
    return curves;
}

std::vector<AxisTick> DurationTicks(double shortest, double longest) {
    struct Labelled {
        double minutes;
        const char* label;
    };
    static constexpr std::array<Labelled, 10> kDurations = {{
        {5, "5 min"},
        {10, "10 min"},
        {15, "15 min"},
        {30, "30 min"},
        {kMinutesPerHour, "1 hr"},
        {2 * kMinutesPerHour, "2 hr"},
        {3 * kMinutesPerHour, "3 hr"},
        {6 * kMinutesPerHour, "6 hr"},
        {12 * kMinutesPerHour, "12 hr"},
        {24 * kMinutesPerHour, "24 hr"},
    }};
    std::vector<AxisTick> ticks;
    for (const Labelled& duration : kDurations) {
        // Both ends count: a range of exactly 5 to 1440 minutes gets all ten ticks.
        if (duration.minutes >= shortest && duration.minutes <= longest) {
            ticks.push_back({duration.minutes, duration.label});
        }
    }
    return ticks;
}

std::vector<AxisTick> IntensityTicks(double lowest, double highest) {
    std::vector<AxisTick> ticks;
    // The negated comparisons also turn away NaN, and zero has no logarithm to start from.
    if (!(lowest > 0) || !(highest >= lowest) || !std::isfinite(highest)) {
        return ticks;
    }
    static constexpr std::array<double, 3> kLabelled = {1, 2, 5};
    // The labelled value at or below the lowest, and at or above the highest.
    double decade = std::pow(10.0, std::floor(std::log10(lowest)));
    // For a lowest of 0.7 the decade is 0.1 and the first tick 0.5.
    double first = decade;
    for (const double step : kLabelled) {
        if (step * decade <= lowest) {
            first = step * decade;
        }
    }
    // The bound admits the decade above the highest value, where the closing label may lie: from
    // 0.7 to 6.3 the ticks run from 0.5 to 10, with 6 to 9 unlabelled.
    for (; decade <= highest * 10; decade *= 10) {
        for (int digit = 1; digit <= 9; ++digit) {
            const double value = digit * decade;
            if (value < first) {
                continue;
            }
            const bool labelled =
                std::find(kLabelled.begin(), kLabelled.end(), digit) != kLabelled.end();
            ticks.push_back({value, labelled ? DecimalText(value) : std::string()});
            if (labelled && value >= highest) {
                return ticks;
            }
        }
    }
    return ticks;
}

}  // namespace tessary::ui
