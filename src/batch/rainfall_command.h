#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "batch/exit_code.h"
#include "hydrology/rainfall.h"
#include "hydrology/refusal.h"
#include "hydrology/segment_discharge.h"
#include "model/units.h"

namespace CLI {
class App;
}

namespace tessary {

// A rainfall file named on the command line ("-": standard input), in any of
// the rainfall's forms, told by its content; the source keeps the file's name
// without its folder. A file that cannot be read is refused with the reason.
[[nodiscard]] Refusable<Rainfall> ReadRainfallFile(const std::filesystem::path& name);

// The rainfall that design and compare compute discharges from: --rainfall
// FILE under --return-period T.
struct RainfallOption {
    Rainfall rainfall;
    std::size_t returnPeriod = 0;  // of rainfall.returnPeriods
    FrequencyFactorUse factor = FrequencyFactorUse::Hec22;

    [[nodiscard]] DesignRainfall Design() const { return {&rainfall, returnPeriod, factor}; }
};

// The rainfall of --rainfall FILE under the return period; none, with the
// option and the reason on `err`, when the file is no rainfall or names no
// such return period.
[[nodiscard]] std::optional<RainfallOption> ReadRainfallOption(const std::filesystem::path& file,
                                                               const Cell& returnPeriod,
                                                               FrequencyFactorUse factor,
                                                               std::ostream& err);

struct RainfallCommand {
    std::filesystem::path rainfallFile;
    std::string returnPeriod;          // as the project's return period is typed
    std::optional<Duration> duration;  // none: every duration the design may read
};

// The intensities the program reads from a rainfall file for a return period,
// as a CSV on `out`, the rainfall's source and return periods as one line on
// `err`.
ExitCode RunRainfallCommand(const RainfallCommand& command, std::ostream& out, std::ostream& err);

inline constexpr const char* kRainfallSummary =
    "Print the rainfall intensities that a rainfall file gives for a return period.";

extern const char* const kRainfallFooter;

// tessary-batch rainfall FILE --return-period T [--duration MIN]: its
// options, added to the command line's `rainfall` command, and its run once
// they are parsed.
class RainfallCommandLine {
  public:
    explicit RainfallCommandLine(CLI::App& command);
    // The options write into its members.
    RainfallCommandLine(const RainfallCommandLine&) = delete;
    RainfallCommandLine& operator=(const RainfallCommandLine&) = delete;

    [[nodiscard]] ExitCode Run(std::ostream& out, std::ostream& err) const;

  private:
    std::string file_;
    std::string returnPeriod_;
    std::string duration_;
};

}  // namespace tessary
