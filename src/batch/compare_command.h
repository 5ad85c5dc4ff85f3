#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "batch/exit_code.h"
#include "engine/lining_comparison.h"
#include "hydrology/segment_discharge.h"
#include "model/display_units.h"

namespace tessary {

inline constexpr std::string_view kCompareSummary =
    "Compare every lining for each row of a segment CSV, as a CSV on standard output.";
extern const char* const kCompareFooter;

// The header line of the comparison CSV, and in SI, where the name of a
// figure carries its unit.
inline constexpr std::string_view kComparisonHeader =
    "row,lining,verdict,n,normal_depth,velocity,froude,bottom_shear,permissible_shear,"
    "safety_factor,d50,protection_depth,left_side_shear,left_side_safety_factor,right_side_shear,"
    "right_side_safety_factor";
inline constexpr std::string_view kSiComparisonHeader =
    "row,lining,verdict,n,normal_depth_m,velocity_m_per_s,froude,bottom_shear_pa,"
    "permissible_shear_pa,safety_factor,d50_m,protection_depth_m,left_side_shear_pa,"
    "left_side_safety_factor,right_side_shear_pa,right_side_safety_factor";

// The comparison CSV lines of one data row, one per lining in lining order,
// the figures in `units`. Appended to a string, which throws when memory
// runs out where a stream would drop the bytes unseen.
// `runoff`, when not empty, ends each line: the row's runoff cells after a comma.
void AppendComparisonLines(std::int64_t row, const LiningComparison& comparison, std::string& out,
                           std::string_view runoff = {},
                           UnitSystem units = UnitSystem::UsCustomary);

// Compares every lining for each data row of the CSV on `jobs` threads,
// writing the lines of each row as it is read; its lining column only
// chooses the lining whose flow the input checks judge. A row with an empty
// field gets no lines; its message goes to `err`, and so do the input checks
// of every other row, as warnings. Nothing is written when the CSV cannot be
// read from its start; a CSV found unreadable further on leaves the lines of
// the rows before. Under a rainfall each line ends with the row's
// kRunoffResultColumns, and a row whose discharge is empty is compared with
// its C · Cf · i · A, rounded as the field keeps it.
ExitCode RunCompareCommand(const std::filesystem::path& segmentsCsv, std::ostream& out,
                           std::ostream& err, int jobs = 1, const ComparisonSettings& settings = {},
                           const std::optional<DesignRainfall>& rainfall = std::nullopt,
                           UnitSystem units = UnitSystem::UsCustomary);

}  // namespace tessary
