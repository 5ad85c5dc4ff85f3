#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv/row_design.h"
#include "csv/segment_csv.h"
#include "model/display_units.h"
#include "model/segment_table.h"

namespace tessary {

struct QuantityAssumptions;

// The columns that follow a designed row's input columns: its outcome
// (left out of a saved project's results, whose rows are all stored) ...
inline constexpr std::array<std::string_view, 2> kOutcomeColumns = {"status", "message"};
inline constexpr std::string_view kStoredStatus = "stored";
inline constexpr std::string_view kNotStoredStatus = "not stored";
// A row's notes in the message column, in the order of its "row N: " lines;
// its input checks follow, each marked as a warning.
inline constexpr std::string_view kNoteSeparator = "; ";
inline constexpr std::string_view kWarningMark = "warning: ";

// A column of figures: its name in U.S. customary units, and in SI, where
// the name carries the unit (_m, _m3_per_s, _m_per_s, _pa, _m2, _m3, _t).
// A figure without a unit has one name.
struct FigureColumn {
    std::string_view name;
    std::string_view siName;

    [[nodiscard]] constexpr std::string_view NameIn(UnitSystem units) const {
        return units == UnitSystem::Si ? siName : name;
    }
};

// ... then the texts that are stored, and the shear figures of the chosen
// lining as the lining comparison gives them.
inline constexpr std::array<FigureColumn, 9> kResultColumns = {{
    {"type", "type"},
    {"n", "n"},
    {"velocity", "velocity_m_per_s"},
    {"normal_depth", "normal_depth_m"},
    {"protection_depth", "protection_depth_m"},
    {"d50", "d50_m"},
    {"bottom_shear", "bottom_shear_pa"},
    {"permissible_shear", "permissible_shear_pa"},
    {"safety_factor", "safety_factor"},
}};

// The columns that end a design's results under a rainfall: the row's C and
// Tc as given, and what the rational method made of them.
inline constexpr std::array<std::string_view, 4> kRunoffResultColumns = {
    "runoff_coefficient", "time_of_concentration", "rainfall_intensity", "computed_discharge"};

// Whether a project's results name the CSV's runoff columns: only when one
// of its segments holds a C or a Tc, so that a project without them gives
// the results it always gave.
enum class RunoffColumns { Without, With };
[[nodiscard]] RunoffColumns RunoffColumnsOf(const SegmentTable& table);

// Appends one CSV line cell by cell: UTF-8 as it comes, RFC 4180 quoting
// (as libcsv writes it) for a cell that holds a comma, a double quote, a line
// break or blanks at either end, and CR LF at the end of the line. Its
// figures and the names of their columns are in the units it is made with.
class CsvLineWriter {
  public:
    // Takes the bytes of a line too long to hold whole, in order.
    using Spill = std::function<void(std::string_view)>;
    // Once `out` would hold this many bytes, they go to the spill.
    static constexpr std::size_t kSpillBytes = std::size_t{1} << 20;

    explicit CsvLineWriter(std::string& out, UnitSystem units = UnitSystem::UsCustomary)
        : out_(out), units_(units) {}
    // Hands what `out` holds, and long cells as they are, to `spill` whenever
    // `out` would grow past kSpillBytes, so that a line of long cells is never
    // whole in memory; the caller writes what `out` holds at the end.
    CsvLineWriter(std::string& out, Spill spill, UnitSystem units = UnitSystem::UsCustomary)
        : out_(out), spill_(std::move(spill)), units_(units) {}

    void Text(std::string_view cell);
    // The shortest text that reads back to the same value; empty for none.
    void Number(const std::optional<double>& value);
    // A figure given in `unit`, as Number writes it in the writer's units.
    void Figure(const std::optional<double>& usValue, const units::Unit& unit);
    // A figure as the project stores it: its text, or in SI the value it
    // reads as converted, to the decimals that keep its precision; a text
    // that is no number as it stands.
    void StoredFigure(const Cell& cell, const units::Unit& unit);
    void Column(const FigureColumn& column);
    void End();

    [[nodiscard]] UnitSystem Units() const { return units_; }

  private:
    void Separate();
    void Put(std::string_view bytes);
    void Put(char byte);

    std::string& out_;
    Spill spill_;
    UnitSystem units_;
    bool first_ = true;
};

// The shortest decimal text that reads back to the same value: 0.1, 2.5e-07.
void AppendShortestNumber(std::string& out, double value);

// The results of `tessary-batch design`: the CSV's own columns as its header
// line names them, then the outcome and the results, and, with assumptions,
// the quantities of kQuantityResultColumns, and under a rainfall
// kRunoffResultColumns. The input columns keep their names and cells in
// every units: they are what a design reads, in U.S. customary units.
void AppendDesignResultsHeader(std::string& out, const ColumnOrder& columns,
                               const QuantityAssumptions* quantities = nullptr,
                               bool underRainfall = false,
                               UnitSystem units = UnitSystem::UsCustomary);
// One data row: its cells as the CSV gave them, and what designing it gave.
void AppendDesignResultsLine(std::string& out, const ColumnOrder& columns,
                             const SegmentInput& input, const DesignedRow& designed,
                             const QuantityAssumptions* quantities = nullptr,
                             UnitSystem units = UnitSystem::UsCustomary);
void AppendDesignResultsLine(CsvLineWriter& line, const ColumnOrder& columns,
                             const SegmentInput& input, const DesignedRow& designed,
                             const QuantityAssumptions* quantities = nullptr);

// The results of a saved project: the columns of a segment CSV in their
// usual order, from the stored texts (the lining from a designer's "**"
// Type), then the results.
void AppendProjectResultsHeader(std::string& out, const QuantityAssumptions* quantities = nullptr,
                                RunoffColumns runoff = RunoffColumns::Without,
                                UnitSystem units = UnitSystem::UsCustomary);
void AppendProjectResultsLine(std::string& out, const Segment& row,
                              const QuantityAssumptions* quantities = nullptr,
                              RunoffColumns runoff = RunoffColumns::Without,
                              UnitSystem units = UnitSystem::UsCustomary);
// The header line and a line for every counted row.
[[nodiscard]] std::string ProjectResultsCsv(const SegmentTable& table,
                                            const QuantityAssumptions* quantities = nullptr,
                                            UnitSystem units = UnitSystem::UsCustomary);

}  // namespace tessary
