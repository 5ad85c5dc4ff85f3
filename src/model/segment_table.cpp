/*
 * Keeps a project's rows in one vector whose last element is the spare row, so the segment count
 * is the vector's size less one and is stored nowhere else. The constructor and NewRecord size the
 * table through ResizePreserving, while InsertRow and RemoveRow shift rows and then renumber the
 * stored ones. The methods that can refuse do so before they touch a row.
 */
#include "model/segment_table.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tessary {

SegmentTable::SegmentTable() {
    ResizePreserving(1);
}

SegmentTable SegmentTable::OfRows(std::vector<Segment> rows) {
    if (rows.size() > static_cast<std::size_t>(kMaxSegments)) {
        throw std::out_of_range("more than 32767 segments");
    }
    SegmentTable table;
    if (!rows.empty()) {
        // The two empty rows made by the constructor serve an empty input as they are; otherwise
        // this replaces both, so the spare row has to be appended again.
        table.rows_ = std::move(rows);
        table.rows_.emplace_back();
    }
    return table;
}

void SegmentTable::ResetToOneEmptyRow() {
    // Without the clear, resize would keep the cells of the first two rows.
    rows_.clear();
    rows_.resize(2);
}

void SegmentTable::ResizePreserving(int count) {
    if (count < 0 || count > kMaxSegments) {
        throw std::out_of_range("segment count outside 0..32767");
    }
    const std::size_t rows = static_cast<std::size_t>(count) + 1;
    if (rows > rows_.capacity()) {
        // Room for twice the rows, up to the limit: New Record on a loaded
        // project then adds its row without moving every other one, which
        // on the largest projects the designer would feel as a delay. Room
        // not yet used is address space only.
        rows_.reserve(std::min(static_cast<std::size_t>(kMaxSegments) + 1, 2 * rows));
    }
    // On growth the former spare row becomes a counted one: going from 1 to 2 segments counts row
    // 1 and adds row 2 as the spare.
    rows_.resize(rows);
}

void SegmentTable::InsertRow(int index, Segment row) {
    if (index < 0 || index > SegmentCount() || SegmentCount() >= kMaxSegments) {
        throw std::out_of_range("no room for a row at that place");
    }
    // At index SegmentCount() the row lands just before the spare one, which stays last.
    rows_.insert(rows_.begin() + index, std::move(row));
    NumberRowsFrom(index);
}

Segment SegmentTable::RemoveRow(int index) {
    if (index < 0 || index >= SegmentCount() || SegmentCount() <= 1) {
        throw std::out_of_range("no row to take out at that place");
    }
    Segment removed = std::move(rows_[static_cast<size_t>(index)]);
    rows_.erase(rows_.begin() + index);
    NumberRowsFrom(index);
    return removed;
}

void SegmentTable::NumberRowsFrom(int index) {
    for (size_t i = static_cast<size_t>(index); i < rows_.size(); ++i) {
        if (rows_[i].SN) {
            rows_[i].SN = static_cast<double>(i);
        }
    }
}

int SegmentTable::NextRecordIndex() const {
    const int last = SegmentCount() - 1;
    return last >= 0 && Row(last).ilsl.empty() ? last : last + 1;
}

SegmentTable::NewRecordOutcome SegmentTable::NewRecord() {
    // Tested before the limit, so a full table whose last row was never stored can still reuse it.
    if (NextRecordIndex() < SegmentCount()) {
        return NewRecordOutcome::ReusedLastRow;
    }
    if (SegmentCount() >= kMaxSegments) {
        return NewRecordOutcome::RefusedTableFull;
    }
    ResizePreserving(SegmentCount() + 1);
    return NewRecordOutcome::AddedRow;
}

}  // namespace tessary
