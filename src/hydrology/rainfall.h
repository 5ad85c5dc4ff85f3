#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/units.h"

namespace tessary {

// A return period as the rainfall names it ("25") and its years.
struct ReturnPeriod {
    std::string text;
    double years = 0;

    friend bool operator==(const ReturnPeriod&, const ReturnPeriod&) = default;
};

// Intensities at tabulated durations. Durations increase down the table, and
// in every column the intensity falls as the duration grows.
struct IntensityTable {
    std::vector<Duration> durations;
    // One column per return period, one intensity per duration.
    std::vector<std::vector<Intensity>> columns;

    friend bool operator==(const IntensityTable&, const IntensityTable&) = default;
};

// i = B / (Tc + D)^E, with i in in/hr and Tc in minutes, as state drainage
// manuals give it per county and return period.
struct IdfCoefficients {
    double b = 0;  // above 0
    double d = 0;  // above -5, so that Tc + D stays above 0 from 5 minutes on
    double e = 0;  // above 0, so that the intensity falls as Tc grows

    friend bool operator==(const IdfCoefficients&, const IdfCoefficients&) = default;
};

// One equation per return period.
struct IdfEquations {
    std::vector<IdfCoefficients> coefficients;

    friend bool operator==(const IdfEquations&, const IdfEquations&) = default;
};

enum class RainfallForm { NoaaAtlas14, IdfEquation, IntensityTable };

enum class PrecipitationSeries { PartialDuration, AnnualMaximum };
// What an NOAA table holds, before depths become intensities.
enum class NoaaQuantity { Depth, Intensity };
enum class NoaaUnit { Inches, Millimetres };

// Where an NOAA Atlas 14 table comes from, as its header lines tell.
struct NoaaSource {
    std::string volume;   // "2"
    std::string version;  // "3"
    // Decimal degrees as the file writes them ("37.7781"); empty when it has none.
    std::string latitude;
    std::string longitude;
    PrecipitationSeries series = PrecipitationSeries::PartialDuration;
    NoaaQuantity quantity = NoaaQuantity::Depth;
    NoaaUnit unit = NoaaUnit::Inches;

    friend bool operator==(const NoaaSource&, const NoaaSource&) = default;
};

struct RainfallSource {
    RainfallForm form = RainfallForm::IntensityTable;
    std::string fileName;            // as given to the reader; empty for a typed table
    std::optional<NoaaSource> noaa;  // for an NOAA Atlas 14 table only

    friend bool operator==(const RainfallSource&, const RainfallSource&) = default;
};

// A project's rainfall, as one of the readers (rainfall_reader.h) gives it:
// its return periods (distinct), and an intensity table with a column for
// each, or an equation for each.
struct Rainfall {
    RainfallSource source;
    std::vector<ReturnPeriod> returnPeriods;
    std::variant<IntensityTable, IdfEquations> intensities;

    friend bool operator==(const Rainfall&, const Rainfall&) = default;
};

}  // namespace tessary
