/*
 * Works out what each segment's lining is paid by, from its stored cells, and adds the results up
 * by pay item and side of the road. QuantitiesOf first gathers every reason a row cannot be
 * computed, and computes only when there is none; a row therefore yields either quantities or a
 * text of reasons. ComputeQuantities runs it over the counted rows in table order and feeds each
 * result to QuantityTotals. TotalsShortfall then tells in words which segments the totals lack and
 * which totals overflowed.
 */
#include "quantities/segment_quantities.h"

#include <cmath>
#include <string_view>

#include "engine/stored_type.h"

namespace tessary {
namespace {

constexpr double kSquareFeetPerSquareYard = 9;
constexpr double kCubicFeetPerCubicYard = 27;

// Collects the reasons a segment has no quantities.
class Reasons {
  public:
    void Add(std::string_view reason) {
        if (!text_.empty()) {
            text_ += "; ";
        }
        text_ += reason;
    }
    // Quotes the cell's text between the two phrases, as in: bottom width "abc" is not a number.
    void Add(std::string_view what, std::string_view text, std::string_view isNot) {
        std::string reason(what);
        reason += " \"";
        reason += text;
        reason += "\" ";
        reason += isNot;
        Add(reason);
    }
    [[nodiscard]] bool Any() const { return !text_.empty(); }
    // Moves the text out, so this is the last call on the object before a return.
    [[nodiscard]] std::string Take() { return std::move(text_); }

  private:
    std::string text_;
};

// A bad cell is recorded and reading goes on, so that one pass over the row names all its bad
// cells.
std::optional<double> StationOf(const Cell& cell, std::string_view what, Reasons& reasons) {
    const std::optional<double> feet = cell.StationFeet();
    if (!feet) {
        reasons.Add(what, cell.Text(), "is not a station");
    }
    return feet;
}

// A dimension of the section: a number, and not negative.
std::optional<double> DimensionOf(const Cell& cell, std::string_view what, Reasons& reasons) {
    const std::optional<double> value = cell.Number();
    if (!value || !std::isfinite(*value)) {
        reasons.Add(what, cell.Text(), "is not a number");
        return std::nullopt;
    }
    // Zero passes: a bottom width of 0 is a V-shaped ditch.
    if (*value < 0) {
        reasons.Add(what, cell.Text(), "is negative");
        return std::nullopt;
    }
    return value;
}

// The lining that the row's Type pays for, or the reason there is none.
std::optional<Lining> PaidLining(const QuantitySource& row, LiningCatalogue catalogue,
                                 Reasons& reasons) {
    const StoredType type = DecodeStoredType(row.Type.Text(), catalogue);
    // Checked before DesignedWith so that assumed grass gets its own reason instead of being paid
    // for or reported as an unknown type.
    if (type.source == TypeSource::GrassAssumed) {
        reasons.Add("*Grass: grass was assumed, no depth was computed");
        return std::nullopt;
    }
    const std::optional<Lining> lining = type.DesignedWith();
    if (!lining) {
        // QuantitiesOf makes the same test on an empty Type to stop early, so the two must stay in
        // step.
        if (row.Type.empty()) {
            reasons.Add("not calculated");
        } else {
            reasons.Add("type", row.Type.Text(), "names no lining");
        }
    }
    return lining;
}

// Reads the lining, length, perimeter and area from q, so the caller fills those first. Items not
// put here stay unset, which the totals skip, rather than being 0.
void PutPayItems(LiningQuantities& q, const LiningDescriptor& lining,
                 const QuantityAssumptions& assumptions) {
    const auto put = [&q](PayItem item, double value) { q.payItems[IndexOf(item)] = value; };
    switch (lining.paidBy) {
        case PaidBy::LinedArea:
            put(lining.payItem, q.areaSy.value());
            break;
        case PaidBy::RiprapVolume: {
            const std::optional<double> thickness = RiprapThicknessFt(assumptions, q.lining);
            if (!thickness) {
                break;  // a gradation the assumptions give no thickness
            }
            // A 20 ft perimeter, 0.8595 ft thick over 300 ft, is 5157 cubic feet or 191 CY; at 1.5
            // tons per CY that is 286.5 tons.
            const double volume =
                q.linedPerimeter.value() * *thickness * q.length.value() / kCubicFeetPerCubicYard;
            put(PayItem::RiprapCy, volume);
            put(PayItem::RiprapTons, volume * assumptions.riprapTonsPerCy);
            if (assumptions.filterFabric) {
                put(PayItem::FilterFabric, q.areaSy.value());
            }
            break;
        }
        case PaidBy::ConcreteVolume:
            put(PayItem::ConcreteCy, q.linedPerimeter.value() * assumptions.concreteThicknessFt *
                                         q.length.value() / kCubicFeetPerCubicYard);
            break;
    }
}

// Finite inputs can still overflow, since a slope of 1e200 squares to infinity. Unset pay items do
// not count against the row.
bool AllFinite(const LiningQuantities& q) {
    for (const std::optional<double>& value : q.payItems) {
        if (value && !std::isfinite(*value)) {
            return false;
        }
    }
    return std::isfinite(q.linedPerimeter.value()) && std::isfinite(q.areaSy.value());
}

}  // namespace

SegmentQuantities QuantitiesOf(const QuantitySource& row, const QuantityAssumptions& assumptions,
                               LiningCatalogue catalogue) {
    Reasons reasons;
    const std::optional<Lining> lining = PaidLining(row, catalogue, reasons);
    // A row never calculated reports just that, without complaints about its other cells. A Type
    // that names no lining goes on, so its reason is listed along with those of the cells.
    if (!lining && row.Type.empty()) {
        return {std::nullopt, reasons.Take()};
    }
    const std::optional<double> start = StationOf(row.ilsl, "start station", reasons);
    const std::optional<double> end = StationOf(row.iusl, "end station", reasons);
    const std::optional<double> b = DimensionOf(row.b, "bottom width", reasons);
    const std::optional<double> z1 = DimensionOf(row.z1, "left side slope", reasons);
    const std::optional<double> z2 = DimensionOf(row.z2, "right side slope", reasons);
    const std::optional<double> h = DimensionOf(row.Dp, "depth of protection", reasons);
    if (start && end && *start == *end) {
        reasons.Add("length is 0");
    }
    // Each empty optional above has added a reason, so past this test all of them can be
    // dereferenced.
    if (reasons.Any()) {
        return {std::nullopt, reasons.Take()};
    }
    LiningQuantities q;
    q.lining = *lining;
    // The absolute value lets a segment run toward lower stations and still have a positive
    // length.
    q.length = Length(std::fabs(*end - *start));
    q.linedHeight = Length(*h);
    // Each side is the hypotenuse of the depth and its horizontal run. With b 4, h 2 and both
    // slopes 0.75, a side is 2 * 1.25 = 2.5 ft and the perimeter 9 ft; over 100 ft that is 900
    // square feet, or 100 SY.
    const double perimeter = *b + *h * std::sqrt(1 + *z1 * *z1) + *h * std::sqrt(1 + *z2 * *z2);
    q.linedPerimeter = Length(perimeter);
    q.areaSy = PaidArea(perimeter * q.length.value() / kSquareFeetPerSquareYard);
    PutPayItems(q, DescriptorOf(*lining, catalogue), assumptions);
    if (!AllFinite(q)) {
        return {std::nullopt, "the quantities are " + std::string(kTooLargeToCompute)};
    }
    return {q, {}};
}

void QuantityTotals::Add(const Segment& row, const SegmentQuantities& segment) {
    const std::size_t side = IndexOf(SideGroupOf(row.side.Text()));
    // A row without quantities adds to no sum but is counted under its side, so the shortfall can
    // be told.
    if (!segment.quantities) {
        ++withoutQuantities_[side];
        return;
    }
    for (const PayItemEntry& entry : kPayItems) {
        if (const std::optional<double>& value = segment.quantities->Of(entry.item)) {
            sums_[IndexOf(entry.item)][side] += *value;
        }
    }
}

double QuantityTotals::Total(PayItem item) const {
    double total = 0;
    for (const double sum : sums_[IndexOf(item)]) {
        total += sum;
    }
    return total;
}

// Sides that are each finite can still overflow together, as two sums of 1e308 do, so the total is
// tested as well as its parts.
bool QuantityTotals::TooLarge(PayItem item) const {
    for (const double sum : sums_[IndexOf(item)]) {
        if (!std::isfinite(sum)) {
            return true;
        }
    }
    return !std::isfinite(Total(item));
}

int QuantityTotals::WithoutQuantitiesTotal() const {
    int total = 0;
    for (const int count : withoutQuantities_) {
        total += count;
    }
    return total;
}

ProjectQuantities ComputeQuantities(const SegmentTable& table,
                                    const QuantityAssumptions& assumptions) {
    ProjectQuantities project;
    project.segments.reserve(static_cast<std::size_t>(table.SegmentCount()));
    for (int i = 0; i < table.SegmentCount(); ++i) {
        const Segment& row = table.Row(i);
        // One entry is pushed per row, even without quantities, so that an entry's position is its
        // row index; SegmentNumbers relies on this.
        project.segments.push_back(QuantitiesOf(row, assumptions));
        project.totals.Add(row, project.segments.back());
    }
    return project;
}

namespace {

// "segments 7, 12, 15", the first few of them.
std::string SegmentNumbers(const std::vector<SegmentQuantities>& segments) {
    constexpr int kNamed = 10;
    std::string text;
    int named = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].quantities) {
            continue;
        }
        // Reached only when an eleventh segment turns up, so exactly ten are listed without the
        // ellipsis.
        if (named == kNamed) {
            return text + ", \u2026";
        }
        text += named == 0 ? "" : ", ";
        // Rows are numbered from 0 in the table and from 1 for the reader.
        text += std::to_string(i + 1);
        ++named;
    }
    return text;
}

std::string TooLargeTotals(const QuantityTotals& totals) {
    std::vector<std::string_view> items;
    for (const PayItemEntry& entry : kPayItems) {
        if (totals.TooLarge(entry.item)) {
            items.push_back(entry.name);
        }
    }
    if (items.empty()) {
        return {};
    }
    std::string text = "the totals of ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Joins the names as "A", "A and B" or "A, B and C".
        text += i == 0 ? "" : i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text + " are " + std::string(kTooLargeToCompute);
}

}  // namespace

std::optional<std::string> TotalsShortfall(const ProjectQuantities& quantities) {
    const int without = quantities.totals.WithoutQuantitiesTotal();
    const std::string tooLarge = TooLargeTotals(quantities.totals);
    if (without == 0 && tooLarge.empty()) {
        return std::nullopt;
    }
    std::string text;
    // Two rows lacking quantities give "2 segments have no quantities (segments 3, 7); see the
    // per-segment table"; overflowed totals, if there are some, follow after a semicolon or stand
    // alone.
    if (without > 0) {
        text = std::to_string(without) +
               (without == 1 ? " segment has no quantities (segment "
                             : " segments have no quantities (segments ") +
               SegmentNumbers(quantities.segments) + ")";
    }
    if (!tooLarge.empty()) {
        text += (text.empty() ? "" : "; ") + tooLarge;
    }
    return text + "; see the per-segment table";
}

}  // namespace tessary
