/*
 * Feeds a table view with two columns, a segment's number and its note, out of a list that
 * setNotes replaces as a whole. Cells are read from the list on each request, so nothing has to be
 * kept in step with it.
 */
#include "ui/overview/segment_note_model.h"

namespace tessary::ui {

// The heading is that of the second column; the first is always "Segment".
SegmentNoteModel::SegmentNoteModel(QString noteHeading, QObject* parent)
    : QAbstractTableModel(parent), noteHeading_(std::move(noteHeading)) {}

void SegmentNoteModel::setNotes(SegmentNoteList notes) {
    // Views must drop their indexes into the old list before the new row count holds, so the swap
    // stays between these two calls.
    beginResetModel();
    notes_ = std::move(notes);
    endResetModel();
}

// The row must lie from 0 to rowCount() - 1: the cast would turn -1 into a huge index.
int SegmentNoteModel::segmentAt(int row) const {
    return notes_.segmentOf(static_cast<std::size_t>(row));
}

int SegmentNoteModel::rowCount(const QModelIndex& parent) const {
    // Cells of a table have no children, so a valid parent counts none.
    return parent.isValid() ? 0 : static_cast<int>(notes_.size);
}

int SegmentNoteModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant SegmentNoteModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const auto note = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return index.column() == 0 ? QVariant(notes_.segmentOf(note))
                                   : QVariant(QString::fromStdString(notes_.textOf(note)));
    }
    if (role == Qt::TextAlignmentRole && index.column() == 0) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant SegmentNoteModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    return section == 0 ? QStringLiteral("Segment") : noteHeading_;
}

}  // namespace tessary::ui
