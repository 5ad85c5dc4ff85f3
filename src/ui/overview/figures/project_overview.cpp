#include "ui/overview/figures/project_overview.h"

#include <cmath>

#include "csv/chosen_lining.h"
#include "engine/stored_type.h"

namespace tessary::ui {

SegmentJudgement JudgeStoredRow(const Segment& row) {
    const std::optional<Lining> lining = DecodeStoredType(row.Type.text()).JudgedLining();
    if (!lining) {
        return {};
    }
    const std::optional<double> factor = ShearOfStoredRow(row).safetyFactor;
    if (factor && std::isfinite(*factor)) {
        return {factor, *factor >= 1};
    }
    // Concrete has no factor: it always holds.
    return {std::nullopt, *lining == Lining::Concrete ? std::optional<bool>(true) : std::nullopt};
}

ProjectOverview BuildProjectOverview(const Project& header, const SegmentTable& table,
                                     const QuantityAssumptions& assumptions) {
    ProjectOverview overview;
    overview.header = header;
    overview.assumptions = assumptions;
    const std::size_t count = static_cast<std::size_t>(table.segmentCount());
    overview.rows.reserve(count);
    overview.judgements.reserve(count);
    for (int i = 0; i < table.segmentCount(); ++i) {
        const Segment& row = table.Row(i);
        overview.rows.push_back(
            {row.ilsl.text(), row.iusl.text(), row.side.text(), row.Type.text()});
        overview.judgements.push_back(JudgeStoredRow(row));
    }
    overview.quantities = ComputeQuantities(table, assumptions);
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::optional<LiningQuantities>& q = overview.quantities.segments[i].quantities) {
            overview.lengthBySide[IndexOf(SideGroupOf(overview.rows[i].side))] += q->length;
        }
    }
    overview.findings = CheckStations(header, table);
    overview.plan = PlanRoad(header, table, overview.judgements, overview.findings);
    return overview;
}

}  // namespace tessary::ui
