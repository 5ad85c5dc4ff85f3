/*
 * Builds the overview of a project: the row texts, the judgement and quantities of each row, the
 * totals, the station findings and the road plan. The costly figures of a row are kept in
 * OverviewRowCache, where Tell records edits of the table and Update computes only what they or
 * new settings made stale. Edits have to be told in the order they happen, since each index refers
 * to the table as it was then. The plan is made last because it needs the judgements and findings.
 */
#include "ui/overview/figures/project_overview.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/lining_comparison.h"
#include "engine/stored_type.h"

namespace tessary::ui {

// A type that gives no lining to judge yields an empty judgement, which is neither holding nor
// failing. A factor of 1 holds, 0.98 does not.
SegmentJudgement JudgeStoredRow(const Segment& row, const ComparisonSettings& settings) {
    const std::optional<Lining> lining = DecodeStoredType(row.Type.Text()).JudgedLining();
    if (!lining) {
        return {};
    }
    const std::optional<LiningAssessment> assessment = AssessStoredRow(row, settings);
    const std::optional<double> factor = assessment ? assessment->safetyFactor : std::nullopt;
    // An infinite factor, or one that is not a number, is treated as if there were none.
    if (factor && std::isfinite(*factor)) {
        return {factor, *factor >= 1};
    }
    // Concrete has no factor: it always holds.
    return {std::nullopt, *lining == Lining::Concrete ? std::optional<bool>(true) : std::nullopt};
}

void OverviewRowCache::Tell(const TableChange& change) {
    // Indexes are kept within the entries, so the iterators formed from them stay valid.
    const auto clamped = [this](int index) {
        return static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(entries_.size())));
    };
    const std::ptrdiff_t first = clamped(change.first);
    // The change names its last row inclusively, while this end is exclusive: rows 2 to 4 give 2
    // and 5. A last before the first gives an empty range, not a reversed one.
    const std::ptrdiff_t end = std::max(first, clamped(change.last + 1));
    switch (change.kind) {
        case TableChange::Kind::Changed:
            for (std::ptrdiff_t i = first; i < end; ++i) {
                entries_[static_cast<std::size_t>(i)].current = false;
            }
            break;
        case TableChange::Kind::Inserted:
            // New entries push the later ones back together with their figures, so those rows need
            // no new computing.
            entries_.insert(entries_.begin() + first,
                            static_cast<std::size_t>(std::max(0, change.last - change.first + 1)),
                            Entry{});
            break;
        case TableChange::Kind::Removed:
            entries_.erase(entries_.begin() + first, entries_.begin() + end);
            break;
        case TableChange::Kind::Replaced:
            // Only noted here; Update then discards all entries, whatever else was told in
            // between.
            replaced_ = true;
            break;
    }
}

void OverviewRowCache::Update(const SegmentTable& table, const ComparisonSettings& settings,
                              const QuantityAssumptions& assumptions) {
    const std::size_t count = static_cast<std::size_t>(table.SegmentCount());
    // A differing count also starts afresh. An edit that keeps the count cannot be noticed this
    // way and has to be told.
    if (replaced_ || entries_.size() != count) {
        entries_.assign(count, Entry{});
        replaced_ = false;
    }
    // Both comparisons must come before the new settings are stored, or they would always find
    // them equal.
    const bool judgedAlike = settings == settings_;
    const bool measuredAlike = assumptions == assumptions_;
    settings_ = settings;
    assumptions_ = assumptions;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        const Segment& row = table.Row(static_cast<int>(i));
        // The two figures go stale separately: new assumptions leave the judgements as they are,
        // and new comparison settings leave the quantities.
        if (!entry.current || !judgedAlike) {
            entry.judgement = JudgeStoredRow(row, settings);
        }
        if (!entry.current || !measuredAlike) {
            entry.quantities = QuantitiesOf(row, assumptions);
        }
        entry.current = true;
    }
}

// Copies one figure out of the entries in row order, so index i of the result is row i.
template <typename Figure>
std::vector<Figure> OverviewRowCache::EachRows(Figure Entry::*figure) const {
    std::vector<Figure> figures;
    figures.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        figures.push_back(entry.*figure);
    }
    return figures;
}

std::vector<SegmentJudgement> OverviewRowCache::Judgements() const {
    return EachRows(&Entry::judgement);
}

std::vector<SegmentQuantities> OverviewRowCache::Quantities() const {
    return EachRows(&Entry::quantities);
}

ProjectOverview BuildProjectOverview(const Project& header, const SegmentTable& table,
                                     const QuantityAssumptions& assumptions,
                                     const ComparisonSettings& comparison) {
    // An empty cache for this one call, so each row is computed anew.
    OverviewRowCache rows;
    return BuildProjectOverview(header, table, assumptions, comparison, rows);
}

// The cache must have followed this same table; figures kept from another table of equal length
// would be taken as current.
ProjectOverview BuildProjectOverview(const Project& header, const SegmentTable& table,
                                     const QuantityAssumptions& assumptions,
                                     const ComparisonSettings& comparison, OverviewRowCache& rows) {
    ProjectOverview overview;
    overview.header = header;
    overview.assumptions = assumptions;
    overview.comparison = comparison;
    const std::size_t count = static_cast<std::size_t>(table.SegmentCount());
    overview.rows.reserve(count);
    for (int i = 0; i < table.SegmentCount(); ++i) {
        const Segment& row = table.Row(i);
        overview.rows.push_back({row.ilsl, row.iusl, row.side.Text(), row.Type.Text()});
    }
    // Has to come before the two reads below, which copy what the cache holds without checking
    // that it is current.
    rows.Update(table, comparison, assumptions);
    overview.judgements = rows.Judgements();
    overview.quantities.segments = rows.Quantities();
    for (std::size_t i = 0; i < count; ++i) {
        const SegmentQuantities& segment = overview.quantities.segments[i];
        overview.quantities.totals.Add(table.Row(static_cast<int>(i)), segment);
        // Lengths count only for rows with quantities, so the ditch length covers the same rows as
        // the pay items.
        if (segment.quantities) {
            overview.lengthBySide[IndexOf(SideGroupOf(overview.rows[i].side))] +=
                segment.quantities->length.value();
        }
    }
    overview.findings = CheckStations(header, table);
    overview.plan = PlanRoad(header, table, overview.judgements, overview.findings);
    return overview;
}

}  // namespace tessary::ui
