/*
 * Changes the segment table through commands that can each be done, undone and done again.
 * Constructing one leaves the table alone; redo makes the change, as QUndoStack does on push. Each
 * command keeps the rows its reverse needs and works by row index, so it relies on the stack's
 * strict order to find the table as it left it. The table is changed first and announced
 * afterwards, so listeners read the new rows.
 */
#include "ui/document/table_commands.h"

#include <algorithm>
#include <utility>

#include "ui/document/project_document.h"

namespace tessary::ui {

TableCommand::TableCommand(ProjectDocument& document, const QString& text)
    : DocumentCommand(text), document_(document) {}

SegmentTable& TableCommand::table() {
    return document_.table_;
}

void TableCommand::announceRowChanged(int index) {
    emit document_.rowChanged(index);
}

void TableCommand::announceRowsInserted(int first, int last) {
    emit document_.rowsInserted(first, last);
}

// The segment on screen moves to the last one when its row went.
void TableCommand::announceRowsRemoved(int first, int last) {
    // The segment on screen is corrected before rowsRemoved goes out, so its listeners find an
    // index that exists. With row 4 of five gone and 4 on screen, the count is 4 and the screen
    // moves to 3.
    if (document_.currentSN() >= table().SegmentCount()) {
        document_.setCurrentSN(std::max(0, table().SegmentCount() - 1));
    }
    emit document_.rowsRemoved(first, last);
}

StoreSegmentCommand::StoreSegmentCommand(ProjectDocument& document, int index, Segment row,
                                         SegmentFields typed)
    : TableCommand(document, QStringLiteral("Calculate Segment %1").arg(index + 1)),
      index_(index),
      other_(std::move(row)),
      typed_(std::move(typed)) {}

std::optional<SegmentFields> StoreSegmentCommand::fieldsToShow(bool undone) const {
    return undone ? std::optional(typed_) : std::nullopt;
}

void StoreSegmentCommand::redo() {
    swapRows();
}

void StoreSegmentCommand::undo() {
    swapRows();
}

void StoreSegmentCommand::swapRows() {
    // The held row is copied out before StoreRow overwrites it; it then becomes the row for the
    // next swap, so one routine serves both directions.
    Segment held = table().Row(index_);
    table().StoreRow(index_, std::move(other_));
    other_ = std::move(held);
    announceRowChanged(index_);
}

// The count is also the index of the new row: with 3 segments, redo grows the table to 4 and
// announces row 3, and undo shrinks it back to 3.
AddSegmentCommand::AddSegmentCommand(ProjectDocument& document)
    : TableCommand(document, QStringLiteral("New Segment")),
      added_(document.table().SegmentCount()) {}

void AddSegmentCommand::redo() {
    table().ResizePreserving(added_ + 1);
    announceRowsInserted(added_, added_);
}

void AddSegmentCommand::undo() {
    table().ResizePreserving(added_);
    announceRowsRemoved(added_, added_);
}

AppendSegmentsCommand::AppendSegmentsCommand(ProjectDocument& document, int first,
                                             std::vector<Segment> rows)
    : TableCommand(document, rows.size() == 1
                                 ? QStringLiteral("Import of 1 Segment")
                                 : QStringLiteral("Import of %1 Segments").arg(rows.size())),
      first_(first),
      rows_(std::move(rows)) {}

void AppendSegmentsCommand::redo() {
    SegmentTable& rows = table();
    countBefore_ = rows.SegmentCount();
    // Importing 3 rows from 4 into 5 segments replaces row 4 and inserts 5 to 6; from 5 it
    // replaces nothing and inserts 5 to 7.
    replaced_ = first_ < countBefore_ ? std::optional(rows.Row(first_)) : std::nullopt;
    // Row countBefore_ lies just past the last segment; it is kept because the import may write
    // over it.
    spare_ = rows.Row(countBefore_);
    const int count = static_cast<int>(rows_.size());
    // Grown once: row by row it would move every stored row again and again.
    rows.ResizePreserving(first_ + count);
    // Moved, not copied: what stays behind is only the rows' empty shells.
    for (int i = 0; i < count; ++i) {
        Segment& row = rows_[static_cast<std::size_t>(i)];
        row.SN = first_ + i;
        rows.StoreRow(first_ + i, std::move(row));
    }
    if (replaced_) {
        announceRowChanged(first_);
    }
    if (first_ + count > countBefore_) {
        announceRowsInserted(countBefore_, first_ + count - 1);
    }
}

void AppendSegmentsCommand::undo() {
    SegmentTable& rows = table();
    // The rows are copied back before the table shrinks, since redo moved them out and the next
    // redo needs them. The count comes from the table, so it matches rows_ only while the import
    // is still its last change.
    const int count = rows.SegmentCount() - first_;
    for (int i = 0; i < count; ++i) {
        rows_[static_cast<std::size_t>(i)] = rows.Row(first_ + i);
    }
    rows.ResizePreserving(countBefore_);
    // Shrinking alone would not bring back what this row held before the import.
    rows.StoreRow(countBefore_, spare_);
    if (replaced_) {
        rows.StoreRow(first_, *replaced_);
        announceRowChanged(first_);
    }
    if (first_ + count > countBefore_) {
        announceRowsRemoved(countBefore_, first_ + count - 1);
    }
}

DeleteSegmentCommand::DeleteSegmentCommand(ProjectDocument& document, int index)
    : TableCommand(document, QStringLiteral("Delete Segment %1").arg(index + 1)), index_(index) {}

void DeleteSegmentCommand::redo() {
    // Kept for undo, which cannot tell from the count: one segment remains both after emptying the
    // only one and after removing one of two.
    emptied_ = table().SegmentCount() == 1;
    if (emptied_) {
        deleted_ = table().Row(index_);
        table().StoreRow(index_, Segment{});
        announceRowChanged(index_);
        return;
    }
    deleted_ = table().RemoveRow(index_);
    announceRowsRemoved(index_, index_);
}

void DeleteSegmentCommand::undo() {
    if (emptied_) {
        table().StoreRow(index_, deleted_);
        announceRowChanged(index_);
        return;
    }
    table().InsertRow(index_, deleted_);
    announceRowsInserted(index_, index_);
}

InsertSegmentCommand::InsertSegmentCommand(ProjectDocument& document, int index, Segment row,
                                           const QString& text, std::optional<SegmentFields> shown)
    : TableCommand(document, text), index_(index), row_(std::move(row)), shown_(std::move(shown)) {}

void InsertSegmentCommand::redo() {
    table().InsertRow(index_, row_);
    announceRowsInserted(index_, index_);
}

void InsertSegmentCommand::undo() {
    // The row is taken back as the table held it, so a later redo inserts that one.
    row_ = table().RemoveRow(index_);
    announceRowsRemoved(index_, index_);
}

}  // namespace tessary::ui
