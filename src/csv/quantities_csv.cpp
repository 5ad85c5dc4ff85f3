#include "csv/quantities_csv.h"

#include <cmath>

namespace tessary {
namespace {

constexpr std::array<std::string_view, 9> kSegmentColumns = {
    "segment", "start_station", "end_station",     "side",   "type",
    "length",  "lined_height",  "lined_perimeter", "area_sy"};
constexpr std::string_view kNoteColumn = "note";

constexpr std::array<std::string_view, 2> kTotalsLeadingColumns = {"pay_item", "unit"};
constexpr std::string_view kTotalColumn = "total";
// The last line: the segments that add nothing to the totals, by side.
constexpr std::string_view kWithoutQuantitiesItem = "without_quantities";
constexpr std::string_view kWithoutQuantitiesUnit = "segments";

// A sum as a number, or in words where a double could not hold it.
void TotalCell(CsvLineWriter& line, double sum) {
    if (std::isfinite(sum)) {
        line.Number(sum);
    } else {
        line.Text(kTooLargeToCompute);
    }
}

void AppendQuantitiesHeader(std::string& out) {
    CsvLineWriter line(out);
    for (const std::string_view column : kSegmentColumns) {
        line.Text(column);
    }
    for (const PayItemEntry& entry : kPayItems) {
        line.Text(entry.column);
    }
    line.Text(kNoteColumn);
    line.End();
}

void AppendQuantitiesLine(std::string& out, int index, const Segment& row,
                          const SegmentQuantities& segment) {
    CsvLineWriter line(out);
    line.Number(index + 1);
    for (const Cell* cell : {&row.ilsl, &row.iusl, &row.side, &row.Type}) {
        line.Text(cell->Text());
    }
    const std::optional<LiningQuantities>& q = segment.quantities;
    line.Number(q ? std::optional(q->length.value()) : std::nullopt);
    line.Number(q ? std::optional(q->linedHeight.value()) : std::nullopt);
    line.Number(q ? std::optional(q->linedPerimeter.value()) : std::nullopt);
    line.Number(q ? std::optional(q->areaSy.value()) : std::nullopt);
    for (const PayItemEntry& entry : kPayItems) {
        line.Number(q ? q->Of(entry.item) : std::nullopt);
    }
    line.Text(segment.whyNone);
    line.End();
}

}  // namespace

std::string QuantitiesCsv(const SegmentTable& table, const ProjectQuantities& quantities) {
    std::string out;
    AppendQuantitiesHeader(out);
    for (int i = 0; i < table.SegmentCount(); ++i) {
        AppendQuantitiesLine(out, i, table.Row(i), quantities.segments.at(static_cast<size_t>(i)));
    }
    return out;
}

std::string QuantityTotalsCsv(const QuantityTotals& totals) {
    std::string out;
    CsvLineWriter line(out);
    for (const std::string_view column : kTotalsLeadingColumns) {
        line.Text(column);
    }
    for (const std::string_view side : kSideGroupNames) {
        line.Text(side);
    }
    line.Text(kTotalColumn);
    line.End();
    for (const PayItemEntry& entry : kPayItems) {
        line.Text(entry.name);
        line.Text(entry.unit);
        for (std::size_t side = 0; side < kSideGroupCount; ++side) {
            TotalCell(line, totals.Of(entry.item, static_cast<SideGroup>(side)));
        }
        TotalCell(line, totals.Total(entry.item));
        line.End();
    }
    line.Text(kWithoutQuantitiesItem);
    line.Text(kWithoutQuantitiesUnit);
    for (std::size_t side = 0; side < kSideGroupCount; ++side) {
        line.Number(totals.WithoutQuantities(static_cast<SideGroup>(side)));
    }
    line.Number(totals.WithoutQuantitiesTotal());
    line.End();
    return out;
}

void AppendQuantityResultsHeader(CsvLineWriter& line) {
    for (const std::string_view column : kQuantityResultColumns) {
        line.Text(column);
    }
}

void AppendQuantityResultsCells(CsvLineWriter& line, const QuantitySource* stored,
                                const QuantityAssumptions& assumptions) {
    std::optional<LiningQuantities> q;
    if (stored != nullptr) {
        q = QuantitiesOf(*stored, assumptions).quantities;
    }
    line.Number(q ? std::optional(q->length.value()) : std::nullopt);
    line.Number(q ? std::optional(q->areaSy.value()) : std::nullopt);
    for (const PayItem item :
         {PayItem::RiprapCy, PayItem::RiprapTons, PayItem::FilterFabric, PayItem::ConcreteCy}) {
        line.Number(q ? q->Of(item) : std::nullopt);
    }
}

}  // namespace tessary
