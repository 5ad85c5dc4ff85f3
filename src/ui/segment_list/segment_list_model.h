#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "model/segment_table.h"
#include "quantities/segment_quantities.h"
#include "ui/document/project_document.h"

namespace tessary::ui {

// The project's segments as a table, a row per counted segment, read straight
// from the document's SegmentTable: the columns of the report with S.N.
// first, then the safety factor of the chosen lining and the segment's
// length, area, riprap and concrete under the assumptions in force, computed
// only for the rows that are looked at. The model follows the document's changes; the
// segment on screen is bold.
class SegmentListModel final : public QAbstractTableModel {
  public:
    SegmentListModel(const ProjectDocument& document, QObject* parent);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

    [[nodiscard]] int rowOnScreen() const { return onScreen_; }

    // A text as wide as the widest cell a column usually holds.
    [[nodiscard]] static QString typicalText(int column);

  private:
    void tableReplaced();
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowChanged(int index);
    void markRowOnScreen(int index);
    [[nodiscard]] QString cellText(int row, int column) const;
    [[nodiscard]] std::optional<double> safetyFactor(int row) const;
    [[nodiscard]] const SegmentQuantities& quantitiesOf(int row) const;
    [[nodiscard]] QVariant whyNoQuantities(int row) const;
    void assumptionsChanged();

    const SegmentTable& table_;
    const QuantityAssumptions& assumptions_;
    int rows_;
    int onScreen_ = 0;
    // Filled as rows are looked at; unset: not computed yet.
    mutable std::vector<std::optional<std::optional<double>>> safetyFactors_;
    mutable std::vector<std::optional<SegmentQuantities>> quantities_;
};

}  // namespace tessary::ui
