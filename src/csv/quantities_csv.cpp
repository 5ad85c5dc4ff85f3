/*
 * Builds the CSV text of lining quantities: a line per segment, a table of sums per pay item, and
 * the quantity cells that a results line carries. Cells go out in sequence through a
 * CsvLineWriter, which knows nothing of columns, so a header and its lines agree only while both
 * write in the same order. The pay item columns get theirs from kPayItems in both places. Figures
 * are handed over as US customary values with their unit, and the writer converts them.
 */
#include "csv/quantities_csv.h"

#include <cmath>

namespace tessary {
namespace {

// These head the first nine cells of AppendQuantitiesLine: the row number, four texts, then four
// figures. The pay item columns and the note follow them.
constexpr std::array<FigureColumn, 9> kSegmentColumns = {{
    {"segment", "segment"},
    {"start_station", "start_station"},
    {"end_station", "end_station"},
    {"side", "side"},
    {"type", "type"},
    {"length", "length_m"},
    {"lined_height", "lined_height_m"},
    {"lined_perimeter", "lined_perimeter_m"},
    {"area_sy", "area_m2"},
}};
constexpr std::string_view kNoteColumn = "note";

// The totals' header is these two, a column for each side group and kTotalColumn; the last line of
// the table has to fill the same cells.
constexpr std::array<std::string_view, 2> kTotalsLeadingColumns = {"pay_item", "unit"};
constexpr std::string_view kTotalColumn = "total";
// The last line: the segments that add nothing to the totals, by side.
constexpr std::string_view kWithoutQuantitiesItem = "without_quantities";
constexpr std::string_view kWithoutQuantitiesUnit = "segments";

// A sum as a number, or in words where a double could not hold it.
void TotalCell(CsvLineWriter& line, double sum, const units::Unit& unit) {
    // The test is on the sum before conversion, and a NaN goes the same way as an infinity.
    if (std::isfinite(sum)) {
        line.Figure(sum, unit);
    } else {
        line.Text(kTooLargeToCompute);
    }
}

std::string_view NameIn(const PayItemEntry& entry, UnitSystem units) {
    return units == UnitSystem::Si ? entry.siName : entry.name;
}

void AppendQuantitiesHeader(std::string& out, UnitSystem units) {
    CsvLineWriter line(out, units);
    for (const FigureColumn& column : kSegmentColumns) {
        line.Column(column);
    }
    for (const PayItemEntry& entry : kPayItems) {
        line.Column({entry.column, entry.siColumn});
    }
    line.Text(kNoteColumn);
    line.End();
}

void AppendQuantitiesLine(std::string& out, int index, const Segment& row,
                          const SegmentQuantities& segment, UnitSystem units) {
    CsvLineWriter line(out, units);
    // Rows are indexed from 0 and numbered from 1: index 0 is written as 1.
    line.Number(index + 1);
    for (const Cell* cell : {&row.ilsl, &row.iusl, &row.side, &row.Type}) {
        line.Text(cell->Text());
    }
    // Without quantities each figure below is passed as nullopt, which still takes up its cell, so
    // the note stays under its own column.
    const std::optional<LiningQuantities>& q = segment.quantities;
    line.Figure(q ? std::optional(q->length.value()) : std::nullopt, Length::kUnit);
    line.Figure(q ? std::optional(q->linedHeight.value()) : std::nullopt, Length::kUnit);
    line.Figure(q ? std::optional(q->linedPerimeter.value()) : std::nullopt, Length::kUnit);
    line.Figure(q ? std::optional(q->areaSy.value()) : std::nullopt, PaidArea::kUnit);
    for (const PayItemEntry& entry : kPayItems) {
        line.Figure(q ? q->Of(entry.item) : std::nullopt, *entry.measure);
    }
    line.Text(segment.whyNone);
    line.End();
}

}  // namespace

std::string QuantitiesCsv(const SegmentTable& table, const ProjectQuantities& quantities,
                          UnitSystem units) {
    std::string out;
    AppendQuantitiesHeader(out, units);
    for (int i = 0; i < table.SegmentCount(); ++i) {
        // Entry i belongs to row i, so the quantities must come from this same table; at() throws
        // std::out_of_range if there are fewer entries than counted rows.
        AppendQuantitiesLine(out, i, table.Row(i), quantities.segments.at(static_cast<size_t>(i)),
                             units);
    }
    return out;
}

std::string QuantityTotalsCsv(const QuantityTotals& totals, UnitSystem units) {
    std::string out;
    // One writer serves the whole table, since End() readies it for the next line.
    CsvLineWriter line(out, units);
    for (const std::string_view column : kTotalsLeadingColumns) {
        line.Text(column);
    }
    for (const std::string_view side : kSideGroupNames) {
        line.Text(side);
    }
    line.Text(kTotalColumn);
    line.End();
    for (const PayItemEntry& entry : kPayItems) {
        line.Text(NameIn(entry, units));
        line.Text(units == UnitSystem::Si ? entry.measure->siSymbol : entry.unit);
        // The header walks kSideGroupNames while the sums go by index, so the names must stand in
        // the order of the SideGroup values.
        for (std::size_t side = 0; side < kSideGroupCount; ++side) {
            TotalCell(line, totals.Of(entry.item, static_cast<SideGroup>(side)), *entry.measure);
        }
        TotalCell(line, totals.Total(entry.item), *entry.measure);
        line.End();
    }
    line.Text(kWithoutQuantitiesItem);
    line.Text(kWithoutQuantitiesUnit);
    for (std::size_t side = 0; side < kSideGroupCount; ++side) {
        // A count has no unit, so it goes through Number and is the same in both unit systems.
        line.Number(totals.WithoutQuantities(static_cast<SideGroup>(side)));
    }
    line.Number(totals.WithoutQuantitiesTotal());
    line.End();
    return out;
}

void AppendQuantityResultsHeader(CsvLineWriter& line) {
    for (const FigureColumn& column : kQuantityResultColumns) {
        line.Column(column);
    }
}

void AppendQuantityResultsCells(CsvLineWriter& line, const QuantitySource* stored,
                                const QuantityAssumptions& assumptions) {
    // Stays empty for a null `stored`, and all six cells are then written empty rather than left
    // out.
    std::optional<LiningQuantities> q;
    if (stored != nullptr) {
        q = QuantitiesOf(*stored, assumptions).quantities;
    }
    line.Figure(q ? std::optional(q->length.value()) : std::nullopt, Length::kUnit);
    line.Figure(q ? std::optional(q->areaSy.value()) : std::nullopt, PaidArea::kUnit);
    // These follow length and area in the order of the last four entries of
    // kQuantityResultColumns; a change to one list needs the same change to the other.
    for (const PayItem item :
         {PayItem::RiprapCy, PayItem::RiprapTons, PayItem::FilterFabric, PayItem::ConcreteCy}) {
        line.Figure(q ? q->Of(item) : std::nullopt, *kPayItems[IndexOf(item)].measure);
    }
}

}  // namespace tessary
