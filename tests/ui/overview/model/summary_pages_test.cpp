#include "ui/overview/model/summary_pages.h"

#include <gtest/gtest.h>

#include <map>

namespace tessary::ui {
namespace {

TEST(SummaryPages, EveryRowOnceInOrderAndEveryBlockWithinItsPage) {
    struct Case {
        double pageHeight;
        SummaryCounts counts;
    };
    const Case cases[] = {
        {700, {8, 0, 13, 2}},
        {700, {8, 0, 0, 0}},  // no segments and no findings: each part says so
        {700, {8, 38, 3000, 4000}},
        {300, {8, 5, 40, 1}},  // a page hardly larger than the road picture
    };
    for (const Case& c : cases) {
        SummaryMeasures measures;
        measures.pageHeight = c.pageHeight;
        const std::vector<SummaryPage> pages = PaginateSummary(measures, c.counts);
        std::map<SummaryPart, int> next;  // the next row each part should print
        SummaryPart last = SummaryPart::Title;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            ASSERT_FALSE(pages[p].blocks.empty()) << p;
            for (const SummaryBlock& block : pages[p].blocks) {
                EXPECT_LE(block.top + block.height, c.pageHeight) << p;
                EXPECT_GE(block.part, last);
                last = block.part;
                EXPECT_EQ(block.first, next[block.part]);
                EXPECT_EQ(block.continued, block.first > 0);
                next[block.part] += block.count;
            }
        }
        EXPECT_EQ(next[SummaryPart::RoadStrips], c.counts.roadStrips);
        EXPECT_EQ(next[SummaryPart::SegmentTable], c.counts.segments);
        EXPECT_EQ(next[SummaryPart::StationChecks], c.counts.findings);
        EXPECT_EQ(pages.back().blocks.back().part, SummaryPart::SignOff);
    }
}

TEST(SummaryPages, ATableGoesOnUnderItsHeadingsOnTheNextPage) {
    SummaryMeasures measures;
    measures.pageHeight = 700;
    const std::vector<SummaryPage> pages = PaginateSummary(measures, {8, 0, 200, 0});
    // The first page holds the title, assumptions, picture and totals, and
    // as many rows as the rest of it takes; each later page as many again.
    const double used = 104 + 52 + 200 + 17 + 12 * 9 + 4 * 10;
    const int firstRows = static_cast<int>((700 - used - 17 - 22) / 10.5);
    const int fullRows = static_cast<int>((700 - 17 - 22) / 10.5);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0].blocks.back(), (SummaryBlock{SummaryPart::SegmentTable, 0, firstRows, false,
                                                    used, 39 + firstRows * 10.5}));
    EXPECT_EQ(pages[1].blocks.front(), (SummaryBlock{SummaryPart::SegmentTable, firstRows, fullRows,
                                                     true, 0, 39 + fullRows * 10.5}));
}

RoadPlan PlanOf(int segments, double feetEach) {
    RoadPlan plan;
    plan.axis = StationRange{0, segments * feetEach};
    for (int i = 0; i < segments; ++i) {
        plan.lanes[IndexOf(Lane::LT)].segments.push_back(
            {i, i * feetEach, (i + 1) * feetEach, BarKind::Grass, false, {}});
    }
    return plan;
}

TEST(SummaryPages, ALongRoadIsPrintedAgainInStripsOfARoundLength) {
    // Thirteen segments of 250 ft read well on 500 points.
    EXPECT_TRUE(RoadStrips(PlanOf(13, 250), 500).empty());
    // A hundred segments of 100 ft are 5 points each on the whole road; in
    // strips of 2000 ft they are 25, at least the 18 readable.
    const std::vector<StationRange> strips = RoadStrips(PlanOf(100, 100), 500);
    EXPECT_EQ(strips, (std::vector<StationRange>{
                          {0, 2000}, {2000, 4000}, {4000, 6000}, {6000, 8000}, {8000, 10000}}));
    // Thirty thousand are not printed in more than the most strips.
    const std::vector<StationRange> many = RoadStrips(PlanOf(30000, 250), 500);
    EXPECT_EQ(many.size(), 38u);
    EXPECT_EQ(many.front(), (StationRange{0, 200000}));
    EXPECT_TRUE(RoadStrips(RoadPlan{}, 500).empty());
}

}  // namespace
}  // namespace tessary::ui
