#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/exit_code.h"
#include "csv/segment_csv.h"
#include "engine/lining_comparison.h"
#include "model/project.h"
#include "quantities/quantity_assumptions.h"

namespace tessary {

// An option of design that fills a header field.
struct HeaderOption {
    std::string Project::*field;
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
    std::optional<std::filesystem::path> projectFile;
    std::optional<std::filesystem::path> reportFile;   // "-": standard output
    std::optional<std::filesystem::path> resultsFile;  // "-": standard output
    Project header;     // pn, co, drp, lsl, usl, ProjectDesc as given
    std::string today;  // the date written into the project file
    int jobs = 1;       // threads that design the rows; the outcome is the same for any number
    // Set: the results end with each row's quantities under these assumptions.
    std::optional<QuantityAssumptions> quantities;
    ComparisonSettings comparison;  // for the input checks of the stored rows
};

// Designs every row of the CSV, writes one line per row to `out` (unless the
// report or the results go there) and the messages of each row to `err`, and
// the results. With a project file the whole CSV is read first, and the
// project (and the report) are saved after the rows; without one the rows
// stream from the CSV to the results as they are designed. Nothing is written
// when two names mean one file; no file is written when the CSV cannot be
// read, and no project when no row is stored.
ExitCode RunDesignCommand(const DesignCommand& command, std::ostream& out, std::ostream& err);

// The report of every counted row of a project file, as the window previews it.
ExitCode RunReportCommand(const std::filesystem::path& projectFile, const std::string& returnPeriod,
                          std::ostream& out, std::ostream& err);

// The results CSV of every counted row of a project file, with their
// quantities under the assumptions when there are some.
ExitCode RunResultsCommand(const std::filesystem::path& projectFile, std::ostream& out,
                           std::ostream& err,
                           const std::optional<QuantityAssumptions>& quantities = std::nullopt);

// The number of segments of a project file that loads.
ExitCode RunCheckCommand(const std::filesystem::path& projectFile, std::ostream& out,
                         std::ostream& err);

}  // namespace tessary
