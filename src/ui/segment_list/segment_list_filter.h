#pragma once

#include <QSortFilterProxyModel>
#include <optional>
#include <vector>

#include "engine/lining_comparison.h"
#include "model/segment_table.h"
#include "quantities/side_groups.h"

namespace tessary::ui {

// Which rows the list's lining filter lets through, by their stored Type.
struct LiningShown {
    enum class Kind {
        All,
        Lining,           // the lining as any Type names it: a trial's, a designer's code, *Grass
        DesignersChoice,  // "**" and the designer's text
        GrassAssumed,     // "*Grass"
    };
    Kind kind = Kind::All;
    Lining lining = Lining::Grass;  // of Kind::Lining
};

// The segment list's rows sorted by a column and filtered by side and
// lining; the rows keep the segment numbers they have in the table. Empty
// cells sort last whichever way a column sorts, and rows that sort alike
// keep the order of their segments.
class SegmentListFilter final : public QSortFilterProxyModel {
  public:
    SegmentListFilter(const SegmentTable& table, QObject* parent);

    // None: every side.
    void setSide(std::optional<SideGroup> side);
    void setLining(LiningShown lining);
    [[nodiscard]] bool filters() const;

    void sort(int column, Qt::SortOrder order) override;

  protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow,
                                        const QModelIndex& sourceParent) const override;
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  private:
    const SegmentTable& table_;
    std::optional<SideGroup> side_;
    LiningShown lining_;
    // The sort keys of the column sorted by, read once a sort, by source row.
    std::vector<QVariant> keys_;
};

}  // namespace tessary::ui
