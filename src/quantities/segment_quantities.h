#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lining_comparison.h"
#include "model/segment.h"
#include "model/segment_table.h"
#include "model/units.h"
#include "quantities/quantity_assumptions.h"
#include "quantities/side_groups.h"

namespace tessary {

// What one segment's lining takes, in feet and in the units it is paid in.
struct LiningQuantities {
    Lining lining =
        Lining::Grass;      // the lining paid for: a designer's text that is no code is concrete
    Length length;          // L: between the two stations
    Length linedHeight;     // h: the depth of protection
    Length linedPerimeter;  // P: the bottom and both slopes up to h
    PaidArea areaSy;        // A = P L / 9
    // Each pay item the lining has; none where it does not apply.
    std::array<std::optional<double>, kPayItemCount> payItems{};

    [[nodiscard]] const std::optional<double>& Of(PayItem item) const {
        return payItems[IndexOf(item)];
    }

    friend bool operator==(const LiningQuantities&, const LiningQuantities&) = default;
};

// What a quantity that a double cannot hold shows in its place, in a
// segment's note and in the totals alike.
inline constexpr std::string_view kTooLargeToCompute = "too large to compute";

// A segment's quantities, or why it has none.
struct SegmentQuantities {
    std::optional<LiningQuantities> quantities;
    std::string whyNone;  // the reasons, "; " between them

    friend bool operator==(const SegmentQuantities&, const SegmentQuantities&) = default;
};

// The cells a segment's quantities come from, as a stored row keeps them.
struct QuantitySource {
    const Cell& Type;
    const Cell& ilsl;
    const Cell& iusl;
    const Cell& b;
    const Cell& z1;
    const Cell& z2;
    const Cell& Dp;

    [[nodiscard]] static QuantitySource Of(const Segment& row) {
        return {row.Type, row.ilsl, row.iusl, row.b, row.z1, row.z2, row.Dp};
    }
};

// From the texts the row stores, as a saved project holds them, and what
// they read as.
[[nodiscard]] SegmentQuantities QuantitiesOf(const QuantitySource& row,
                                             const QuantityAssumptions& assumptions,
                                             LiningCatalogue catalogue = Linings());
[[nodiscard]] inline SegmentQuantities QuantitiesOf(const Segment& row,
                                                    const QuantityAssumptions& assumptions,
                                                    LiningCatalogue catalogue = Linings()) {
    return QuantitiesOf(QuantitySource::Of(row), assumptions, catalogue);
}

// Each pay item summed by side and over the project. A segment without
// quantities adds nothing, and is counted on its side, so that it never
// drops out of the totals unseen. A sum may be too large for a double: it
// is then not finite.
class QuantityTotals {
  public:
    void Add(const Segment& row, const SegmentQuantities& segment);

    [[nodiscard]] double Of(PayItem item, SideGroup side) const {
        return sums_[IndexOf(item)][IndexOf(side)];
    }
    // LT + RT + MED + other, in that order, so that the line adds up as read.
    [[nodiscard]] double Total(PayItem item) const;
    // A sum of the item's, on a side or in all, that is not finite.
    [[nodiscard]] bool TooLarge(PayItem item) const;

    [[nodiscard]] int WithoutQuantities(SideGroup side) const {
        return withoutQuantities_[IndexOf(side)];
    }
    [[nodiscard]] int WithoutQuantitiesTotal() const;

    friend bool operator==(const QuantityTotals&, const QuantityTotals&) = default;

  private:
    std::array<std::array<double, kSideGroupCount>, kPayItemCount> sums_{};
    std::array<int, kSideGroupCount> withoutQuantities_{};
};

// Every counted row's quantities, in row order, and their totals.
struct ProjectQuantities {
    std::vector<SegmentQuantities> segments;
    QuantityTotals totals;
};

// What the totals leave out, for whoever reads only them: "2 segments have
// no quantities (segments 7, 12); see the per-segment table", with the pay
// items whose totals are too large to compute. None when they leave out
// nothing.
[[nodiscard]] std::optional<std::string> TotalsShortfall(const ProjectQuantities& quantities);

[[nodiscard]] ProjectQuantities ComputeQuantities(const SegmentTable& table,
                                                  const QuantityAssumptions& assumptions);

}  // namespace tessary
