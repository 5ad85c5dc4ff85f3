#pragma once

#include <QAbstractTableModel>

#include "ui/overview/model/overview_text.h"

namespace tessary::ui {

// A list of notes on segments, a row each: the segment's number and the note,
// made as the view asks for it.
class SegmentNoteModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    SegmentNoteModel(QString noteHeading, QObject* parent = nullptr);

    void setNotes(SegmentNoteList notes);
    [[nodiscard]] int segmentAt(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

  private:
    QString noteHeading_;
    SegmentNoteList notes_;
};

}  // namespace tessary::ui
