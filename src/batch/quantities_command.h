#pragma once

#include <filesystem>
#include <iosfwd>

#include "batch/exit_code.h"
#include "batch/quantity_options.h"
#include "model/display_units.h"

namespace tessary {

struct QuantitiesCommand {
    std::filesystem::path projectFile;
    bool totals = false;              // the totals per pay item instead of a line per segment
    AssumptionOverrides assumptions;  // over the project's own
    UnitSystem units = UnitSystem::UsCustomary;
};

// The quantities CSV of a project file on `out`, the assumptions in force as
// one line on `err`, each with where it came from.
ExitCode RunQuantitiesCommand(const QuantitiesCommand& command, std::ostream& out,
                              std::ostream& err);

inline constexpr const char* kQuantitiesSummary =
    "Print the quantities of a project file's linings in pay items as a CSV.";

extern const char* const kQuantitiesFooter;

}  // namespace tessary
