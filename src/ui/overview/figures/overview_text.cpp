/*
 * Turns the figures of a ProjectOverview into text for reading: the tool tip of a segment, the
 * totals and per-segment tables, the assumptions and the lists of notes. Quantities pass through
 * ReadableIn, which converts to the units shown before it rounds, so the stored figures are never
 * altered. Rows are counted from 0 in the overview and from 1 in the texts. The note lists share
 * ownership of the overview and make each text on request.
 */
#include "ui/overview/figures/overview_text.h"

#include <cmath>

#include "engine/stored_type.h"
#include "model/number_text.h"
#include "model/station.h"

namespace tessary::ui {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

// Text that does not read as a station is shown in quotes as it stands, so the designer can see
// what is in the cell.
std::string StationOf(const Cell& station, UnitSystem units) {
    const std::optional<double> feet = station.StationFeet();
    return feet ? StationIn(*feet, units) : Quoted(station.Text());
}

// A quantity in the units shown, rounded for reading.
std::string ReadableIn(double value, int decimals, const units::Unit& unit, UnitSystem units) {
    // The value is converted first and rounded once; the number of decimals is also chosen for the
    // unit shown.
    return ReadableNumber(ValueIn(value, unit, units), DecimalsIn(decimals, unit, units));
}

// The bar's kind is decided first: the two kinds without a computed lining return at once, and
// only the others go on to the designer's wording and the mark of a failure.
std::string LiningLine(const RoadSegment& segment, const RowTexts& texts) {
    const StoredType type = DecodeStoredType(texts.type);
    std::string line;
    switch (segment.kind) {
        case BarKind::GrassAssumed:
            return "*Grass: grass was assumed, no depth was computed";
        case BarKind::NoLining:
            return texts.type.empty() ? "Not calculated"
                                      : "Type " + Quoted(texts.type) + " names no lining";
        default:
            break;
    }
    // A designer's own text replaces the lining's name. When it names no known lining, the line
    // also tells that concrete was used for the design.
    if (type.IsDesigners()) {
        line = std::string(type.designerText);
        line += ", the designer's choice";
        if (!type.lining) {
            line += ", designed as CONC";
        }
    } else {
        // KindName reads the lining of the kind, which is there because the kinds without one have
        // returned above.
        line = KindName(segment.kind);
    }
    if (segment.Fails()) {
        line += ": does not hold";
    }
    return line;
}

// A computed factor comes first, whatever the lining. Only without one does concrete, which needs
// none, differ from a lining whose factor is missing.
std::string SafetyLine(const RoadSegment& segment) {
    if (const std::optional<double>& factor = segment.judgement.safetyFactor) {
        std::string line = "Safety factor " + FormatFixed(*factor, 2);
        // The unrounded factor is compared, and exactly 1 is not flagged, in step with
        // JudgeStoredRow, where 1 holds.
        if (*factor < 1) {
            line += ", below 1.0";
        }
        return line;
    }
    if (segment.kind == BarKind::Concrete) {
        return "Concrete: no safety factor, it always holds";
    }
    return "Safety factor: none could be computed";
}

// Only the US ton is reworded for running text; other units keep the table's symbol.
std::string UnitForReading(const PayItemEntry& entry, UnitSystem units) {
    if (units == UnitSystem::Si) {
        return std::string(entry.measure->siSymbol);
    }
    return entry.unit == "TON" ? "tons" : std::string(entry.unit);
}

// Gives the reason alone when the row has no quantities. Otherwise the first line has length,
// perimeter and area, and a second line has the pay items that carry a value; it is left out when
// there are none.
std::string QuantityLines(const SegmentQuantities& segment, UnitSystem units) {
    if (!segment.quantities) {
        return "No quantities: " + segment.whyNone;
    }
    const LiningQuantities& q = *segment.quantities;
    // Holds the symbol of the unit shown, so in SI it is the metric one.
    const std::string feet(SymbolIn(Length::kUnit, units));
    std::string text =
        "L " + ReadableIn(q.length.value(), kFeetDecimals, Length::kUnit, units) + ' ' + feet +
        ", P " + ReadableIn(q.linedPerimeter.value(), kFeetDecimals, Length::kUnit, units) + ' ' +
        feet + ", A " + ReadableIn(q.areaSy.value(), kPayDecimals, PaidArea::kUnit, units) + ' ' +
        (units == UnitSystem::Si ? std::string(PaidArea::kUnit.siSymbol) : std::string("SY"));
    std::string items;
    for (const PayItemEntry& entry : kPayItems) {
        if (const std::optional<double>& value = q.Of(entry.item)) {
            items += items.empty() ? "" : "; ";
            // Riprap can appear twice under the same title, by volume and by weight; the unit
            // after the number tells them apart.
            items += PayItemTitle(entry.item);
            items += ' ' + ReadableIn(*value, kPayDecimals, *entry.measure, units) + ' ' +
                     UnitForReading(entry, units);
        }
    }
    if (!items.empty()) {
        text += '\n' + items;
    }
    return text;
}

// An absent value gives an empty cell, not a zero. Within this namespace the function hides the
// model's type of the same name, which is why SegmentLineOf writes tessary::Cell.
std::string Cell(const std::optional<double>& value, int decimals, const units::Unit& unit,
                 UnitSystem units) {
    return value ? ReadableIn(*value, decimals, unit, units) : std::string();
}

// Rounded, without the zeros that say nothing: "1.5", "0.8595", "4".
std::string Trimmed(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    // Zeros go before the point does: "4.0000" becomes "4." and then "4", while "1.5000" stops at
    // "1.5". At least one decimal is needed, since "10" without a point would lose its own zero.
    while (text.ends_with('0')) {
        text.pop_back();
    }
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

// Rounds first and groups the rounded digits, so a carry into a new digit is grouped correctly:
// 999.96 to one decimal is "1,000.0".
std::string ReadableNumber(double value, int decimals) {
    const std::string fixed = FormatFixed(value, decimals);
    const bool negative = fixed.starts_with('-');
    // The sign is copied apart from the digits and does not count as one when grouping.
    const std::size_t digitsFrom = negative ? 1 : 0;
    std::size_t point = fixed.find('.');
    if (point == std::string::npos) {
        // With no decimals there is no point; the end of the text takes its place, and the tail
        // appended below is empty.
        point = fixed.size();
    }
    std::string text = fixed.substr(0, digitsFrom);
    for (std::size_t i = digitsFrom; i < point; ++i) {
        // A comma goes where a multiple of three digits remains before the point. For "12345.6"
        // the point is at 5, so one goes before index 2: "12,345.6". The first digit is excepted,
        // or 123 would start with a comma.
        if (i > digitsFrom && (point - i) % 3 == 0) {
            text += ',';
        }
        text += fixed[i];
    }
    text += fixed.substr(point);
    return text;
}

std::string_view PayItemTitle(PayItem item) {
    switch (item) {
        case PayItem::Seeding:
            return "Seeding";
        case PayItem::GlassFiberMat:
            return "Glass fiber mat";
        case PayItem::SoilReinforcingMat:
            return "Soil reinforcing mat";
        case PayItem::RiprapCy:
        case PayItem::RiprapTons:
            return "Riprap";
        case PayItem::FilterFabric:
            return "Filter fabric";
        case PayItem::ConcreteCy:
            return "Concrete ditch paving";
    }
    return "";
}

// Each line has one cell for each side group and the total in the last cell, at index
// kSideGroupCount. Pay items follow the order of kPayItems, and the ditch length is added last.
std::vector<TotalsLine> TotalsLines(const ProjectOverview& overview, UnitSystem units) {
    const QuantityTotals& totals = overview.quantities.totals;
    const auto cell = [units](double sum, int decimals, const units::Unit& unit) {
        // This test comes before any formatting, so an infinite sum or one that is not a number
        // gets words instead of digits.
        if (!std::isfinite(sum)) {
            return std::string(kTooLargeToCompute);
        }
        // Only an exact zero is left empty. In US units a sum of 0.04 still shows as "0.0", which
        // tells that something was counted.
        return sum == 0 ? std::string() : ReadableIn(sum, decimals, unit, units);
    };
    std::vector<TotalsLine> lines;
    for (const PayItemEntry& entry : kPayItems) {
        TotalsLine line{std::string(PayItemTitle(entry.item)),
                        std::string(units == UnitSystem::Si ? entry.measure->siSymbol : entry.unit),
                        {}};
        // The cast relies on the side groups being numbered from 0 in the order of the columns.
        for (std::size_t side = 0; side < kSideGroupCount; ++side) {
            line.cells[side] = cell(totals.Of(entry.item, static_cast<SideGroup>(side)),
                                    kPayDecimals, *entry.measure);
        }
        line.cells[kSideGroupCount] = cell(totals.Total(entry.item), kPayDecimals, *entry.measure);
        lines.push_back(std::move(line));
    }
    TotalsLine length{"Ditch length", std::string(SymbolIn(Length::kUnit, units)), {}};
    double total = 0;
    for (std::size_t side = 0; side < kSideGroupCount; ++side) {
        length.cells[side] = cell(overview.lengthBySide[side], kFeetDecimals, Length::kUnit);
        // The overview keeps lengths by side only, so the total is summed here. If one side is
        // infinite, the total is too, and both cells say so.
        total += overview.lengthBySide[side];
    }
    length.cells[kSideGroupCount] = cell(total, kFeetDecimals, Length::kUnit);
    lines.push_back(std::move(length));
    return lines;
}

// Walks kAssumptionValues, reading each value through its member pointer, so a value added to that
// table gets its line here without further code.
std::vector<std::string> AssumptionLines(const QuantityAssumptions& assumptions) {
    constexpr int kFeetPlaces = 4;
    constexpr int kInchPlaces = 2;
    std::vector<std::string> lines;
    for (const AssumptionValueEntry& entry : kAssumptionValues) {
        const double value = assumptions.*entry.member;
        std::string line(entry.name);
        line += ' ' + Trimmed(value, kFeetPlaces) + ' ' + std::string(entry.unit);
        if (entry.unit == "ft") {
            // Inches come from the unrounded feet: 0.8595 * 12 is 10.314, shown as "10.31 in".
            line += " (" + Trimmed(value * 12, kInchPlaces) + " in)";
        }
        lines.push_back(std::move(line));
    }
    // The fabric is a yes or no without a unit, so it has its own line, present in both cases.
    lines.push_back(assumptions.filterFabric ? "filter fabric under riprap"
                                             : "no filter fabric under riprap");
    return lines;
}

// The two kinds without a lining must be answered before LiningOf is dereferenced. A new kind that
// has no lining needs its own case here.
std::string_view KindName(BarKind kind) {
    switch (kind) {
        case BarKind::GrassAssumed:
            return "*Grass (assumed)";
        case BarKind::NoLining:
            return "No lining";
        default:
            break;
    }
    return DescriptorOf(*LiningOf(kind)).storedType;
}

// The overview must not be null, as its findings are counted at once. Both functions hold the
// shared pointer, so the list stays usable after the caller lets go of the overview.
SegmentNoteList StationCheckNotes(const std::shared_ptr<const ProjectOverview>& overview,
                                  UnitSystem units) {
    const std::size_t size = overview->findings.size();
    return {size, [overview](std::size_t note) { return overview->findings.at(note).segment + 1; },
            [overview, units](std::size_t note) {
                return DescribeFinding(overview->findings.at(note), units);
            }};
}

// The rows are found up front because the size must be known; the reasons are fetched on request.
// If rows 0 and 4 lack quantities, notes 0 and 1 belong to segments 1 and 5.
SegmentNoteList WithoutQuantitiesNotes(const std::shared_ptr<const ProjectOverview>& overview) {
    // Shared, so that copies of the two functions use one vector.
    auto rows = std::make_shared<std::vector<std::size_t>>();
    const std::vector<SegmentQuantities>& segments = overview->quantities.segments;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!segments[i].quantities) {
            rows->push_back(i);
        }
    }
    return {rows->size(), [rows](std::size_t note) { return static_cast<int>(rows->at(note)) + 1; },
            [overview, rows](std::size_t note) {
                return overview->quantities.segments.at(rows->at(note)).whyNone;
            }};
}

// The segment must come from this overview's plan, because its row is used to look up both the
// texts and the quantities; a row past the end throws.
std::string DescribeRoadSegment(const ProjectOverview& overview, const RoadSegment& segment,
                                UnitSystem units) {
    const std::size_t row = static_cast<std::size_t>(segment.row);
    const RowTexts& texts = overview.rows.at(row);
    std::string text = "Segment " + std::to_string(segment.row + 1) + ", " +
                       (texts.side.empty() ? std::string("no side") : texts.side) + '\n';
    text += "Sta. " + StationOf(texts.start, units) + " to " + StationOf(texts.end, units) + '\n';
    text += LiningLine(segment, texts);
    // For these two kinds the lining line already says that nothing was computed, so a safety
    // factor line would add nothing.
    if (segment.kind != BarKind::GrassAssumed && segment.kind != BarKind::NoLining) {
        text += '\n' + SafetyLine(segment);
    }
    text += '\n' + QuantityLines(overview.quantities.segments.at(row), units);
    return text;
}

// Takes a row counted from 0 and throws when there is no such row. Cells that are not set stay
// empty.
SegmentLine SegmentLineOf(const ProjectOverview& overview, int row, UnitSystem units) {
    const std::size_t at = static_cast<std::size_t>(row);
    const RowTexts& texts = overview.rows.at(at);
    const SegmentQuantities& segment = overview.quantities.segments.at(at);
    SegmentLine line;
    // The enumerator's value is the index of the cell, so the order of SegmentColumn is the order
    // of the cells.
    const auto set = [&line](SegmentColumn column, std::string text) {
        line.cells[static_cast<std::size_t>(column)] = std::move(text);
    };
    set(SegmentColumn::Segment, std::to_string(row + 1));
    // A station as typed, or in SI as km+m where it reads as one.
    const auto station = [units](const tessary::Cell& cell) {
        const std::optional<double> feet = cell.StationFeet();
        // Unlike the tool tip, the table shows unreadable text without quotes, and US stations are
        // not reformatted.
        return units == UnitSystem::Si && feet ? StationIn(*feet, units)
                                               : std::string(TrimBlanks(cell.Text()));
    };
    set(SegmentColumn::Start, station(texts.start));
    set(SegmentColumn::End, station(texts.end));
    set(SegmentColumn::Side, texts.side);
    set(SegmentColumn::Type, texts.type);
    // The lines below read the quantities, so a row without them has to end here.
    if (!segment.quantities) {
        line.note = segment.whyNone;
        return line;
    }
    const LiningQuantities& q = *segment.quantities;
    set(SegmentColumn::Length, ReadableIn(q.length.value(), kFeetDecimals, Length::kUnit, units));
    set(SegmentColumn::Perimeter,
        ReadableIn(q.linedPerimeter.value(), kFeetDecimals, Length::kUnit, units));
    set(SegmentColumn::Area, ReadableIn(q.areaSy.value(), kPayDecimals, PaidArea::kUnit, units));
    // Only these pay items have a column of their own. One that does not apply to the row's lining
    // leaves its cell empty.
    for (const auto& [column, item] :
         {std::pair{SegmentColumn::RiprapCy, PayItem::RiprapCy},
          std::pair{SegmentColumn::RiprapTons, PayItem::RiprapTons},
          std::pair{SegmentColumn::FilterFabric, PayItem::FilterFabric},
          std::pair{SegmentColumn::ConcreteCy, PayItem::ConcreteCy}}) {
        set(column, Cell(q.Of(item), kPayDecimals, *kPayItems[IndexOf(item)].measure, units));
    }
    return line;
}

}  // namespace tessary::ui
