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

    [[nodiscard]] int RowCount() const { return static_cast<int>(rows.size()); }
};

// The safety factor of the lining a row stores, from its texts, and
// whether it holds, under the window's comparison settings.
[[nodiscard]] SegmentJudgement JudgeStoredRow(const Segment& row,
                                              const ComparisonSettings& settings);

// A change of the table's rows, as the document tells it: rows `first` to
// `last` changed, inserted or removed, or the whole table replaced.
struct TableChange {
    enum class Kind { Changed, Inserted, Removed, Replaced };
    Kind kind = Kind::Replaced;
    int first = 0;
    int last = -1;

    friend bool operator==(const TableChange&, const TableChange&) = default;
};

// What the overview keeps of each row from one overview to the next, its
// judgement and its quantities, in step with the table by the changes it is
// told: only the rows told of are judged and measured again, so that a
// change to one row of a large project costs one row. Other settings judge
// every row anew, other assumptions measure every row anew.
class OverviewRowCache {
  public:
    void Tell(const TableChange& change);
    // Every row told of, and every row when the table holds other rows than
    // the cache was told of, brought up to date.
    void Update(const SegmentTable& table, const ComparisonSettings& settings,
                const QuantityAssumptions& assumptions);

    // As last brought up to date, a row each.
    [[nodiscard]] std::vector<SegmentJudgement> Judgements() const;
    [[nodiscard]] std::vector<SegmentQuantities> Quantities() const;

  private:
    struct Entry {
        bool current = false;
        SegmentJudgement judgement;
        SegmentQuantities quantities;
    };
    template <typename Figure>
    [[nodiscard]] std::vector<Figure> EachRows(Figure Entry::*figure) const;

    std::vector<Entry> entries_;
    bool replaced_ = true;
    ComparisonSettings settings_;
    QuantityAssumptions assumptions_;
};

[[nodiscard]] ProjectOverview BuildProjectOverview(const Project& header, const SegmentTable& table,
                                                   const QuantityAssumptions& assumptions,
                                                   const ComparisonSettings& comparison);
[[nodiscard]] ProjectOverview BuildProjectOverview(const Project& header, const SegmentTable& table,
                                                   const QuantityAssumptions& assumptions,
                                                   const ComparisonSettings& comparison,
                                                   OverviewRowCache& rows);

}  // namespace tessary::ui
