#pragma once

#include <vector>

#include "ui/overview/model/road_plan.h"

namespace tessary::ui {

// The parts of the quantities summary, in the order they are printed.
enum class SummaryPart {
    Title,  // the title block and the project header
    Assumptions,
    RoadWhole,  // the linings along the whole road
    Totals,
    RoadStrips,  // the road again in strips, where it is too long to read whole
    SegmentTable,
    StationChecks,
    SignOff,
};

// Heights in points of what the parts are made of. The painter draws each
// part in exactly the room given here, so that paging needs no fonts.
struct SummaryMeasures {
    double pageHeight = 0;  // between the running head and the footer
    double heading = 17;    // a part's heading and its rule
    double title = 104;     // the title block and the project grid
    double assumptions = 52;
    double roadWhole = 200;
    double totalsRow = 12;  // the totals' heading row and each line
    double roadStrip = 96;
    double tableHeader = 22;  // the segment table's two-line column headings
    double tableRow = 10.5;
    double checkLine = 11;
    double signOff = 48;
    double gap = 10;  // below each part
};

// Room for a part's rows on one page: `first`, and `count` of them. A part
// without rows (or with none at all) has count 0.
struct SummaryBlock {
    SummaryPart part = SummaryPart::Title;
    int first = 0;
    int count = 0;
    bool continued = false;  // the part began on an earlier page
    double top = 0;          // points below the top of the page's area
    double height = 0;

    friend bool operator==(const SummaryBlock&, const SummaryBlock&) = default;
};

struct SummaryPage {
    std::vector<SummaryBlock> blocks;

    friend bool operator==(const SummaryPage&, const SummaryPage&) = default;
};

// How many of what the summary lists.
struct SummaryCounts {
    int totalsLines = 0;
    int roadStrips = 0;
    int segments = 0;
    int findings = 0;
};

// The parts in order, a page after another: a part of rows continues on the
// next page under its heading (and column headings) again; any other part
// moves whole to the next page when it does not fit.
[[nodiscard]] std::vector<SummaryPage> PaginateSummary(const SummaryMeasures& measures,
                                                       const SummaryCounts& counts);

// The strips of road that the summary prints after the whole road, each of
// a round length: none when the typical segment is wide enough to read on
// the whole road `width` points wide, else strips short enough for it to
// be, though never more than kMostRoadStrips.
inline constexpr int kMostRoadStrips = 60;
inline constexpr double kReadableSegmentPoints = 18;
[[nodiscard]] std::vector<StationRange> RoadStrips(const RoadPlan& plan, double width);

}  // namespace tessary::ui
