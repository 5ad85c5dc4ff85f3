/*
 * Hides and orders the rows of the segment list as a proxy between the list model and its view.
 * The two setters store a criterion and have the rows filtered again; filtering reads the segment
 * table directly by source row, while sorting goes through the model's kSortRole values. For the
 * length of one sort() call those values sit in keys_, where lessThan() finds them by source row.
 */
#include "ui/segment_list/segment_list_filter.h"

#include "engine/stored_type.h"
#include "ui/segment_list/segment_list_model.h"

namespace tessary::ui {
namespace {

bool Shows(const LiningShown& shown, const StoredType& type) {
    switch (shown.kind) {
        case LiningShown::Kind::All:
            return true;
        case LiningShown::Kind::Lining:
            return type.lining == shown.lining;
        case LiningShown::Kind::DesignersChoice:
            return type.IsDesigners();
        case LiningShown::Kind::GrassAssumed:
            return type.source == TypeSource::GrassAssumed;
    }
    return true;
}

// Numbers before texts; never called with an empty key.
bool KeyLess(const QVariant& left, const QVariant& right) {
    const bool leftText = left.typeId() == QMetaType::QString;
    const bool rightText = right.typeId() == QMetaType::QString;
    // Of a number and a text the number is less: with 5 on the left and "MED" on the right,
    // rightText is true, and with the sides swapped it is false.
    if (leftText != rightText) {
        return rightText;
    }
    if (leftText) {
        return left.toString().compare(right.toString(), Qt::CaseInsensitive) < 0;
    }
    return left.toDouble() < right.toDouble();
}

}  // namespace

SegmentListFilter::SegmentListFilter(const SegmentTable& table, QObject* parent)
    : QSortFilterProxyModel(parent), table_(table) {
    setSortRole(SegmentListModel::kSortRole);
}

void SegmentListFilter::setSide(std::optional<SideGroup> side) {
    side_ = side;
    invalidateRowsFilter();
}

void SegmentListFilter::setLining(LiningShown lining) {
    lining_ = lining;
    invalidateRowsFilter();
}

bool SegmentListFilter::filters() const {
    return side_.has_value() || lining_.kind != LiningShown::Kind::All;
}

bool SegmentListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const {
    // The model keeps its own row count, so a row beyond the table's count is let through without
    // reading the table.
    if (sourceRow >= table_.SegmentCount()) {
        return true;
    }
    const Segment& row = table_.Row(sourceRow);
    return (!side_ || SideGroupOf(row.side.Text()) == *side_) &&
           Shows(lining_, DecodeStoredType(row.Type.Text()));
}

// Every row's key is read once, not at each of the sort's comparisons.
void SegmentListFilter::sort(int column, Qt::SortOrder order) {
    // The keys go by source row and hold for one column, so they are dropped before and after the
    // sort; left in place they would go stale as soon as rows or cells change.
    keys_.clear();
    if (column >= 0 && sourceModel() != nullptr) {
        const int rows = sourceModel()->rowCount();
        keys_.reserve(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row) {
            keys_.push_back(sourceModel()->index(row, column).data(sortRole()));
        }
    }
    QSortFilterProxyModel::sort(column, order);
    keys_.clear();
}

bool SegmentListFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto keyOf = [this](const QModelIndex& index) {
        const auto row = static_cast<std::size_t>(index.row());
        // Qt also compares rows outside sort(), for instance when it places changed rows; keys_ is
        // empty then and the value comes from the model.
        return row < keys_.size() ? keys_[row] : index.data(sortRole());
    };
    const QVariant a = keyOf(left);
    const QVariant b = keyOf(right);
    if (a.isValid() && b.isValid()) {
        return KeyLess(a, b);
    }
    // Two empty cells are equal, and Qt's stable sort leaves them in source order.
    if (a.isValid() == b.isValid()) {
        return false;
    }
    // The sort turns the order round for a descending column; an empty cell
    // stays last.
    return (sortOrder() == Qt::AscendingOrder) == a.isValid();
}

}  // namespace tessary::ui
