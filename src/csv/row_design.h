#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "csv/segment_csv.h"
#include "engine/design_run.h"
#include "engine/lining_comparison.h"
#include "files/project_format.h"
#include "model/design_result.h"
#include "model/segment_table.h"

namespace tessary {

// What the rational method gave a row designed under a rainfall; none where
// the row gives no C and Tc or the method refused them.
struct RunoffFigures {
    std::optional<double> intensity;  // i, in/hr
    std::optional<double> discharge;  // C · Cf · i · A unrounded, cfs
};

// What designing one CSV row gives.
struct DesignedRow {
    std::optional<ResultCells> results;  // the results of a row that is stored
    std::optional<Segment> stored;       // the row to store, when asked for; its SN is set where
                                         // it is stored
    std::vector<std::string> notes;      // message boxes, the verdict of a left-out row, file notes
    // The input checks of a stored row, as the segment details show them.
    std::vector<std::string> warnings;
    DesignResult working;  // the run's numbers before they were formatted
    // The stored lining as the lining comparison computes it; none without one.
    std::optional<LiningAssessment> chosen;
    // Set when the row was designed under a rainfall.
    std::optional<RunoffFigures> runoff;

    [[nodiscard]] bool IsStored() const { return results.has_value(); }
};

// Designs one row as Calculate does for a fresh segment with an empty log,
// without pauses. A row with a text too long for a project file is not
// stored, and one whose characters the file's code page lacks is noted, as
// are its double quotes where `projectFile`, the file the row goes into, is
// an older project file, which holds them as apostrophes (none: no project
// file is written). Rows are designed each on their own, so any number may
// be designed at once. A row whose results are only written out needs
// neither its row nor its log (RunKeeps::ResultsOnly).
[[nodiscard]] DesignedRow DesignSegmentRow(
    const SegmentInput& input, const ComparisonSettings& settings = {},
    std::optional<ProjectFormat> projectFile = ProjectFormat::Older,
    RunKeeps keeps = RunKeeps::Row);

// What became of one CSV row: numbered from 1 in the order of the data rows.
struct RowOutcome {
    std::int64_t number = 0;
    std::string ilsl;
    std::string iusl;
    std::optional<std::string> type;  // the stored Type; unset when the row was left out
    std::vector<std::string> notes;

    friend bool operator==(const RowOutcome&, const RowOutcome&) = default;
};

struct DesignedSegments {
    SegmentTable table;  // the stored rows in order; one empty row when none was stored
    std::vector<RowOutcome> rows;

    [[nodiscard]] bool AllStored() const;
    [[nodiscard]] bool NoneStored() const;
};

// The stored rows, moved out of `designed`, as a project's table: each takes
// the next row index, so a row that is not stored leaves no gap. One empty
// row when none is stored.
[[nodiscard]] SegmentTable StoreDesignedRows(std::vector<DesignedRow>& designed);

// The same into a table from row `first` on, which the table grows to hold;
// the count of rows stored. The table stays as it was when none is stored.
int StoreDesignedRowsFrom(SegmentTable& table, int first, std::vector<DesignedRow>& designed);

// Moves a designed row into the table's row `index`, numbered there; false,
// with nothing stored, for a row that was left out.
bool StoreDesignedRow(SegmentTable& table, int index, DesignedRow& row);

// Designs each row and stores the rows that hold.
[[nodiscard]] DesignedSegments DesignSegments(const std::vector<SegmentInput>& inputs);

}  // namespace tessary
