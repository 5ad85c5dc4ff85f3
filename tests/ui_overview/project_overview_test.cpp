#include "ui/overview/figures/project_overview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "overview_project.h"
#include "ui/overview/figures/overview_text.h"
#include "ui/overview/figures/road_layout.h"

namespace tessary::ui {
namespace {

// A cache told every change of the table gives the figures of the table as
// it is now: a changed row judged anew, inserted and removed rows in their
// places, other settings and assumptions taken by every row.
TEST(ProjectOverview, ARowCacheToldEveryChangeGivesTheTableAsItIsNow) {
    SegmentTable table = test::OverviewProject();
    OverviewRowCache cache;
    const auto expectCurrent = [&](const ComparisonSettings& settings,
                                   const QuantityAssumptions& assumptions, const char* after) {
        cache.Update(table, settings, assumptions);
        const ProjectOverview fresh = BuildProjectOverview({}, table, assumptions, settings);
        EXPECT_EQ(cache.Judgements(), fresh.judgements) << after;
        EXPECT_EQ(cache.Quantities(), fresh.quantities.segments) << after;
    };
    expectCurrent({}, {}, "the first look");
    const std::vector<SegmentJudgement> first = cache.Judgements();
    ASSERT_EQ(first.size(), 8u);
    ASSERT_TRUE(first[7].safetyFactor.has_value());
    EXPECT_EQ(first[7].holds, false);  // a designer's grass on a steep ditch

    Segment gentle = table.Row(7);
    gentle.s = "0.002";
    table.StoreRow(7, gentle);
    cache.Tell({TableChange::Kind::Changed, 7, 7});
    expectCurrent({}, {}, "a gentler slope");
    EXPECT_NE(cache.Judgements()[7].safetyFactor, first[7].safetyFactor);

    table.InsertRow(2, gentle);
    cache.Tell({TableChange::Kind::Inserted, 2, 2});
    expectCurrent({}, {}, "a row inserted");
    (void)table.RemoveRow(0);
    (void)table.RemoveRow(0);
    cache.Tell({TableChange::Kind::Removed, 0, 1});
    expectCurrent({}, {}, "two rows removed");

    ComparisonSettings flatter;
    flatter.stoneReposeDegrees = 35;
    QuantityAssumptions thicker;
    thicker.concreteThicknessFt = 0.5;
    expectCurrent(flatter, thicker, "other settings and assumptions");
    table.ResizePreserving(3);
    cache.Tell({TableChange::Kind::Replaced});
    expectCurrent(flatter, thicker, "the table replaced");
}

TEST(ProjectOverview, NumbersAreGroupedForReading) {
    const std::pair<double, const char*> cases[] = {
        {0, "0.0"},
        {999.94, "999.9"},
        {999.95, "1,000.0"},
        {-1234.5, "-1,234.5"},
        {1234567.85, "1,234,567.9"},
        {-0.04, "0.0"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ReadableNumber(value, 1), text) << value;
    }
    EXPECT_EQ(ReadableNumber(1083.375, kFeetDecimals), "1,083.38");
}

// In SI the totals, a segment's line, its tool tip and the station checks
// give metres, cubic metres and tonnes, stations as km+m: segment 2's riprap
// of 85.95 CY and 128.925 tons is 65.71 m³ and 116.96 t, 13+00 is 396.24 m.
TEST(ProjectOverview, TextsInSiGiveEveryFigureAndStationInSi) {
    const auto overview = std::make_shared<const ProjectOverview>(
        BuildProjectOverview(test::OverviewHeader(), test::OverviewProject(), QuantityAssumptions{},
                             ComparisonSettings{}));
    std::vector<std::pair<std::string, std::string>> riprap;  // unit, LT
    for (const TotalsLine& line : TotalsLines(*overview, UnitSystem::Si)) {
        if (line.item == "Riprap") {
            riprap.emplace_back(line.unit, line.cells[0]);
        }
        if (line.item == "Ditch length") {
            EXPECT_EQ(line.unit, "m");
        }
    }
    EXPECT_EQ(riprap, (std::vector<std::pair<std::string, std::string>>{{"m\u00b3", "65.71"},
                                                                        {"t", "116.96"}}));

    const SegmentLine line = SegmentLineOf(*overview, 1, UnitSystem::Si);
    const auto cell = [&line](SegmentColumn column) {
        return line.cells[static_cast<std::size_t>(column)];
    };
    EXPECT_EQ(cell(SegmentColumn::Start), "0+396.240");
    EXPECT_EQ(cell(SegmentColumn::Length), "91.440");
    EXPECT_EQ(cell(SegmentColumn::RiprapCy), "65.71");
    EXPECT_EQ(cell(SegmentColumn::RiprapTons), "116.96");
    // A start that is no station stays as typed.
    EXPECT_EQ(SegmentLineOf(*overview, 5, UnitSystem::Si).cells[1], "STA 5");

    const std::string tip = DescribeRoadSegment(
        *overview, overview->plan.Of(Lane::LT).segments.front(), UnitSystem::Si);
    EXPECT_NE(tip.find("Sta. 0+304.800 to 0+396.240"), std::string::npos) << tip;
    EXPECT_NE(tip.find("L 91.440 m"), std::string::npos) << tip;

    const SegmentNoteList checks = StationCheckNotes(overview, UnitSystem::Si);
    std::string findings;
    for (std::size_t i = 0; i < checks.size; ++i) {
        findings += checks.textOf(i) + '\n';
    }
    EXPECT_NE(findings.find("from 0+381.000 to 0+396.240 (15.240 m)"), std::string::npos)
        << findings;
    EXPECT_EQ(findings.find(" ft"), std::string::npos) << findings;
}

// In SI the road's ticks are round metres, wherever they fall among the feet.
TEST(ProjectOverview, RoadTicksFallOnRoundMetresInSi) {
    // 1000 to 2000 ft is 304.8 to 609.6 m: 80 columns are 48.8 m, a step of 50.
    const std::vector<StationTick> ticks = StationTicks({1000, 2000}, 500, 80, UnitSystem::Si);
    std::vector<std::string> labels;
    labels.reserve(ticks.size());
    for (const StationTick& tick : ticks) {
        labels.push_back(tick.label);
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"0+350", "0+400", "0+450", "0+500", "0+550", "0+600"}));
    ASSERT_FALSE(ticks.empty());
    EXPECT_NEAR(ticks.front().x, (350 / 0.3048 - 1000) / 2, 1e-9);
    EXPECT_EQ(TickLabel(4050.41, UnitSystem::Si), "1+234.565");
}

// Concrete segments whose volumes a double holds, though not their sum.
TEST(ProjectOverview, ATotalTooLargeForADoubleSaysSo) {
    std::vector<test::OverviewRow> rows(100, {"-8500000", "8500000", "RT", "CONC"});
    SegmentTable table;
    table.ResizePreserving(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Segment row = test::RowOf(rows[i]);
        row.b = "1e301";
        table.StoreRow(static_cast<int>(i), row);
    }
    const ProjectOverview overview =
        BuildProjectOverview({}, table, QuantityAssumptions{}, ComparisonSettings{});
    for (const TotalsLine& line : TotalsLines(overview)) {
        if (line.item == "Concrete ditch paving") {
            EXPECT_EQ(line.cells[1], "too large to compute");  // RT
            EXPECT_EQ(line.cells[4], "too large to compute");  // the total
            EXPECT_EQ(line.cells[0], "");
        }
    }
}

}  // namespace
}  // namespace tessary::ui
