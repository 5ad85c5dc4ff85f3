#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "engine/lining_comparison.h"
#include "model/display_units.h"
#include "model/segment_table.h"
#include "quantities/segment_quantities.h"
#include "ui/document/project_document.h"

namespace tessary::ui {

// The project's segments as a table, a row per counted segment, read straight
// from the document's SegmentTable: the columns of the report with S.N.
// first, then the safety factor of the chosen lining and the segment's
// length, area, riprap and concrete under the assumptions in force, computed
// only for the rows that are looked at; a designer's lining that does not
// hold, and a geometry or location none of its list's, carries a warning
// icon beside its safety factor, its warnings as tool tip. The model follows
// the document's changes; the segment on screen is bold.
class SegmentListModel final : public QAbstractTableModel {
  public:
    // A cell's value to sort by: a number (stations in feet) or a text; none
    // for an empty cell or a number that is not one.
    static constexpr int kSortRole = Qt::UserRole + 1;

    SegmentListModel(const ProjectDocument& document, QObject* parent);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

    [[nodiscard]] int rowOnScreen() const { return onScreen_; }
    // What the safety factors and warnings are judged under.
    [[nodiscard]] const ComparisonSettings& comparison() const { return settings_; }

    // The figures and the headings in these units; the sort keys stay.
    void setUnits(UnitSystem units);
    [[nodiscard]] UnitSystem units() const { return units_; }

    // A text as wide as the widest cell a column usually holds.
    [[nodiscard]] static QString typicalText(int column);

  private:
    void tableReplaced();
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowChanged(int index);
    void markRowOnScreen(int index);
    // The chosen lining's safety factor, and the warnings of a designer's
    // lining that does not hold and of a geometry or location not in its list.
    struct Judgement {
        std::optional<double> safetyFactor;
        std::optional<QString> warning;
    };

    [[nodiscard]] QString cellText(int row, int column) const;
    [[nodiscard]] QVariant sortKey(int row, int column) const;
    [[nodiscard]] std::optional<double> quantityFigure(int row, int column) const;
    [[nodiscard]] const Judgement& judgement(int row) const;
    [[nodiscard]] const SegmentQuantities& quantitiesOf(int row) const;
    [[nodiscard]] QVariant whyNoQuantities(int row) const;
    void assumptionsChanged();
    void comparisonChanged();
    [[nodiscard]] std::optional<double> intensity(int row) const;
    void intensitiesChanged();

    const ProjectDocument& document_;
    const SegmentTable& table_;
    const ComparisonSettings& settings_;
    const QuantityAssumptions& assumptions_;
    int rows_;
    int onScreen_ = 0;
    UnitSystem units_ = UnitSystem::UsCustomary;
    // Filled as rows are looked at; unset: not computed yet.
    mutable std::vector<std::optional<Judgement>> judgements_;
    mutable std::vector<std::optional<SegmentQuantities>> quantities_;
};

}  // namespace tessary::ui
