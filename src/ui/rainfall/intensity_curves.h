#pragma once

// The intensity-duration curves of a rainfall as the design reads them,
// without Qt: a curve per return period from 5 minutes to 24 hours, and the
// ticks of their log-log axes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hydrology/rainfall.h"
#include "model/cell.h"

namespace tessary::ui {

struct CurvePoint {
    double minutes = 0;
    double inchesPerHour = 0;

    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// A return period's intensities: a table's at its own durations, between
// which the design interpolates ln i linearly in ln t (a straight line on
// log-log axes); an equation's at enough durations to draw it smooth.
struct IntensityCurve {
    std::string returnPeriod;  // "25"
    std::vector<CurvePoint> points;
};

struct IntensityCurves {
    // In the rainfall's order of return periods.
    std::vector<IntensityCurve> curves;
    // The curve of the header's return period; none when the rainfall has it not.
    std::optional<std::size_t> projectCurve;
    // What every curve spans, for the axes.
    CurvePoint lowest;
    CurvePoint highest;

    [[nodiscard]] bool empty() const { return curves.empty(); }
};

[[nodiscard]] IntensityCurves CurvesOf(const Rainfall& rainfall, const Cell& projectReturnPeriod);

// A value marked on a log axis; the labelled ones are named.
struct AxisTick {
    double value = 0;
    std::string label;  // empty: a line without a label

    friend bool operator==(const AxisTick&, const AxisTick&) = default;
};

// Durations from `shortest` to `longest` minutes: "5 min" to "24 hr".
[[nodiscard]] std::vector<AxisTick> DurationTicks(double shortest, double longest);
// Intensities at 1, 2 and 5 of each decade from below `lowest` to above
// `highest`, and the decades' bounds they need: "0.5", "1", "2", "5", "10".
[[nodiscard]] std::vector<AxisTick> IntensityTicks(double lowest, double highest);

}  // namespace tessary::ui
