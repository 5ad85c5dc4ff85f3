#include "ui/overview/figures/project_overview.h"

#include <gtest/gtest.h>

#include "overview_project.h"
#include "ui/overview/figures/overview_text.h"

namespace tessary::ui {
namespace {

TEST(ProjectOverview, AJudgementIsKeptOnlyWhileItsRowReadsTheSame) {
    SegmentTable table = test::OverviewProject();
    JudgementCache cache;
    const std::vector<SegmentJudgement> first = cache.Judge(table, ComparisonSettings{});
    ASSERT_EQ(first.size(), 8u);
    ASSERT_TRUE(first[7].safetyFactor.has_value());
    EXPECT_EQ(first[7].holds, false);  // a designer's grass on a steep ditch

    // A gentler slope: the same row is judged anew, the others are kept.
    Segment gentle = table.Row(7);
    gentle.s = "0.002";
    table.StoreRow(7, gentle);
    const std::vector<SegmentJudgement> second = cache.Judge(table, ComparisonSettings{});
    EXPECT_EQ(second[7], JudgeStoredRow(gentle, ComparisonSettings{}));
    EXPECT_NE(second[7].safetyFactor, first[7].safetyFactor);

    // Fewer rows, the first of them now the gentle ditch.
    table.ResizePreserving(2);
    table.StoreRow(0, gentle);
    const std::vector<SegmentJudgement> third = cache.Judge(table, ComparisonSettings{});
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0], JudgeStoredRow(gentle, ComparisonSettings{}));
    EXPECT_TRUE(third[0].safetyFactor.has_value());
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
