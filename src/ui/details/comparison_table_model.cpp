/*
 * Feeds a table view with one segment's lining comparison, built cell by cell on request.
 * setComparison stores the comparison, the choice and the units, then signals; the view answers by
 * calling data and headerData, which read those three stored values. data turns the row into an
 * assessment and the column number into a ComparisonColumn, then takes the texts from the shared
 * column functions. Without a comparison the rows remain, and their lining codes are the one thing
 * displayed.
 */
#include "ui/details/comparison_table_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "ui/details/comparison_columns.h"

namespace tessary::ui {
namespace {

// A pale yellow that reads as a marker on light and on dark themes; the
// row's text is then always dark.
const QColor kChosenBackground(0xff, 0xe9, 0x8a);
const QColor kChosenText(0x1a, 0x1a, 0x1a);

QColor VerdictColour(LiningVerdict verdict) {
    switch (verdict) {
        case LiningVerdict::Stable:
            return QColor(0x1b, 0x6e, 0x20);
        case LiningVerdict::Unstable:
            return QColor(0xb0, 0x1c, 0x1c);
        case LiningVerdict::Failed:
            return QColor(0x8a, 0x3b, 0x00);
        case LiningVerdict::NotUsed:
            return QColor(0x60, 0x60, 0x60);
    }
    // Reached just for a value outside the enumerators; the invalid colour returned then names no
    // colour of its own.
    return {};
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Does no range check: data and headerData compare the column with columnCount before they call
// it.
ComparisonColumn ColumnAt(int column) {
    return kComparisonColumns[static_cast<size_t>(column)];
}

}  // namespace

ComparisonTableModel::ComparisonTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ComparisonTableModel::setComparison(const std::optional<LiningComparison>& comparison,
                                         const LiningChoice& choice, UnitSystem units) {
    // Both values are stored before any signal goes out, because a view may call data again while
    // it handles the signal.
    comparison_ = comparison;
    choice_ = choice;
    if (units != units_) {
        units_ = units;
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
    // The table's shape never changes: its views keep their place and widths.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ComparisonTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table, so the count is 0
    // there.
    return parent.isValid() ? 0 : static_cast<int>(Linings().size());
}

int ComparisonTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kComparisonColumns.size());
}

LiningAssessment ComparisonTableModel::assessmentAt(int row) const {
    const Lining lining = Linings()[static_cast<size_t>(row)].lining;
    if (comparison_) {
        return comparison_->Of(lining);
    }
    // Carries the lining and otherwise default values, so that data can still name the row when
    // there is no comparison.
    LiningAssessment blank;
    blank.lining = lining;
    return blank;
}

QVariant ComparisonTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const LiningAssessment lining = assessmentAt(index.row());
    const ComparisonColumn column = ColumnAt(index.column());
    // False without a comparison, even if choice_ still names a lining, so blank rows are not
    // highlighted.
    const bool chosen = comparison_ && choice_.lining == lining.lining;
    switch (role) {
        case Qt::DisplayRole:
            if (!comparison_) {
                return column == ComparisonColumn::Lining ? FromUtf8(LiningCode(lining.lining))
                                                          : QString();
            }
            return FromUtf8(CellText(lining, column, choice_, units_));
        case Qt::AccessibleTextRole: {
            // Starts from the displayed text; columns after the first add the lining code and the
            // column's meaning, since a cell read aloud has no row or heading beside it. An empty
            // cell is read as "none".
            QString text = data(index, Qt::DisplayRole).toString();
            if (index.column() > 0) {
                text = FromUtf8(LiningCode(lining.lining)) + QStringLiteral(" ") +
                       FromUtf8(Heading(column, units_).meaning) + QStringLiteral(": ") +
                       (text.isEmpty() ? QStringLiteral("none") : text);
            }
            return text;
        }
        case Qt::ToolTipRole:
            if (chosen) {
                return FromUtf8(ChoiceSentence(choice_));
            }
            return FromUtf8(Heading(column, units_).meaning);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (IsNumberColumn(column) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::BackgroundRole:
            return chosen ? QBrush(kChosenBackground) : QVariant();
        case Qt::ForegroundRole:
            // Tested before the chosen row's text colour, so a verdict keeps its own colour on the
            // highlighted row too.
            if (comparison_ && column == ComparisonColumn::Verdict) {
                return QBrush(VerdictColour(lining.verdict));
            }
            return chosen ? QBrush(kChosenText) : QVariant();
        case Qt::FontRole:
            if (chosen) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant ComparisonTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        // Row headings come from the base class, which numbers the rows from 1.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const ComparisonColumn column = ColumnAt(section);
    switch (role) {
        case Qt::DisplayRole:
            return FromUtf8(HeadingText(column, units_));
        case Qt::ToolTipRole:
            return FromUtf8(Heading(column, units_).meaning);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignCenter);
        default:
            return {};
    }
}

}  // namespace tessary::ui
