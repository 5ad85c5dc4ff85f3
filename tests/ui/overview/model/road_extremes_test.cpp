// Stations to columns, ticks, strips and pages for any finite stations: views
// of no length, reversed, wider than a double holds, or so narrow that
// their scale is no number. Run under UBSan, a cast of NaN or an index
// beyond a column fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "ui/overview/model/road_layout.h"
#include "ui/overview/model/summary_pages.h"

namespace tessary::ui {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

const std::vector<double> kStations = {-kMax, -1e308, -1e17,  -1e7,  -1,   -kTiny,
                                       0,     kTiny,  1e-300, 1,     1000, 1000.5,
                                       1e7,   1e15,   1e17,   1e308, kMax};

// Each station, and the next double above it: views and segments of the
// least length there is at every magnitude.
std::vector<double> StationsAndNeighbours() {
    std::vector<double> all = kStations;
    for (const double feet : kStations) {
        all.push_back(std::nextafter(feet, HUGE_VAL));
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// Every pair of stations as a segment, on LT, with a gap and an overlap
// between neighbours, as PlanRoad would order them.
RoadPlan PlanOf(const std::vector<double>& stations) {
    RoadPlan plan;
    RoadLane& lane = plan.lanes[IndexOf(Lane::LT)];
    int row = 0;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        for (std::size_t j = i; j < stations.size(); j += 3) {
            SegmentJudgement judgement{static_cast<double>(row % 5) / 2, true};
            lane.segments.push_back({row++, stations[i], stations[j],
                                     static_cast<BarKind>(row % kBarKindCount), row % 2 == 0,
                                     judgement});
        }
        if (i + 1 < stations.size()) {
            lane.gaps.push_back({stations[i], stations[i + 1]});
            lane.overlaps.push_back({stations[i], stations[i + 1]});
        }
    }
    std::sort(lane.segments.begin(), lane.segments.end(),
              [](const RoadSegment& a, const RoadSegment& b) {
                  return std::tuple(a.low, a.high, a.row) < std::tuple(b.low, b.high, b.row);
              });
    double reach = -HUGE_VAL;
    for (const RoadSegment& segment : lane.segments) {
        reach = std::max(reach, segment.high);
        lane.reach.push_back(reach);
    }
    plan.axis = StationRange{stations.front(), stations.back()};
    return plan;
}

void ExpectWithin(const std::vector<PixelSpan>& spans, int width) {
    for (const PixelSpan& span : spans) {
        EXPECT_TRUE(0 <= span.x0 && span.x0 < span.x1 && span.x1 <= width);
    }
}

// Every run, boundary and mark of the lane in its columns, no bar higher than the lane.
void ExpectInside(const LaneColumns& lane, int width, int laneHeight) {
    for (const BarRun& run : lane.bars) {
        EXPECT_TRUE(0 <= run.x0 && run.x0 < run.x1 && run.x1 <= width);
        int height = 0;
        for (const std::uint16_t piece : run.heights) {
            height += piece;
        }
        EXPECT_LE(height, laneHeight);
    }
    for (const int boundary : lane.boundaries) {
        EXPECT_TRUE(0 < boundary && boundary < width);
    }
    ExpectWithin(lane.gaps, width);
    ExpectWithin(lane.overlaps, width);
    for (const SafetyRun& run : lane.safety) {
        EXPECT_TRUE(0 <= run.x0 && run.x0 < run.x1 && run.x1 <= width);
    }
}

// Strips one after another, each longer than nothing, over the whole axis.
void ExpectStripsCover(const std::vector<StationRange>& strips, double from, double to) {
    for (std::size_t i = 0; i < strips.size(); ++i) {
        EXPECT_LT(strips[i].from, strips[i].to);
        EXPECT_TRUE(std::isfinite(strips[i].to));
        if (i > 0) {
            EXPECT_EQ(strips[i].from, strips[i - 1].to);
        }
    }
    if (!strips.empty()) {
        EXPECT_LE(strips.front().from, from);
        EXPECT_GE(strips.back().to, to);
    }
}

TEST(RoadExtremes, ColumnsStayInsideThePictureForAnyView) {
    const std::vector<double> stations = StationsAndNeighbours();
    const RoadPlan plan = PlanOf(stations);
    for (const double from : stations) {
        for (const double to : stations) {
            for (const int width : {1, 7, 640}) {
                SCOPED_TRACE(::testing::Message() << from << " to " << to << ", " << width);
                const RoadColumns columns = LayOutRoad(plan, {from, to}, width, 9);
                ExpectInside(columns.Of(Lane::LT), width, 9);
                if (!(to > from)) {
                    EXPECT_EQ(columns.width, 0);  // nothing to draw on
                }
            }
        }
    }
}

TEST(RoadExtremes, TicksAreFewAndOnTheAxisForAnyView) {
    const std::vector<double> stations = StationsAndNeighbours();
    for (const double from : stations) {
        for (const double to : stations) {
            for (const double width : {1.0, 640.0}) {
                SCOPED_TRACE(::testing::Message() << from << " to " << to << ", " << width);
                const std::vector<StationTick> ticks = StationTicks({from, to}, width, 80);
                EXPECT_LE(ticks.size(), static_cast<std::size_t>(width / 80) + 2);
                for (std::size_t i = 0; i < ticks.size(); ++i) {
                    EXPECT_TRUE(ticks[i].x >= 0 && ticks[i].x <= width) << ticks[i].x;
                    EXPECT_TRUE(ticks[i].feet >= from && ticks[i].feet <= to);
                    EXPECT_FALSE(ticks[i].label.empty());
                    if (i > 0) {
                        EXPECT_GT(ticks[i].feet, ticks[i - 1].feet);
                    }
                }
            }
        }
    }
}

TEST(RoadExtremes, StripsAreFewAndCoverAnyRoad) {
    const std::vector<double> stations = StationsAndNeighbours();
    for (const double from : stations) {
        for (const double to : stations) {
            if (!(from < to)) {
                continue;
            }
            SCOPED_TRACE(::testing::Message() << from << " to " << to);
            // One short segment at the start makes the typical one short.
            RoadPlan plan = PlanOf({from, std::nextafter(from, HUGE_VAL), to});
            plan.axis = StationRange{from, to};
            const std::vector<StationRange> strips = RoadStrips(plan, 500);
            ASSERT_LE(strips.size(), static_cast<std::size_t>(kMostRoadStrips) + 1);
            ExpectStripsCover(strips, from, to);
        }
    }
}

// Pages for as many strips as there may be, on pages of any height.
TEST(RoadExtremes, PagesEndForAnyPage) {
    for (const double pageHeight :
         {0.0, 1.0, 700.0, 1e308, std::numeric_limits<double>::quiet_NaN()}) {
        SummaryMeasures measures;
        measures.pageHeight = pageHeight;
        const std::vector<SummaryPage> pages =
            PaginateSummary(measures, {8, kMostRoadStrips + 1, 300, 40});
        int rows = 0;
        for (const SummaryPage& page : pages) {
            for (const SummaryBlock& block : page.blocks) {
                rows += block.part == SummaryPart::SegmentTable ? block.count : 0;
            }
        }
        EXPECT_EQ(rows, 300) << pageHeight;
        EXPECT_LE(pages.size(), 300u + kMostRoadStrips + 1 + 40 + 8) << pageHeight;
    }
}

TEST(RoadExtremes, RoundStepsStopAtWhatADoubleHolds) {
    EXPECT_EQ(RoundStepUp(0.3, 1), 1);
    EXPECT_EQ(RoundStepUp(1500, 100), 2000);
    EXPECT_EQ(RoundStepUp(1e308, 100), std::nullopt);
    EXPECT_EQ(RoundStepUp(HUGE_VAL, 100), std::nullopt);
    EXPECT_EQ(RoundStepUp(std::numeric_limits<double>::quiet_NaN(), 1), std::nullopt);
    EXPECT_EQ(RoundStepDown(1500, 100), 1000);
    EXPECT_EQ(RoundStepDown(50, 100), 100);
    EXPECT_TRUE(std::isfinite(RoundStepDown(HUGE_VAL, 100)));
}

}  // namespace
}  // namespace tessary::ui
