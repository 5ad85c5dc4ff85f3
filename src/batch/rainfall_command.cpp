/*
 * Reads a rainfall file whole, finds one return period in it and either prints that period's
 * intensities as CSV or packs both for a design to use. ReadRainfallFile feeds RunRainfallCommand
 * and ReadRainfallOption alike; each then turns the typed period into an index with
 * FindReturnPeriod and reports a refusal on the error stream. RainfallCommandLine binds the
 * options to its own strings, so Run gives meaningful results only after the command line has been
 * parsed into them.
 */
#include "batch/rainfall_command.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <ostream>
#include <string_view>
#include <vector>

#include "csv/csv_input.h"
#include "hydrology/rainfall_description.h"
#include "hydrology/rainfall_intensity.h"
#include "hydrology/rainfall_reader.h"
#include "model/number_text.h"

namespace tessary {
namespace {

// As for a project file that does not load: the rainfall gives no intensity.
constexpr ExitCode kRainfallRefused = ExitCode::NotLoaded;
constexpr std::string_view kCsvLineEnd = "\r\n";
// The help text below promises three decimals and CR LF line ends in words, so a change to either
// constant needs the same change there.
constexpr int kIntensityDecimals = 3;

}  // namespace

const char* const kRainfallFooter =
    R"(FILE is one of the rainfall's forms, told by its content:
  an NOAA Atlas 14 point precipitation frequency table, as the NOAA precipitation
    frequency data server's page saves it as CSV (depths or intensities, in
    inches or millimeters, partial duration or annual maximum series); the
    table of estimates is read, the confidence bounds after it are not;
  IDF equations i = B / (Tc + D)^E, i in in/hr and Tc in minutes: a header line
    "return_period,B,D,E" and a line per return period;
  a table of intensities: a header line of "minutes" and the return periods in
    years, then a line per duration in minutes with its intensity in in/hr
    for each return period (commas or tabs between the cells).
FILE - reads standard input. Any fault in FILE (a value missing or not a
number, durations out of order, an intensity that does not fall as the
duration grows) refuses the whole file, with its line and the reason.

Standard output gets a CSV (CR LF line ends) with the header line
  duration_minutes,intensity_in_per_hr
and a line per duration that a table gives up to 24 hours (for equations 5,
10, 15, 30 and 60 minutes, 2, 3, 6, 12 and 24 hours), the intensities of the
return period T rounded to three decimals; the design takes them unrounded.
T names one of the rainfall's return periods by its years. --duration MIN
prints the intensity of MIN minutes alone: between two durations of a table
ln i is interpolated linearly in ln t; below 5 minutes the intensity of 5
minutes is given, with a note on standard error; beyond the table or over 24
hours there is none. Standard error gets the rainfall's source and return
periods as one line first.

Exit status:
  0  the intensities were printed
  1  FILE is not a rainfall, or gives no intensity for T or MIN (the reason
     follows the file's name)
  2  usage error
  4  standard output could not be written)";

Refusable<Rainfall> ReadRainfallFile(const std::filesystem::path& name) {
    std::string text;
    // Returning false ends the read with an empty reason, so a text over the limit passes the
    // check below and is left for ReadRainfall to refuse. It exceeds the limit by at most one
    // piece.
    const std::string failure = ReadInputPieces(name, [&text](std::string_view piece) {
        text += piece;
        // Beyond the limit the reader refuses the text unread.
        return text.size() <= kRainfallTextLimit;
    });
    // A failure can come after pieces have arrived, as with a regular file that changed during the
    // read; the text gathered so far is then dropped.
    if (!failure.empty()) {
        return Refusal{0, failure};
    }
    // Only the exact name "-" means the stream: "./-" opens a file of that name, and its source is
    // then named "-".
    const bool standardInput = name == kStandardStream;
    return ReadRainfall(text, standardInput ? std::string() : name.filename().string());
}

std::optional<RainfallOption> ReadRainfallOption(const std::filesystem::path& file,
                                                 const Cell& returnPeriod,
                                                 FrequencyFactorUse factor, std::ostream& err) {
    // Not const, so that the rainfall can be moved into the option at the end.
    Refusable<Rainfall> rainfall = ReadRainfallFile(file);
    if (!rainfall) {
        err << "--rainfall " << InputName(file) << ": " << rainfall.Refused().Message() << '\n';
        return std::nullopt;
    }
    // From here the fault lies with the period and not the file, so the message names the other
    // option.
    const Refusable<std::size_t> period = FindReturnPeriod(*rainfall, returnPeriod);
    if (!period) {
        err << "--return-period " << returnPeriod << ": " << period.Refused().Message() << '\n';
        return std::nullopt;
    }
    // The period is a position and not a pointer, so it still fits after the move. Design() points
    // into the option it is called on, which must stay alive and in place while that view is used.
    return RainfallOption{std::move(*rainfall), *period, factor};
}

ExitCode RunRainfallCommand(const RainfallCommand& command, std::ostream& out, std::ostream& err) {
    const std::string fileName = InputName(command.rainfallFile);
    // An unreadable file, an unknown return period and a duration without an intensity all end
    // here, with the same prefix and the same exit code.
    const auto refused = [&](const Refusal& refusal) {
        err << fileName << ": " << refusal.Message() << '\n';
        return kRainfallRefused;
    };
    const Refusable<Rainfall> rainfall = ReadRainfallFile(command.rainfallFile);
    if (!rainfall) {
        return refused(rainfall.Refused());
    }
    const Refusable<std::size_t> period = FindReturnPeriod(*rainfall, command.returnPeriod);
    if (!period) {
        return refused(period.Refused());
    }
    // Written before any intensity is computed, so this line stands on the error stream even when
    // a duration is refused afterwards.
    err << RainfallSourceText(rainfall->source) << "; return period "
        << rainfall->returnPeriods[*period].text << " of "
        << ReturnPeriodsText(rainfall->returnPeriods) << '\n';

    // Rows gather here and reach `out` only once every duration has its intensity; a refusal
    // halfway leaves standard output empty instead of holding a table cut short.
    std::string text = "duration_minutes,intensity_in_per_hr";
    text += kCsvLineEnd;
    // A duration that was asked for becomes a list of one, so both cases share the loop and the
    // header line.
    const std::vector<Duration> durations =
        command.duration ? std::vector<Duration>{*command.duration} : ListedDurations(*rainfall);
    for (const Duration duration : durations) {
        const Refusable<DesignIntensity> intensity = IntensityAt(*rainfall, *period, duration);
        if (!intensity) {
            return refused(intensity.Refused());
        }
        for (const std::string& note : intensity->notes) {
            err << "note: " << note << '\n';
        }
        // The cell order must match the header line. With a duration of 10 and an intensity of
        // 4.5678 the row reads "10,4.568".
        text += ShortestNumberText(duration.value()) + "," +
                FormatFixed(intensity->intensity.value(), kIntensityDecimals);
        text += kCsvLineEnd;
    }
    out << text;
    return ExitCode::Ok;
}

RainfallCommandLine::RainfallCommandLine(CLI::App& command) {
    // CLI11 keeps references to the members bound here, so this object must outlive the parsing.
    command
        .add_option("FILE", file_,
                    "an NOAA Atlas 14 CSV, IDF equations or a table of intensities; - standard "
                    "input")
        ->required();
    command.add_option("--return-period", returnPeriod_, "return period in years")->required();
    // Kept as text, so that an option not given can be told from a typed 0, which is a valid
    // duration.
    command
        .add_option("--duration", duration_,
                    "the intensity of this duration (a Tc) alone, in minutes")
        ->check(CLI::Validator(
            [](const std::string& text) {
                const std::optional<double> minutes = ParseNumber(text);
                // Infinity would pass the comparison with 0, hence the separate test for finite
                // values. A CLI11 validator accepts by returning an empty string; other text is
                // the error shown.
                return minutes && std::isfinite(*minutes) && *minutes >= 0
                           ? std::string()
                           : std::string("a number of minutes, 0 or more");
            },
            "MIN"));
}

ExitCode RainfallCommandLine::Run(std::ostream& out, std::ostream& err) const {
    RainfallCommand command{file_, returnPeriod_, std::nullopt};
    // The validator has already turned away bad text, so no number here means the option was not
    // given; the duration then stays empty and the listed durations are printed.
    if (const std::optional<double> minutes = ParseNumber(duration_)) {
        command.duration = Duration{*minutes};
    }
    return RunRainfallCommand(command, out, err);
}

}  // namespace tessary
