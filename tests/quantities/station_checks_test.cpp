#include "quantities/station_checks.h"

#include <gtest/gtest.h>

namespace tessary {
namespace {

struct Placed {
    const char* start;
    const char* end;
    const char* side;
};

SegmentTable TableOf(std::initializer_list<Placed> segments) {
    SegmentTable table;
    table.ResizePreserving(static_cast<int>(segments.size()));
    int i = 0;
    for (const Placed& placed : segments) {
        Segment row;
        row.ilsl = placed.start;
        row.iusl = placed.end;
        row.side = placed.side;
        row.Type = "Grass";
        table.StoreRow(i++, row);
    }
    return table;
}

Project Limits(const char* lower, const char* upper) {
    Project header;
    header.lsl = lower;
    header.usl = upper;
    return header;
}

// Rows out of station order, on four sides, with every kind of finding.
const SegmentTable& Road() {
    static const SegmentTable table = TableOf({
        {"10+00", "12+00", "LT"},    // 1
        {"12+00", "13+00", "LT"},    // 2: meets 1
        {"12+50", "14+00", "LT"},    // 3: overlaps 2
        {"15+00", "16+00", "LT"},    // 4: a gap after 3
        {"10+00", "15+00", "RT"},    // 5: overlaps 7
        {"21+00", "19+00", "RT"},    // 6: reversed, past the upper limit, a gap after 5
        {"950", "1050", "RT"},       // 7: before the lower limit
        {"10+00", "20+00", "MED"},   // 8: over LT's and RT's stations, which is no overlap
        {"11+00", "12+00", "ramp"},  // 9
        {"STA 12", "13+00", "LT"},   // 10: not a station, so not checked
        {"11+50", "11+50", "ramp"},  // 11: of no length, inside 9
    });
    return table;
}

TEST(StationChecks, EachSideAlongItsStations) {
    using enum StationCheck;
    const std::vector<StationFinding> expected = {
        {Overlap, "LT", 2, 1, 1250, 1300},
        {Gap, "LT", 3, 2, 1400, 1500},
        {OutsideLimits, "RT", 6, std::nullopt, 950, 1000},
        {Overlap, "RT", 4, 6, 1000, 1050},
        {Gap, "RT", 5, 4, 1500, 1900},
        {Reversed, "RT", 5, std::nullopt, 2100, 1900},
        {OutsideLimits, "RT", 5, std::nullopt, 2000, 2100},
    };
    EXPECT_EQ(CheckStations(Limits("10+00", "20+00"), Road()), expected);
    // Limits given the wrong way round still bound the project.
    EXPECT_EQ(CheckStations(Limits("2000", "10+00"), Road()), expected);
}

TEST(StationChecks, LimitThatIsNotAStationIsNotChecked) {
    std::vector<StationCheck> checks;
    for (const StationFinding& finding : CheckStations(Limits("", "20+00"), Road())) {
        checks.push_back(finding.check);
    }
    using enum StationCheck;
    EXPECT_EQ(checks, (std::vector{Overlap, Gap, Overlap, Gap, Reversed, OutsideLimits}));
}

TEST(StationChecks, FindingsReadAsSentences) {
    const std::vector<StationFinding> findings = CheckStations(Limits("10+00", "20+00"), Road());
    std::string sentences;
    for (const StationFinding& finding : findings) {
        sentences += DescribeFinding(finding) + "\n";
    }
    EXPECT_EQ(sentences,
              "LT: segments 2 and 3 overlap from 12+50.00 to 13+00.00 (50.00 ft)\n"
              "LT: gap from 14+00.00 to 15+00.00 (100.00 ft) between segments 3 and 4\n"
              "RT: segment 7 lies outside the station limits from 9+50.00 to 10+00.00\n"
              "RT: segments 7 and 5 overlap from 10+00.00 to 10+50.00 (50.00 ft)\n"
              "RT: gap from 15+00.00 to 19+00.00 (400.00 ft) between segments 5 and 6\n"
              "RT: segment 6 ends at 19+00.00, before its start at 21+00.00\n"
              "RT: segment 6 lies outside the station limits from 20+00.00 to 21+00.00\n");
}

// Many segments over the same stations give one finding each, not one per pair.
TEST(StationChecks, EachSegmentIsToldOnceAtMost) {
    SegmentTable table;
    table.ResizePreserving(200);
    for (int i = 0; i < 200; ++i) {
        Segment row;
        row.ilsl = "10+00";
        row.iusl = "12+00";
        row.side = "LT";
        table.StoreRow(i, row);
    }
    EXPECT_EQ(CheckStations(Limits("", ""), table).size(), 199u);
}

}  // namespace
}  // namespace tessary
