#include "ui/overview/figures/project_overview.h"

#include <cmath>

#include "engine/lining_comparison.h"
#include "engine/stored_type.h"

namespace tessary::ui {

SegmentJudgement JudgeStoredRow(const Segment& row, const ComparisonSettings& settings) {
    const std::optional<Lining> lining = DecodeStoredType(row.Type.text()).JudgedLining();
    if (!lining) {
        return {};
    }
    const std::optional<LiningAssessment> assessment = AssessStoredRow(row, settings);
    const std::optional<double> factor = assessment ? assessment->safetyFactor : std::nullopt;
    if (factor && std::isfinite(*factor)) {
        return {factor, *factor >= 1};
    }
    // Concrete has no factor: it always holds.
    return {std::nullopt, *lining == Lining::Concrete ? std::optional<bool>(true) : std::nullopt};
}

std::vector<SegmentJudgement> JudgementCache::Judge(const SegmentTable& table,
                                                    const ComparisonSettings& settings) {
    if (settings != settings_) {
        entries_.clear();
        settings_ = settings;
    }
    const std::size_t count = static_cast<std::size_t>(table.segmentCount());
    entries_.resize(count);
    std::vector<SegmentJudgement> judgements;
    judgements.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Segment& row = table.Row(static_cast<int>(i));
        Entry& entry = entries_[i];
        const std::array<const Cell*, kTexts> cells = {&row.q,  &row.s,  &row.b,   &row.z1,
                                                       &row.z2, &row.ei, &row.Type};
        bool same = true;
        for (std::size_t t = 0; t < kTexts && same; ++t) {
            same = entry.texts[t] == cells[t]->text();
        }
        if (!same) {
            for (std::size_t t = 0; t < kTexts; ++t) {
                entry.texts[t] = cells[t]->text();
            }
            entry.judgement = JudgeStoredRow(row, settings);
        }
        judgements.push_back(entry.judgement);
    }
    return judgements;
}

ProjectOverview BuildProjectOverview(const Project& header, const SegmentTable& table,
                                     const QuantityAssumptions& assumptions,
                                     const ComparisonSettings& comparison) {
    JudgementCache judgements;
    return BuildProjectOverview(header, table, assumptions, comparison, judgements);
}

ProjectOverview BuildProjectOverview(const Project& header, const SegmentTable& table,
                                     const QuantityAssumptions& assumptions,
                                     const ComparisonSettings& comparison,
                                     JudgementCache& judgements) {
    ProjectOverview overview;
    overview.header = header;
    overview.assumptions = assumptions;
    overview.comparison = comparison;
    const std::size_t count = static_cast<std::size_t>(table.segmentCount());
    overview.rows.reserve(count);
    for (int i = 0; i < table.segmentCount(); ++i) {
        const Segment& row = table.Row(i);
        overview.rows.push_back({row.ilsl, row.iusl, row.side.text(), row.Type.text()});
    }
    overview.judgements = judgements.Judge(table, comparison);
    overview.quantities = ComputeQuantities(table, assumptions);
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::optional<LiningQuantities>& q = overview.quantities.segments[i].quantities) {
            overview.lengthBySide[IndexOf(SideGroupOf(overview.rows[i].side))] += q->length.value();
        }
    }
    overview.findings = CheckStations(header, table);
    overview.plan = PlanRoad(header, table, overview.judgements, overview.findings);
    return overview;
}

}  // namespace tessary::ui
