/*
 * Serves the segments of a project document to Qt's views as a flat, read-only table. The kColumns
 * table says how a column is headed, aligned and filled; data() looks the column up there and
 * takes the cell from the stored segment, from an uncached intensity or from one of two per-row
 * caches that fill on first use. The document's signals drive all updates: a slot first drops or
 * shifts the cached results concerned, then tells the views. Stored and computed figures stay in
 * US units, and SI comes in when a text is made for display.
 */
#include "ui/segment_list/segment_list_model.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <algorithm>
#include <array>

#include "engine/input_checks.h"
#include "engine/lining_comparison.h"
#include "engine/stored_type.h"
#include "model/display_units.h"
#include "model/number_text.h"
#include "quantities/segment_quantities.h"
#include "ui/document/segment_hydrology.h"

namespace tessary::ui {
namespace {

// The safety factor's decimals, as the segment details panel shows it.
constexpr int kSafetyFactorDecimals = 2;

// Decides how a column's cells are worked out. A new kind needs a case in both cellText() and
// sortKey(), and a quantity also needs one in FigureOf() and a place in IsQuantity().
enum class ColumnKind {
    SegmentNumber,
    Stored,
    SafetyFactor,
    Intensity,  // i of the segment's Tc under the project's rainfall
    // A segment's quantities under the assumptions in force.
    Length,
    Area,
    RiprapTons,
    ConcreteCy,
};

// For the intensity and the quantity kinds unit must be set, because cellText() dereferences it
// without a test.
struct ListColumn {
    ColumnKind kind;
    const char* heading;  // the report's heading where the report has the column
    const char* meaning;  // the heading's tool tip
    // Must be set for a Stored column, as cellText() and sortKey() read through it unchecked; the
    // computed kinds leave it null.
    Cell Segment::*cell;  // the stored text a Stored column shows
    // Also settles the sorting of a Stored column: kText sorts by text, anything else by number.
    Qt::Alignment alignment;
    const char* typical;  // as wide as a usual cell, for the column's width
    // What a figure of the column is in, and its heading in SI, which names
    // the SI unit; none for a column without a unit.
    const units::Unit* unit = nullptr;
    const char* siHeading = nullptr;
};

constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kText = Qt::AlignLeft | Qt::AlignVCenter;

// The rainfall intensity's decimals, as the rainfall's own table gives them.
constexpr int kIntensityDecimals = 3;

// The position in this array is the model's column number. The size must match the entries: with
// fewer entries than 25 the rest would be filled with null headings. Where a meaning names a unit
// in brackets, it has to be spelled as the unit's symbol is, or MeaningIn() will not find it to
// replace.
const std::array<ListColumn, 25> kColumns = {{
    {ColumnKind::SegmentNumber, "S.N.", "Segment number", nullptr, kNumber, "32767"},
    {ColumnKind::Stored, "Station", "Segment starting from", &Segment::ilsl, kNumber, "1234+56",
     &units::kStationFeet, "Station (km+m)"},
    {ColumnKind::Stored, "to Station", "Segment ending at", &Segment::iusl, kNumber, "1234+56",
     &units::kStationFeet, "to Station (km+m)"},
    {ColumnKind::Stored, "Side", "Channel location", &Segment::side, kText, "MED"},
    {ColumnKind::Stored, "D.A.", "Drainage area (acres)", &Segment::da, kNumber, "000.00",
     &units::kAcres, "D.A. (ha)"},
    {ColumnKind::Stored, "Q.", "Discharge (cfs)", &Segment::q, kNumber, "000.00",
     &units::kCubicFeetPerSecond, "Q. (m\u00b3/s)"},
    {ColumnKind::Stored, "Slope", "Slope (ft/ft)", &Segment::s, kNumber, "0.0000",
     &units::kFootPerFoot, "Slope (m/m)"},
    {ColumnKind::Stored, "Width", "Bottom width (ft)", &Segment::b, kNumber, "00", &units::kFeet,
     "Width (m)"},
    {ColumnKind::Stored, "z1", "Left side slope (H:1V)", &Segment::z1, kNumber, "0"},
    {ColumnKind::Stored, "z2", "Right side slope (H:1V)", &Segment::z2, kNumber, "0"},
    {ColumnKind::Stored, "EI", "Erosion index", &Segment::ei, kNumber, "00.0"},
    {ColumnKind::Stored, "n", "Manning's roughness coefficient", &Segment::n, kNumber, "0.000"},
    {ColumnKind::Stored, "v", "Velocity (ft/s)", &Segment::v, kNumber, "00.00",
     &units::kFeetPerSecond, "v (m/s)"},
    {ColumnKind::Stored, "Dn", "Normal depth (ft)", &Segment::Dn, kNumber, "0.0", &units::kFeet,
     "Dn (m)"},
    {ColumnKind::Stored, "Dp", "Depth of protection (ft)", &Segment::Dp, kNumber, "0.0",
     &units::kFeet, "Dp (m)"},
    {ColumnKind::Stored, "D50", "Median stone size of the riprap", &Segment::D50, kNumber, "0.000",
     &units::kFeet, "D50 (m)"},
    {ColumnKind::Stored, "Type", "Lining type", &Segment::Type, kText, "**RRTP3"},
    {ColumnKind::SafetyFactor, "Safety Factor",
     "Of the chosen lining: \u03c4p / \u03c4 for grass and the mats; gradation size / D50 for "
     "riprap",
     nullptr, kNumber, "0.00"},
    {ColumnKind::Length, "Length (ft)", "Between the two stations", nullptr, kNumber, "0000.00",
     &units::kFeet, "Length (m)"},
    {ColumnKind::Area, "Area (SY)", "Lined area: bottom and both slopes up to Dp", nullptr, kNumber,
     "00000.0", &units::kSquareYards, "Area (m\u00b2)"},
    {ColumnKind::RiprapTons, "Riprap (tons)", "Riprap in place", nullptr, kNumber, "00000.0",
     &units::kShortTons, "Riprap (t)"},
    {ColumnKind::ConcreteCy, "Concrete (CY)", "Concrete ditch paving", nullptr, kNumber, "0000.0",
     &units::kCubicYards, "Concrete (m\u00b3)"},
    // The hydrology last, so that the report's columns and the quantities keep their places.
    {ColumnKind::Stored, "C", "Runoff coefficient", &Segment::c, kNumber, "0.00"},
    {ColumnKind::Stored, "Tc", "Time of concentration (min)", &Segment::tc, kNumber, "00.0"},
    {ColumnKind::Intensity, "i", "Rainfall intensity of Tc under the project's rainfall (in/hr)",
     nullptr, kNumber, "0.000", &units::kInchesPerHour, "i (mm/h)"},
}};

QIcon WarningIcon() {
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
}

// The input checks' warning on a designer's lining that does not hold.
std::optional<std::string> DesignersWarning(const Segment& row, const LiningAssessment& lining,
                                            UnitSystem units) {
    // A type that is not the designer's gets no warning here, whatever its assessment says.
    if (!DecodeStoredType(row.Type.Text()).IsDesigners()) {
        return std::nullopt;
    }
    return DesignersLiningWarning(lining, units);
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += (joined.empty() ? "" : "\n") + line;
    }
    return joined;
}

// Feet to the hundredth; square yards, tons and cubic yards to the tenth.
constexpr int kLengthDecimals = 2;
// Both decimals are handed to FixedIn() whichever units are shown, so an area has one decimal in
// square yards and in square meters.
constexpr int kQuantityDecimals = 1;

// Gives the figure unconverted, for sorting as well as for display; cellText() converts it
// afterwards. A kind that is no quantity gives none.
std::optional<double> FigureOf(ColumnKind kind, const LiningQuantities& quantities) {
    switch (kind) {
        case ColumnKind::Length:
            return quantities.length.value();
        case ColumnKind::Area:
            return quantities.areaSy.value();
        case ColumnKind::RiprapTons:
            return quantities.Of(PayItem::RiprapTons);
        case ColumnKind::ConcreteCy:
            return quantities.Of(PayItem::ConcreteCy);
        default:
            return std::nullopt;
    }
}

// Must name the same kinds as FigureOf(): it picks the columns that are announced when the
// assumptions change and those whose tool tip explains an empty cell.
bool IsQuantity(ColumnKind kind) {
    return kind == ColumnKind::Length || kind == ColumnKind::Area ||
           kind == ColumnKind::RiprapTons || kind == ColumnKind::ConcreteCy;
}

// What was computed for a row moves with it when rows come or go before it.
template <typename Figures>
void OpenRows(std::vector<std::optional<Figures>>& cache, int first, int last) {
    // Both ends count: first 2 and last 4 open three rows.
    const int count = last - first + 1;
    // A cache is empty until a row is looked at and after a clear, so it can be shorter than the
    // list. Past its end there is nothing to move, and the next lookup resizes it. With ten
    // entries, opening rows 2 to 4 gives thirteen, and the old entry 2 is now entry 5.
    if (static_cast<std::size_t>(first) <= cache.size()) {
        cache.insert(cache.begin() + first, static_cast<std::size_t>(count), std::nullopt);
    }
}

// The end is cut to what is cached: with five entries, removing rows 3 to 7 erases entries 3 and
// 4, as min(8, 5) is 5.
template <typename Figures>
void CloseRows(std::vector<std::optional<Figures>>& cache, int first, int last) {
    const auto cached = static_cast<int>(cache.size());
    if (first < cached) {
        cache.erase(cache.begin() + first, cache.begin() + std::min(last + 1, cached));
    }
}

// The tool tip names the unit the column shows: "Discharge (m³/s)".
QString MeaningIn(const ListColumn& column, UnitSystem units) {
    QString meaning = QString::fromUtf8(column.meaning);
    if (column.unit != nullptr && units == UnitSystem::Si) {
        // The brackets are part of what is searched for, so that a short symbol does not match
        // letters inside a word. The symbol is a string_view, which need not end in a null, hence
        // the explicit length.
        const auto named = [](std::string_view symbol) {
            return QLatin1Char('(') + QString::fromUtf8(symbol.data(), std::ssize(symbol)) +
                   QLatin1Char(')');
        };
        meaning.replace(named(column.unit->symbol), named(column.unit->siSymbol));
    }
    return meaning;
}

// A stored text in the units shown: a station as km+m in SI.
std::string StoredTextIn(const Cell& cell, const ListColumn& column, UnitSystem units) {
    // In US units, or without a unit, the stored text is shown as it stands, with no rounding or
    // reformatting.
    if (column.unit == nullptr || units == UnitSystem::UsCustomary) {
        return cell.Text();
    }
    // The unit is recognized by its address, so a station column must point at this very object
    // and not at a copy.
    if (column.unit == &units::kStationFeet) {
        const std::optional<double>& feet = cell.StationFeet();
        // A station that cannot be read as feet is shown as stored, not as a blank.
        return feet ? StationIn(*feet, units) : cell.Text();
    }
    return TextIn(cell.Text(), cell.Number(), *column.unit, units);
}

// Sets the weight alone; Qt's item delegates take the other font properties from the view.
QFont BoldFont() {
    QFont font;
    font.setBold(true);
    return font;
}

}  // namespace

// The document is held by reference and must outlive the model. The settings and assumptions are
// references too, so their new values are read at the next computation, but results already cached
// stay until the matching signal clears them.
SegmentListModel::SegmentListModel(const ProjectDocument& document, QObject* parent)
    : QAbstractTableModel(parent),
      document_(document),
      table_(document.table()),
      settings_(document.comparison()),
      assumptions_(document.quantityAssumptions()),
      rows_(table_.SegmentCount()),
      onScreen_(document.currentSN()) {
    connect(&document, &ProjectDocument::tableReplaced, this, &SegmentListModel::tableReplaced);
    connect(&document, &ProjectDocument::rowsInserted, this, &SegmentListModel::rowsInserted);
    connect(&document, &ProjectDocument::rowsRemoved, this, &SegmentListModel::rowsRemoved);
    connect(&document, &ProjectDocument::rowChanged, this, &SegmentListModel::rowChanged);
    connect(&document, &ProjectDocument::currentSegmentChanged, this,
            &SegmentListModel::markRowOnScreen);
    connect(&document, &ProjectDocument::quantityAssumptionsChanged, this,
            &SegmentListModel::assumptionsChanged);
    connect(&document, &ProjectDocument::comparisonChanged, this,
            &SegmentListModel::comparisonChanged);
    connect(&document, &ProjectDocument::rainfallChanged, this,
            &SegmentListModel::intensitiesChanged);
    // The intensity depends on the header's drp, so a header change can alter it as much as new
    // rainfall can.
    connect(&document, &ProjectDocument::headerChanged, this,
            &SegmentListModel::intensitiesChanged);
}

// Computed at each call and not cached, which is why intensitiesChanged() has nothing to clear.
// None when IntensityForTc() gives none; the cell is then blank and sorts last.
std::optional<double> SegmentListModel::intensity(int row) const {
    return IntensityForTc(document_.rainfall(), document_.header().drp,
                          table_.Row(row).tc.Number());
}

void SegmentListModel::intensitiesChanged() {
    for (int column = 0; column < columnCount(); ++column) {
        // The column is found by its kind, so it may move within kColumns. Without rows, rows_ - 1
        // would be -1 and the index invalid, so nothing is announced.
        if (kColumns[static_cast<std::size_t>(column)].kind == ColumnKind::Intensity && rows_ > 0) {
            emit dataChanged(index(0, column), index(rows_ - 1, column), {Qt::DisplayRole});
        }
    }
}

int SegmentListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : rows_;
}

int SegmentListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

QVariant SegmentListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_) {
        return {};
    }
    const ListColumn& column = kColumns[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return cellText(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column.alignment);
        case kSortRole:
            return sortKey(index.row(), index.column());
        case Qt::FontRole:
            return index.row() == onScreen_ ? QVariant(BoldFont()) : QVariant();
        case Qt::DecorationRole:
            // The kind is tested before judgement() is called, so that painting the other columns
            // does not set off an assessment of the row.
            if (column.kind != ColumnKind::SafetyFactor) {
                return {};
            }
            return judgement(index.row()).warning ? QVariant(WarningIcon()) : QVariant();
        case Qt::ToolTipRole:
            if (column.kind == ColumnKind::SafetyFactor) {
                const std::optional<QString>& warning = judgement(index.row()).warning;
                return warning ? QVariant(*warning) : QVariant();
            }
            return IsQuantity(column.kind) ? whyNoQuantities(index.row()) : QVariant();
        default:
            return {};
    }
}

QVariant SegmentListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and sections out of range are left to Qt's default.
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(kColumns.size())) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const ListColumn& column = kColumns[static_cast<std::size_t>(section)];
    switch (role) {
        case Qt::DisplayRole:
            // A column without an SI heading, such as Side or n, keeps its one heading in both
            // systems.
            return QString::fromUtf8(units_ == UnitSystem::Si && column.siHeading != nullptr
                                         ? column.siHeading
                                         : column.heading);
        case Qt::ToolTipRole:
            return MeaningIn(column, units_);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column.alignment);
        default:
            return {};
    }
}

QString SegmentListModel::cellText(int row, int column) const {
    const ListColumn& entry = kColumns[static_cast<std::size_t>(column)];
    switch (entry.kind) {
        case ColumnKind::SegmentNumber:
            return QString::number(row + 1);
        case ColumnKind::Stored:
            return QString::fromStdString(StoredTextIn(table_.Row(row).*entry.cell, entry, units_));
        case ColumnKind::SafetyFactor: {
            // An absent factor gives an empty text and not 0.00, which would read as a result.
            const std::optional<double>& factor = judgement(row).safetyFactor;
            return factor ? QString::fromStdString(FormatFixed(*factor, kSafetyFactorDecimals))
                          : QString();
        }
        case ColumnKind::Intensity: {
            const std::optional<double> i = intensity(row);
            return i ? QString::fromStdString(FixedIn(*i, kIntensityDecimals, *entry.unit, units_))
                     : QString();
        }
        case ColumnKind::Length:
        case ColumnKind::Area:
        case ColumnKind::RiprapTons:
        case ColumnKind::ConcreteCy: {
            const std::optional<double> figure = quantityFigure(row, column);
            const int decimals =
                entry.kind == ColumnKind::Length ? kLengthDecimals : kQuantityDecimals;
            return figure ? QString::fromStdString(FixedIn(*figure, decimals, *entry.unit, units_))
                          : QString();
        }
    }
    return {};
}

// None either when the segment has no quantities at all or when the column's own figure is
// missing; both show as a blank cell.
std::optional<double> SegmentListModel::quantityFigure(int row, int column) const {
    const std::optional<LiningQuantities>& quantities = quantitiesOf(row).quantities;
    return quantities ? FigureOf(kColumns[static_cast<std::size_t>(column)].kind, *quantities)
                      : std::nullopt;
}

// Keys are never converted, so the order is the same in US units and in SI. An invalid QVariant
// stands for a cell without a value, which SegmentListFilter puts last in both directions.
QVariant SegmentListModel::sortKey(int row, int column) const {
    const ListColumn& entry = kColumns[static_cast<std::size_t>(column)];
    const auto number = [](const std::optional<double>& value) {
        return value ? QVariant(*value) : QVariant();
    };
    switch (entry.kind) {
        case ColumnKind::SegmentNumber:
            return row + 1;
        case ColumnKind::Stored: {
            const Cell& cell = table_.Row(row).*entry.cell;
            if (entry.alignment == kText) {
                return cell.empty() ? QVariant() : QVariant(QString::fromStdString(cell.Text()));
            }
            // A station text has a plus sign in it, so its key comes from StationFeet() and not
            // from Number(); stations then sort by distance along the line.
            const bool station = entry.cell == &Segment::ilsl || entry.cell == &Segment::iusl;
            return number(station ? cell.StationFeet() : cell.Number());
        }
        case ColumnKind::SafetyFactor:
            return number(judgement(row).safetyFactor);
        case ColumnKind::Intensity:
            return number(intensity(row));
        case ColumnKind::Length:
        case ColumnKind::Area:
        case ColumnKind::RiprapTons:
        case ColumnKind::ConcreteCy:
            return number(quantityFigure(row, column));
    }
    return {};
}

const SegmentQuantities& SegmentListModel::quantitiesOf(int row) const {
    // Brings the cache to one entry per row after a clear or before first use; new entries are
    // unset. The reference returned points into this vector, so it must not be kept past a change
    // that clears, resizes or shifts it.
    if (quantities_.size() != static_cast<std::size_t>(rows_)) {
        quantities_.resize(static_cast<std::size_t>(rows_));
    }
    std::optional<SegmentQuantities>& cached = quantities_[static_cast<std::size_t>(row)];
    if (!cached) {
        cached = QuantitiesOf(table_.Row(row), assumptions_);
    }
    return *cached;
}

// Why a calculated segment's quantity cells are empty.
QVariant SegmentListModel::whyNoQuantities(int row) const {
    // A row with an empty Type gets no explanation, and its quantities are not computed for the
    // tool tip.
    if (table_.Row(row).Type.empty()) {
        return {};
    }
    const SegmentQuantities& quantities = quantitiesOf(row);
    return quantities.quantities ? QVariant() : QString::fromStdString(quantities.whyNone);
}

void SegmentListModel::setUnits(UnitSystem units) {
    if (units == units_) {
        return;
    }
    units_ = units;
    // The quantities stay cached, as they are converted only when shown.
    judgements_.clear();  // their warnings name figures
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rows_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1),
                         {Qt::DisplayRole, Qt::ToolTipRole});
    }
}

void SegmentListModel::assumptionsChanged() {
    // Cleared before the signals go out, because a view may ask for the new figures while it
    // handles them. The judgements do not use the assumptions and are kept.
    quantities_.clear();
    for (int column = 0; column < columnCount(); ++column) {
        if (IsQuantity(kColumns[static_cast<std::size_t>(column)].kind) && rows_ > 0) {
            emit dataChanged(index(0, column), index(rows_ - 1, column), {Qt::DisplayRole});
        }
    }
}

// The safety factors and the warnings of every row, judged anew.
void SegmentListModel::comparisonChanged() {
    judgements_.clear();
    for (int column = 0; column < columnCount(); ++column) {
        if (kColumns[static_cast<std::size_t>(column)].kind == ColumnKind::SafetyFactor &&
            rows_ > 0) {
            // No roles are named, which tells the views that all may have changed: the factor, the
            // icon and the tool tip come from the same judgement.
            emit dataChanged(index(0, column), index(rows_ - 1, column));
        }
    }
}

// Fills the cache from a const method, hence the mutable members. The reference returned holds
// until the cache is next changed, as with quantitiesOf().
const SegmentListModel::Judgement& SegmentListModel::judgement(int row) const {
    if (judgements_.size() != static_cast<std::size_t>(rows_)) {
        judgements_.resize(static_cast<std::size_t>(rows_));
    }
    std::optional<Judgement>& cached = judgements_[static_cast<std::size_t>(row)];
    if (!cached) {
        // Set before the assessment, so that a row with neither a factor nor a warning still
        // counts as judged and is not assessed again at each repaint.
        cached = Judgement{};
        const Segment& stored = table_.Row(row);
        std::vector<std::string> warnings;
        if (const std::optional<LiningAssessment> chosen = AssessStoredRow(stored, settings_)) {
            cached->safetyFactor = chosen->safetyFactor;
            if (std::optional<std::string> warning = DesignersWarning(stored, *chosen, units_)) {
                warnings.push_back(std::move(*warning));
            }
        }
        // The channel texts are checked even when the row has no assessment, so a row without a
        // safety factor can still carry a warning. A designer's warning, if there is one, comes
        // first in the tool tip.
        for (InputCheck& check : CheckChannelTexts(StoredFields(stored))) {
            warnings.push_back(std::move(check.text));
        }
        // The icon depends on whether warning is set, not on its text, so it stays unset when
        // there is nothing to say.
        if (!warnings.empty()) {
            cached->warning = QString::fromStdString(JoinedLines(warnings));
        }
    }
    return *cached;
}

void SegmentListModel::tableReplaced() {
    beginResetModel();
    rows_ = table_.SegmentCount();
    judgements_.clear();
    quantities_.clear();
    // Keeps the mark within the new table: 7 becomes 4 with five segments, and -1, which matches
    // no row, with none.
    onScreen_ = std::min(onScreen_, rows_ - 1);
    endResetModel();
}

// The figures computed for the other rows stay, moved with their rows.
void SegmentListModel::rowsInserted(int first, int last) {
    // Qt requires the begin and end calls around the change of the count. The caches are shifted
    // and rows_ is set in between, since views read rows again from endInsertRows() on and must
    // find results that belong to them.
    beginInsertRows({}, first, last);
    OpenRows(judgements_, first, last);
    OpenRows(quantities_, first, last);
    rows_ = table_.SegmentCount();
    endInsertRows();
}

void SegmentListModel::rowsRemoved(int first, int last) {
    beginRemoveRows({}, first, last);
    // Closing the gap keeps later results with their segments: after row 2 is removed, what was
    // computed for row 3 is entry 2.
    CloseRows(judgements_, first, last);
    CloseRows(quantities_, first, last);
    rows_ = table_.SegmentCount();
    endRemoveRows();
}

// The spare row after the last segment is not in the list.
void SegmentListModel::rowChanged(int index) {
    if (index >= rows_) {
        return;
    }
    // A cache that was cleared or not yet used may not reach this row; then there is nothing to
    // reset.
    if (static_cast<std::size_t>(index) < judgements_.size()) {
        judgements_[static_cast<std::size_t>(index)].reset();
    }
    if (static_cast<std::size_t>(index) < quantities_.size()) {
        quantities_[static_cast<std::size_t>(index)].reset();
    }
    // The whole row is announced, because one stored value can alter the safety factor, the
    // intensity and the quantities as well as its own cell.
    emit dataChanged(this->index(index, 0), this->index(index, columnCount() - 1));
}

void SegmentListModel::markRowOnScreen(int index) {
    if (index == onScreen_) {
        return;
    }
    const int before = onScreen_;
    // Changed before the signals, since FontRole compares with onScreen_ when the views ask again.
    // The row left loses its bold type and the new one gains it.
    onScreen_ = index;
    for (const int row : {before, index}) {
        // Either number may lie outside the list, as -1 after a table without segments or as a row
        // past the last segment; such a row has no cells to announce.
        if (row >= 0 && row < rows_) {
            emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1),
                             {Qt::FontRole});
        }
    }
}

// Needs no model, so widths can be set before there are rows. The column is not checked and must
// be one of kColumns.
QString SegmentListModel::typicalText(int column) {
    return QString::fromUtf8(kColumns[static_cast<std::size_t>(column)].typical);
}

}  // namespace tessary::ui
