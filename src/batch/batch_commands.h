#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/exit_code.h"
#include "batch/quantity_options.h"
#include "batch/rainfall_command.h"
#include "csv/segment_csv.h"
#include "engine/lining_comparison.h"
#include "files/project_file.h"
#include "model/display_units.h"
#include "model/project.h"
#include "quantities/quantity_assumptions.h"

namespace tessary {

// An option of design that fills a header field.
struct HeaderOption {
    Cell Project::*field;
    std::string_view name;
    std::string_view help;
};
inline constexpr std::array<HeaderOption, 5> kHeaderOptions = {{
    {&Project::pn, "--project-number", "project number"},
    {&Project::co, "--county", "county"},
    {&Project::lsl, "--lower", "lower station limit"},
    {&Project::usl, "--upper", "upper station limit"},
    {&Project::ProjectDesc, "--description", "project description"},
}};

struct DesignCommand {
    std::filesystem::path segmentsCsv;  // "-": standard input
    // None: the rows stream from the CSV to the results, any number of them.
    // A Tessary project file when its name ends in ".tessary", else an older one.
    std::optional<std::filesystem::path> projectFile;
    std::optional<std::filesystem::path> reportFile;   // "-": standard output
    std::optional<std::filesystem::path> resultsFile;  // "-": standard output
    Project header;     // pn, co, drp, lsl, usl, ProjectDesc as given
    std::string today;  // the date written into the project file
    int jobs = 1;       // threads that design the rows; the outcome is the same for any number
    // Set: the results end with each row's quantities under these assumptions.
    std::optional<QuantityAssumptions> quantities;
    // What a Tessary project file keeps, with the angle of repose of `comparison`.
    QuantityAssumptions assumptions;
    ComparisonSettings comparison;  // for the input checks of the stored rows
    // Set: a row's C · Cf · i · A is computed and fills an empty discharge.
    std::optional<RainfallOption> rainfall;
    UnitSystem units = UnitSystem::UsCustomary;  // of the results' figures
};

// Designs every row of the CSV, writes one line per row to `out` (unless the
// report or the results go there) and the messages of each row to `err`, and
// the results. With a project file the whole CSV is read first, and the
// project (and the report) are saved after the rows; without one the rows
// stream from the CSV to the results as they are designed. Nothing is written
// when two names mean one file; no file is written when the CSV cannot be
// read, and no project when no row is stored.
ExitCode RunDesignCommand(const DesignCommand& command, std::ostream& out, std::ostream& err);

// The report of every counted row of a project file of either format, as the
// window previews it, with the return period given, else the one the project
// keeps (an older file keeps none: 25).
ExitCode RunReportCommand(const std::filesystem::path& projectFile,
                          const std::optional<std::string>& returnPeriod, std::ostream& out,
                          std::ostream& err);

// The results CSV of every counted row of a project file, with their
// quantities when asked, under the project's assumptions with the options
// given over them; the figures in `units`.
ExitCode RunResultsCommand(const std::filesystem::path& projectFile, std::ostream& out,
                           std::ostream& err,
                           const std::optional<AssumptionOverrides>& quantities = std::nullopt,
                           UnitSystem units = UnitSystem::UsCustomary);

// The number of segments of a project file that loads.
ExitCode RunCheckCommand(const std::filesystem::path& projectFile, std::ostream& out,
                         std::ostream& err);

// Loads a project file of either format; a failure goes to `err` with its reason.
[[nodiscard]] ProjectLoad LoadTellingWhy(const std::filesystem::path& projectFile,
                                         std::ostream& err);

// The assumptions of a loaded project with the options given over them, and
// where each came from: the project (a Tessary project file keeps them), the
// defaults (an older one does not) or an option.
[[nodiscard]] AssumptionsInForce AssumptionsOf(const LoadedProject& project,
                                               const AssumptionOverrides& overrides);

// Whether two names, as given, name one file (resolved, or the same device
// and inode).
[[nodiscard]] bool NamesOneFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace tessary
