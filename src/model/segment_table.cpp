#include "model/segment_table.h"

#include <stdexcept>

namespace tessary {

SegmentTable::SegmentTable() { ResizePreserving(1); }

void SegmentTable::ResetToOneEmptyRow() {
    rows_.clear();
    rows_.resize(2);
}

void SegmentTable::ResizePreserving(int count) {
    if (count < 0 || count > kMaxSegments) {
        throw std::out_of_range("segment count outside 0..32767");
    }
    rows_.resize(static_cast<size_t>(count) + 1);
}

SegmentTable::NewRecordOutcome SegmentTable::NewRecord() {
    const int last = segmentCount() - 1;
    if (last >= 0 && Row(last).ilsl.empty()) {
        return NewRecordOutcome::ReusedLastRow;
    }
    if (segmentCount() >= kMaxSegments) {
        return NewRecordOutcome::RefusedTableFull;
    }
    ResizePreserving(segmentCount() + 1);
    return NewRecordOutcome::AddedRow;
}

}  // namespace tessary
