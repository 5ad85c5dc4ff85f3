#pragma once

#include <QAbstractTableModel>
#include <optional>

#include "engine/lining_comparison.h"
#include "model/display_units.h"
#include "ui/details/lining_choice.h"

namespace tessary::ui {

// The six linings of one segment's comparison for a QTableView, one row
// each in the order the design run tries them. The chosen lining's row is
// highlighted and says so in its lining cell.
class ComparisonTableModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit ComparisonTableModel(QObject* parent = nullptr);

    // Shows a segment's comparison; none shows the linings with blank figures.
    // In the units given, the unit in each heading.
    void setComparison(const std::optional<LiningComparison>& comparison,
                       const LiningChoice& choice, UnitSystem units = UnitSystem::UsCustomary);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

  private:
    [[nodiscard]] LiningAssessment assessmentAt(int row) const;

    std::optional<LiningComparison> comparison_;
    LiningChoice choice_;
    UnitSystem units_ = UnitSystem::UsCustomary;
};

}  // namespace tessary::ui
