#include "ui/overview/figures/project_overview.h"

#include <gtest/gtest.h>

#include "overview_project.h"
#include "ui/overview/figures/overview_text.h"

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
