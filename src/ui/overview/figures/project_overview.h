#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/lining_comparison.h"
#include "model/project.h"
#include "model/segment.h"
#include "model/segment_table.h"
#include "quantities/quantity_assumptions.h"
#include "quantities/segment_quantities.h"
#include "quantities/station_checks.h"
#include "ui/overview/figures/road_plan.h"

namespace tessary::ui {

// The texts of a row that the overview shows, as the project stores them;
// the stations with what they read as.
struct RowTexts {
    Cell start;
    Cell end;
    std::string side;
    std::string type;

    friend bool operator==(const RowTexts&, const RowTexts&) = default;
};

// Everything the Project Overview shows of a project, computed at once and
// kept whole: it does not change when the project does, so that a picture
// or an export made from it stays consistent.
struct ProjectOverview {
    Project header;
    QuantityAssumptions assumptions;
    ComparisonSettings comparison;  // what the linings were judged under
    std::vector<RowTexts> rows;     // one per counted row
    ProjectQuantities quantities;
    // The length of the segments with quantities, by side in SideGroup order.
    std::array<double, kSideGroupCount> lengthBySide{};
    std::vector<StationFinding> findings;
    std::vector<SegmentJudgement> judgements;  // one per counted row
    RoadPlan plan;

    [[nodiscard]] int rowCount() const { return static_cast<int>(rows.size()); }
};

// The safety factor of the lining a row stores, from its texts, and
// whether it holds, under the window's comparison settings.
[[nodiscard]] SegmentJudgement JudgeStoredRow(const Segment& row,
                                              const ComparisonSettings& settings);

// The judgements of a table's rows, kept from one overview to the next: a
// row whose flow and Type read as before is not computed again, so that a
// change to one row of a large project costs one row's flow. Other
// settings judge every row anew.
class JudgementCache {
  public:
    [[nodiscard]] std::vector<SegmentJudgement> Judge(const SegmentTable& table,
                                                      const ComparisonSettings& settings);

  private:
    static constexpr std::size_t kTexts = 7;  // Q, S, b, z1, z2, EI and Type
    struct Entry {
        std::array<std::string, kTexts> texts;
        SegmentJudgement judgement;
    };
    std::vector<Entry> entries_;
    ComparisonSettings settings_;
};

[[nodiscard]] ProjectOverview BuildProjectOverview(const Project& header, const SegmentTable& table,
                                                   const QuantityAssumptions& assumptions,
                                                   const ComparisonSettings& comparison);
[[nodiscard]] ProjectOverview BuildProjectOverview(const Project& header, const SegmentTable& table,
                                                   const QuantityAssumptions& assumptions,
                                                   const ComparisonSettings& comparison,
                                                   JudgementCache& judgements);

}  // namespace tessary::ui
