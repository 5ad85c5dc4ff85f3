#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/segment_csv.h"
#include "model/segment_table.h"

namespace tessary {

// What became of one CSV row: numbered from 1 in the order of the data rows.
struct RowOutcome {
    int number = 0;
    std::string ilsl;
    std::string iusl;
    std::optional<std::string> type;  // the stored Type; unset when the row was left out
    std::vector<std::string> notes;   // message boxes, the verdict of a left-out row, file notes

    friend bool operator==(const RowOutcome&, const RowOutcome&) = default;
};

struct DesignedSegments {
    SegmentTable table;  // the stored rows in order; one empty row when none was stored
    std::vector<RowOutcome> rows;

    [[nodiscard]] bool AllStored() const;
    [[nodiscard]] bool NoneStored() const;
};

// Designs each row as Calculate does for a fresh segment with an empty log,
// without pauses. Stored rows take the next row index; a row that is not
// stored leaves no gap. A row with a text too long for a project file is not
// stored, and one whose characters the file's code page lacks is noted.
[[nodiscard]] DesignedSegments DesignSegments(const std::vector<SegmentInput>& inputs);

}  // namespace tessary
