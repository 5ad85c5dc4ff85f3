#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "model/segment_table.h"

namespace tessary::ui {

// The project's segments as a table, a row per counted segment, read straight
// from the window's SegmentTable: the columns of the report with S.N. first,
// then the safety factor of the chosen lining, computed only for the rows
// that are looked at. The window tells the model whenever the table changes.
class SegmentListModel final : public QAbstractTableModel {
  public:
    SegmentListModel(const SegmentTable& table, QObject* parent);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

    // New Project, Load, an import: every row may have changed.
    void tableReplaced();
    // A design run stored the row, or New Record added or emptied it.
    void rowChanged(int index);
    // The row shown in the form, in bold.
    void markRowOnScreen(int index);
    [[nodiscard]] int rowOnScreen() const { return onScreen_; }

    // A text as wide as the widest cell a column usually holds.
    [[nodiscard]] static QString TypicalText(int column);

  private:
    [[nodiscard]] QString cellText(int row, int column) const;
    [[nodiscard]] std::optional<double> safetyFactor(int row) const;

    const SegmentTable& table_;
    int rows_;
    int onScreen_ = 0;
    // Filled as rows are looked at; unset: not computed yet.
    mutable std::vector<std::optional<std::optional<double>>> safetyFactors_;
};

}  // namespace tessary::ui
