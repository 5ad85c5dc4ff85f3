#include "hydrology/rainfall_intensity.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "hydrology/rainfall_description.h"
#include "model/number_text.h"

namespace tessary {
namespace {

std::string MinutesText(Duration minutes) {
    return ShortestNumberText(minutes.value()) + " minutes";
}

// ln i linear in ln t between the tabulated durations around `duration`.
Refusable<Intensity> TableIntensity(const IntensityTable& table,
                                    const std::vector<Intensity>& column, Duration duration) {
    const std::vector<Duration>& durations = table.durations;
    // Intensities are not extrapolated beyond the table. front() and back() need at least one
    // duration, which HoldsIntensities has checked before this is called.
    if (duration < durations.front() || duration > durations.back()) {
        return Refusal{0, "the rainfall gives no intensity for " + MinutesText(duration) +
                              ": its durations run from " + MinutesText(durations.front()) +
                              " to " + MinutesText(durations.back())};
    }
    // Finds the first duration not below the one asked for, which needs the durations in
    // increasing order. The range test above ensures there is one, and when it is not an exact
    // match, k is at least 1, so k - 1 is a valid row.
    const auto after = std::lower_bound(durations.begin(), durations.end(), duration);
    const auto k = static_cast<size_t>(after - durations.begin());
    // A tabulated duration returns its own value unchanged, free of rounding from the logarithms.
    if (*after == duration) {
        return column[k];
    }
    const double t1 = std::log(durations[k - 1].value());
    const double t2 = std::log(durations[k].value());
    const double i1 = std::log(column[k - 1].value());
    const double i2 = std::log(column[k].value());
    // With 4 in/hr at 10 minutes and 2 in/hr at 40, a duration of 20 has the share ln 2 / ln 4 =
    // 0.5, and the result is the square root of 4 * 2, about 2.83 in/hr. The logarithms need
    // durations and intensities above 0.
    const double share = (std::log(duration.value()) - t1) / (t2 - t1);
    return Intensity{std::exp(i1 + share * (i2 - i1))};
}

// What a reader guarantees, for a rainfall that was built some other way.
bool HoldsIntensities(const Rainfall& rainfall, std::size_t returnPeriod) {
    const size_t periods = rainfall.returnPeriods.size();
    if (returnPeriod >= periods) {
        return false;
    }
    if (const auto* table = std::get_if<IntensityTable>(&rainfall.intensities)) {
        // The column must be as long as the list of durations, because TableIntensity uses one
        // index for both.
        return !table->durations.empty() && table->columns.size() == periods &&
               table->columns[returnPeriod].size() == table->durations.size();
    }
    return std::get<IdfEquations>(rainfall.intensities).coefficients.size() == periods;
}

}  // namespace

Refusable<std::size_t> FindReturnPeriod(const Rainfall& rainfall, const Cell& returnPeriod) {
    const std::optional<double> years = returnPeriod.Number();
    const std::vector<ReturnPeriod>& periods = rainfall.returnPeriods;
    // Periods are matched by their years as numbers and not by their text. A cell that holds no
    // number matches none and gets the refusal below.
    const auto found = std::find_if(periods.begin(), periods.end(), [&](const ReturnPeriod& p) {
        return years && p.years == *years;
    });
    if (found == periods.end()) {
        return Refusal{0, "the return period \"" + std::string(TrimBlanks(returnPeriod.Text())) +
                              "\" is not one of the rainfall's: " + ReturnPeriodsText(periods)};
    }
    return static_cast<std::size_t>(found - periods.begin());
}

Refusable<DesignIntensity> IntensityAt(const Rainfall& rainfall, std::size_t returnPeriod,
                                       Duration timeOfConcentration) {
    const Duration tc = timeOfConcentration;
    // Comes first because NaN would pass both comparisons with the limits further down.
    if (!std::isfinite(tc.value()) || tc.value() < 0) {
        return Refusal{0, "the time of concentration, " + ShortestNumberText(tc.value()) +
                              ", is not a number of minutes of 0 or more"};
    }
    if (tc > kLongestTimeOfConcentration) {
        return Refusal{0, "Tc " + MinutesText(tc) +
                              " is over 24 hours (1440 minutes), longer than the rational "
                              "method is used for"};
    }
    if (!HoldsIntensities(rainfall, returnPeriod)) {
        return Refusal{0, "the rainfall holds no intensities for that return period"};
    }
    DesignIntensity design{{}, tc, {}};
    // A Tc of 3 minutes, or of 0, is looked up at 5 minutes, with a note to say so. A table that
    // starts at 10 minutes still refuses it, as 5 lies outside its range.
    if (tc < kShortestDesignDuration) {
        design.duration = kShortestDesignDuration;
        design.notes.push_back("Tc " + MinutesText(tc) +
                               " is below 5 minutes: the intensity of 5 minutes is used");
    }
    if (const auto* table = std::get_if<IntensityTable>(&rainfall.intensities)) {
        const Refusable<Intensity> intensity =
            TableIntensity(*table, table->columns[returnPeriod], design.duration);
        if (!intensity) {
            return intensity.Refused();
        }
        design.intensity = *intensity;
    } else {
        design.intensity =
            IdfIntensity(std::get<IdfEquations>(rainfall.intensities).coefficients[returnPeriod],
                         design.duration);
    }
    return design;
}

Refusable<DesignIntensity> RainfallIntensity(const Rainfall& rainfall, const Cell& returnPeriod,
                                             Duration timeOfConcentration) {
    const Refusable<std::size_t> period = FindReturnPeriod(rainfall, returnPeriod);
    if (!period) {
        return period.Refused();
    }
    return IntensityAt(rainfall, *period, timeOfConcentration);
}

Intensity IdfIntensity(const IdfCoefficients& equation, Duration duration) {
    // With B = 60, D = 10 and E = 1, a duration of 5 minutes gives 60 / 15 = 4 in/hr. The sum must
    // stay above 0, which holds for D above -5 because IntensityAt passes no duration below 5
    // minutes.
    return Intensity{equation.b / std::pow(duration.value() + equation.d, equation.e)};
}

}  // namespace tessary
