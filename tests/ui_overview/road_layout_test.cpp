/*
 * Checks how a table of segments becomes the picture of a road. PlanRoad sorts the rows into lanes
 * and finds the axis; FindSegment and SegmentAt look up one segment in that plan; LayOutRoad turns
 * a view in feet, a number of pixel columns and a lane height into runs of columns. Column spans
 * are half-open, so a run {4, 7} covers columns 4, 5 and 6. StationTicks is tested apart from the
 * plan, on a view and a width alone.
 */
#include "ui/overview/figures/road_layout.h"

#include <gtest/gtest.h>

#include "overview_rows.h"

namespace tessary::ui {
namespace {

using test::OverviewTable;

// Keeps the plan's own order of segments, so an expected {1, 0} also pins the order within a lane.
std::vector<int> RowsOf(const RoadPlan& plan, Lane lane) {
    std::vector<int> rows;
    for (const RoadSegment& segment : plan.Of(lane).segments) {
        rows.push_back(segment.row);
    }
    return rows;
}

TEST(RoadPlan, PutsEachRowWithStationsInTheLaneOfItsSide) {
    const SegmentTable table = OverviewTable({
        {"12+00", "14+00", "LT", "Grass"},    // 0
        {"10+00", "12+00", "LT", "**RRTP1"},  // 1
        {"1000", "1200", "RT", "*Grass"},     // 2
        {"11+00", "10+00", "MED", "CONC"},    // 3: reversed, drawn low to high
        {"10+00", "11+00", "RT, ramp", ""},   // 4
        {"STA 10", "11+00", "LT", "Grass"},   // 5: not a station, not drawn
        {"10+50", "11+50", "ramp", "**Sod"},  // 6
    });
    const RoadPlan plan = PlanRoad({}, table, {}, {});
    // Row 1 starts at 1000 and row 0 at 1200: a lane runs by station, not by table order.
    EXPECT_EQ(RowsOf(plan, Lane::LT), (std::vector<int>{1, 0}));
    EXPECT_EQ(RowsOf(plan, Lane::MED), (std::vector<int>{3}));
    EXPECT_EQ(RowsOf(plan, Lane::RT), (std::vector<int>{2}));
    // A side with more text than the bare name, such as "RT, ramp", goes to Other, not to RT.
    EXPECT_EQ(RowsOf(plan, Lane::Other), (std::vector<int>{4, 6}));

    // Dereferences without a check, so ask it about drawn rows only; row 5 has no segment and
    // gives nullptr.
    const auto kindOf = [&](int row) { return FindSegment(plan, row)->kind; };
    EXPECT_EQ(kindOf(1), BarKind::RiprapTp1);
    EXPECT_TRUE(FindSegment(plan, 1)->designers);
    EXPECT_EQ(kindOf(2), BarKind::GrassAssumed);
    EXPECT_EQ(kindOf(4), BarKind::NoLining);
    EXPECT_EQ(kindOf(6), BarKind::Concrete);  // the check designs it as concrete
    EXPECT_EQ(FindSegment(plan, 3)->low, 1000);
    EXPECT_EQ(FindSegment(plan, 5), nullptr);
    // No limits: from the first segment's station to the last one's.
    EXPECT_EQ(plan.axis, (StationRange{1000, 1400}));
}

TEST(RoadPlan, TheAxisRunsBetweenTheLimitsWhenBothAreStations) {
    const SegmentTable table = OverviewTable({{"12+00", "14+00"}});
    // An axis that differs from 1200 to 1400, the one segment's own stations, can come only from
    // the limits.
    const auto axisOf = [&](const char* lower, const char* upper) {
        Project header;
        header.lsl = lower;
        header.usl = upper;
        return PlanRoad(header, table, {}, {}).axis;
    };
    EXPECT_EQ(axisOf("10+00", "20+00"), (StationRange{1000, 2000}));
    EXPECT_EQ(axisOf("20+00", "10+00"), (StationRange{1000, 2000}));
    // One limit that is no station discards the other as well: 20+00 is not used, and the segments
    // decide.
    EXPECT_EQ(axisOf("begin", "20+00"), (StationRange{1200, 1400}));
    EXPECT_EQ(axisOf("", ""), (StationRange{1200, 1400}));
    // Segments all at one station get a stretch around it.
    EXPECT_EQ(PlanRoad({}, OverviewTable({{"5+00", "5+00"}}), {}, {}).axis,
              (StationRange{450, 550}));
    // The only row has no readable start, so nothing is drawn and there is no axis.
    EXPECT_EQ(PlanRoad({}, OverviewTable({{"x", "5+00"}}), {}, {}).axis, std::nullopt);
}

TEST(RoadPlan, FindsTheSegmentUnderAStation) {
    // 0 and 1 meet at 11+00; 2 lies on top of 1.
    const SegmentTable table = OverviewTable({
        {"10+00", "11+00"},
        {"11+00", "15+00"},
        {"12+00", "12+01"},
        {"20+00", "21+00"},
    });
    const RoadPlan plan = PlanRoad({}, table, {}, {});
    // Rows count from 0, so -1 stands for no segment found.
    const auto at = [&](double feet, double tolerance) {
        const RoadSegment* segment = SegmentAt(plan, Lane::LT, feet, tolerance);
        return segment ? segment->row : -1;
    };
    EXPECT_EQ(at(1050, 0), 0);
    EXPECT_EQ(at(1300, 0), 1);
    // 1200.5 lies in row 1 (1100 to 1500) and in row 2 (1200 to 1201).
    EXPECT_EQ(at(1200.5, 0), 2);  // the shorter one on top
    EXPECT_EQ(at(1250, 5), 1);
    // 1700 is 200 ft past row 1 and 300 ft before row 3, far beyond a tolerance of 5.
    EXPECT_EQ(at(1700, 5), -1);
    EXPECT_EQ(at(1995, 10), 3);  // beside it, within the tolerance
    EXPECT_EQ(SegmentAt(plan, Lane::RT, 1050, 0), nullptr);
}

// The LT lane of `rows` over 0+00 to 1+00, ten columns of ten feet.
LaneColumns TenColumns(std::initializer_list<test::OverviewRow> rows, int laneHeight = 10,
                       const std::vector<SegmentJudgement>& judgements = {}) {
    // The table is a temporary that ends with this statement, so the plan used on the next line
    // must not refer back to it.
    const RoadPlan plan = PlanRoad({}, OverviewTable(rows), judgements, {});
    return LayOutRoad(plan, {0, 100}, 10, laneHeight).Of(Lane::LT);
}

// Kinds not named stay at zero, so comparing with the result also proves that no other lining has
// a share of the column. A height must fit in 16 bits, since the cast would wrap a larger one.
std::array<std::uint16_t, kBarKindCount> Heights(
    std::initializer_list<std::pair<BarKind, int>> parts) {
    std::array<std::uint16_t, kBarKindCount> heights{};
    for (const auto& [kind, height] : parts) {
        heights[IndexOf(kind)] = static_cast<std::uint16_t>(height);
    }
    return heights;
}

TEST(RoadLayout, WideSegmentsAreRunsOfColumnsOfTheirLining) {
    const LaneColumns lane = TenColumns({{"0+00", "0+40", "LT", "Grass"},
                                         {"0+40", "0+70", "LT", "**CONC"},
                                         {"0+80", "1+00", "LT", "RRTP3"}});
    // Each run gives its first column, the column after its last, the heights, whether the lining
    // is the designer's, and whether it fails. Nothing covers 70 to 80 ft, so column 7 has no run.
    const std::vector<BarRun> expected = {
        {0, 4, Heights({{BarKind::Grass, 10}}), false, false},
        {4, 7, Heights({{BarKind::Concrete, 10}}), true, false},
        {8, 10, Heights({{BarKind::RiprapTp3, 10}}), false, false},
    };
    EXPECT_EQ(lane.bars, expected);
}

TEST(RoadLayout, SegmentsNarrowerThanAColumnAreMergedByLining) {
    // Forty segments of 2.5 ft, three grass to one concrete, and a column
    // shared half and half by two wide segments.
    std::vector<test::OverviewRow> rows;
    rows.reserve(42);
    // Both ends are computed from the same multiple of 2.5, so neighbours meet without a gap. With
    // 200 ft over 20 columns, a column holds four segments.
    for (int i = 0; i < 40; ++i) {
        rows.push_back({test::OverviewRow{std::to_string(i * 2.5), std::to_string(i * 2.5 + 2.5),
                                          "LT", i % 4 == 3 ? "CONC" : "Grass"}});
    }
    // 165 ft is the middle of column 16, which covers 160 to 170 ft, so that column is split 4 and
    // 4.
    rows.push_back({"100", "165", "LT", "PSRM"});
    rows.push_back({"165", "200", "LT", "*Grass"});
    SegmentTable table;
    table.ResizePreserving(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        table.StoreRow(static_cast<int>(i), test::RowOf(rows[i]));
    }
    const RoadPlan plan = PlanRoad({}, table, {}, {});
    const LaneColumns lane = LayOutRoad(plan, {0, 200}, 20, 8).Of(Lane::LT);
    // In the first ten columns grass has 7.5 of 10 ft, which is 6 of the 8 pixels, and concrete
    // has the other 2. Equal neighbouring columns join into one run. Of the boundaries, 100 ft is
    // column 10 and 165 ft, at 16.5, is given as 17.
    const std::vector<BarRun> expected = {
        {0, 10, Heights({{BarKind::Grass, 6}, {BarKind::Concrete, 2}}), false, false},
        {10, 16, Heights({{BarKind::SoilReinforcingMat, 8}}), false, false},
        {16, 17, Heights({{BarKind::SoilReinforcingMat, 4}, {BarKind::GrassAssumed, 4}}), false,
         false},
        {17, 20, Heights({{BarKind::GrassAssumed, 8}}), false, false},
    };
    EXPECT_EQ(lane.bars, expected);
    // Only a segment at least kBoundaryColumns wide shows its ends.
    EXPECT_EQ(lane.boundaries, (std::vector<int>{10, 17}));
}

TEST(RoadLayout, MarksTheColumnsOfADesignersLiningAndOfOneThatDoesNotHold) {
    // The judgements go by table row: a safety factor, then whether the lining holds. Row 1, the
    // mat, is the one that does not.
    const LaneColumns lane = TenColumns({{"0+00", "0+30", "LT", "**GRASS"},
                                         {"0+30", "0+31", "LT", "**PSRM"},
                                         {"0+31", "1+00", "LT", "Grass"}},
                                        10, {{1.4, true}, {0.6, false}, {2.0, true}});
    // Stops the test here if the count is wrong, because the lines below index the runs.
    ASSERT_EQ(lane.bars.size(), 3u);
    EXPECT_EQ((std::tuple(lane.bars[0].x0, lane.bars[0].designers, lane.bars[0].fails)),
              (std::tuple(0, true, false)));
    // The failing mat is a tenth of column 3, yet the column tells.
    EXPECT_EQ(
        (std::tuple(lane.bars[1].x0, lane.bars[1].x1, lane.bars[1].designers, lane.bars[1].fails)),
        (std::tuple(3, 4, true, true)));
    EXPECT_EQ((std::tuple(lane.bars[2].x0, lane.bars[2].designers)), (std::tuple(4, false)));
}

TEST(RoadLayout, SafetyFactorsAreTheLowestAndHighestOfEachColumn) {
    const LaneColumns lane = TenColumns(
        {{"0+00", "0+20"}, {"0+20", "0+25"}, {"0+25", "0+30"}, {"0+50", "1+00"}, {"0+60", "0+70"}},
        10, {{1.5, true}, {0.8, true}, {3.0, true}, {2.0, true}, {1.2, true}});
    // Column 2 holds rows 1 and 2, hence 0.8 to 3.0. Row 4 lies on row 3 in column 6, hence 1.2 to
    // 2.0, and it splits row 3's run in two. Columns 3 and 4 have no segment and so no run.
    const std::vector<SafetyRun> expected = {
        {0, 2, 1.5, 1.5}, {2, 3, 0.8, 3.0}, {5, 6, 2.0, 2.0}, {6, 7, 1.2, 2.0}, {7, 10, 2.0, 2.0}};
    EXPECT_EQ(lane.safety, expected);
}

TEST(RoadLayout, GapsAndOverlapsTakeAColumnAtLeastAndMergeWhenTheyTouch) {
    const SegmentTable table = OverviewTable({
        {"0+00", "0+10"},
        {"0+10.5", "0+20"},
        {"0+21", "0+50"},
        {"0+45", "0+60"},
        {"0+80", "1+00"},
    });
    Project header;
    // The gaps and overlaps come from the findings of CheckStations, so the plan needs them from
    // the same header and table.
    const RoadPlan plan = PlanRoad(header, table, {}, CheckStations(header, table));
    const LaneColumns lane = LayOutRoad(plan, {0, 100}, 10, 4).Of(Lane::LT);
    // Gaps 10 to 10.5 and 20 to 21 land in columns 1 and 2; 60 to 80 is two.
    EXPECT_EQ(lane.gaps, (std::vector<PixelSpan>{{1, 3}, {6, 8}}));
    // The overlap from 45 to 50 ft covers half of column 4 and takes all of it.
    EXPECT_EQ(lane.overlaps, (std::vector<PixelSpan>{{4, 5}}));
}

TEST(RoadLayout, DrawsOnlyTheViewOfTheRoad) {
    const SegmentTable table = OverviewTable({{"0+00", "3+00"}, {"5+00", "6+00"}});
    const RoadPlan plan = PlanRoad({}, table, {}, {});
    // Four columns of 50 ft show 200 to 400. The first segment is cut to 200 to 300, which is
    // columns 0 and 1; the second lies outside the view.
    const LaneColumns lane = LayOutRoad(plan, {200, 400}, 4, 2).Of(Lane::LT);
    EXPECT_EQ(lane.bars,
              (std::vector<BarRun>{{0, 2, Heights({{BarKind::Grass, 2}}), false, false}}));
    // A width of no columns gives an empty lane.
    EXPECT_TRUE(LayOutRoad(plan, {200, 400}, 0, 2).Of(Lane::LT).bars.empty());
}

TEST(StationTicks, TakeTheSmallestRoundStepThatLeavesRoomForTheirLabels) {
    struct Case {
        StationRange view;
        double width;
        std::vector<std::string> labels;
        double firstX;
    };
    // The first view has half a pixel per foot: steps of 100 ft would stand 50 pixels apart, less
    // than the 80 asked for, so the step is 200 ft. The third has the same scale and starts at
    // 990, so its first tick, 1000, is at 5. In the last, half a foot would be 100 pixels, yet the
    // step stays at one foot.
    const Case cases[] = {
        {{1000, 2000}, 500, {"10+00", "12+00", "14+00", "16+00", "18+00", "20+00"}, 0},
        {{0, 50}, 500, {"0+00", "0+10", "0+20", "0+30", "0+40", "0+50"}, 0},
        {{990, 1530}, 270, {"10+00", "12+00", "14+00"}, 5},
        {{-150, 150}, 300, {"-1+00", "0+00", "1+00"}, 50},
        {{0, 4}, 800, {"0+00", "0+01", "0+02", "0+03", "0+04"}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<StationTick> ticks = StationTicks(c.view, c.width, 80);
        std::vector<std::string> labels;
        labels.reserve(ticks.size());
        for (const StationTick& tick : ticks) {
            labels.push_back(tick.label);
        }
        EXPECT_EQ(labels, c.labels) << c.view.from;
        // Must stop the test before front() is called on an empty list.
        ASSERT_FALSE(ticks.empty());
        EXPECT_DOUBLE_EQ(ticks.front().x, c.firstX);
    }
    // A station that is not a whole foot gets two decimals, unlike the ticks above.
    EXPECT_EQ(TickLabel(105050.5), "1050+50.50");
}

}  // namespace
}  // namespace tessary::ui
