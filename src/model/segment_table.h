#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "model/segment.h"

namespace tessary {

// The table of all segments of a project: rows 0 to SegmentCount() - 1 are
// counted, and one spare row always follows them.
class SegmentTable {
  public:
    static constexpr int kMaxSegments = 32767;
    static constexpr std::string_view kTableFullMessage = "A project holds at most 32767 segments.";

    // A fresh table: one empty counted row and the spare row.
    SegmentTable();
    // The rows given as the counted ones (at most kMaxSegments; none gives one
    // empty row), taken without a copy, and the spare row after them.
    static SegmentTable OfRows(std::vector<Segment> rows);

    [[nodiscard]] int SegmentCount() const { return static_cast<int>(rows_.size()) - 1; }

    // New Project: one empty counted row.
    void ResetToOneEmptyRow();

    // Every row below the new count keeps its cells; new rows are empty.
    // count must lie in 1..kMaxSegments (0 is allowed for a file that counts none).
    void ResizePreserving(int count);

    // Rows 0..SegmentCount() (the spare row included).
    [[nodiscard]] const Segment& Row(int index) const {
        return rows_.at(static_cast<size_t>(index));
    }
    void StoreRow(int index, const Segment& row) { rows_.at(static_cast<size_t>(index)) = row; }
    // Taken without a copy: a row's cells move once, straight into its place.
    void StoreRow(int index, Segment&& row) {
        rows_.at(static_cast<size_t>(index)) = std::move(row);
    }

    // A counted row put in at `index` (0..SegmentCount()), the rows from there
    // on moving down one; the count must stay within kMaxSegments. Every
    // stored row from `index` on is numbered by its new place, as a saved
    // file numbers it; a row never stored stays without a number.
    void InsertRow(int index, Segment row);
    // The counted row at `index` taken out, the rows after it moving up one
    // and numbered by their new places. The last counted row cannot go.
    Segment RemoveRow(int index);

    enum class NewRecordOutcome { ReusedLastRow, AddedRow, RefusedTableFull };
    // New Record: reuse the last counted row while it was never stored (empty
    // ilsl), else grow by one row. The new current row is SegmentCount() - 1.
    NewRecordOutcome NewRecord();
    // The row New Record would make current: the last counted row while it
    // was never stored, else the one after it (which may be past the limit).
    [[nodiscard]] int NextRecordIndex() const;

    friend bool operator==(const SegmentTable&, const SegmentTable&) = default;

  private:
    void NumberRowsFrom(int index);

    std::vector<Segment> rows_;
};

}  // namespace tessary
