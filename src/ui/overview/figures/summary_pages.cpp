/*
 * Lays out the printed summary as blocks on pages, from heights and counts alone, and cuts a long
 * road into strips of round length. PaginateSummary hands the parts to a Pager in printing order,
 * so the order of its calls is the order on paper. The Pager keeps one position down the last
 * page, and both kinds of part move it on. RoadStrips stands apart and works from the plan's axis
 * and the segments' lengths.
 */
#include "ui/overview/figures/summary_pages.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/overview/figures/road_layout.h"

namespace tessary::ui {
namespace {

class Pager {
  public:
    explicit Pager(const SummaryMeasures& measures) : m_(measures) { pages_.emplace_back(); }

    // A part without rows: on this page when it fits, else on the next.
    void Whole(SummaryPart part, double height) {
        // The gap is left out of the test, so a part may end exactly at the page's foot. At the
        // top of a page even a part that is too tall is placed, else a blank page would come
        // before it.
        if (y_ > 0 && y_ + height > m_.pageHeight) {
            NewPage();
        }
        Place({part, 0, 0, false, y_, height});
    }

    // A part of `rows` rows under `head` (its heading and column headings).
    // No rows still takes one row's room, to say there are none.
    void Rows(SummaryPart part, int rows, double head, double rowHeight) {
        int first = 0;
        const int shown = std::max(rows, 1);
        while (first < shown) {
            // With 700 points a page, 600 used, a head of 39 and rows of 10.5, room is floor(61 /
            // 10.5) = 5 rows. It is compared with the rows left as a double, before the cast to
            // int.
            const double room = std::floor((m_.pageHeight - y_ - head) / rowHeight);
            if (!(room >= 1) && y_ > 0) {
                NewPage();
                continue;
            }
            // At least a row a page, however little room there is.
            const int fit =
                room >= 1 ? static_cast<int>(std::min(room, static_cast<double>(shown - first)))
                          : 1;
            // With no rows the count is 0, yet the height still holds one row.
            Place({part, first, rows == 0 ? 0 : fit, first > 0, y_, head + fit * rowHeight});
            first += fit;
            if (first < shown) {
                NewPage();
            }
        }
    }

    // Must be the last call: it moves the pages out, and Place needs a last page to add to.
    std::vector<SummaryPage> Take() { return std::move(pages_); }

  private:
    void NewPage() {
        pages_.emplace_back();
        y_ = 0;
    }
    void Place(const SummaryBlock& block) {
        pages_.back().blocks.push_back(block);
        y_ += block.height + m_.gap;
    }

    const SummaryMeasures& m_;
    std::vector<SummaryPage> pages_;
    double y_ = 0;
};

// Strips are whole hundreds of feet at the least.
constexpr double kShortestStrip = 100;

std::vector<double> Lengths(const RoadPlan& plan) {
    std::vector<double> lengths;
    for (const RoadLane& lane : plan.lanes) {
        for (const RoadSegment& segment : lane.segments) {
            // Empty and reversed segments would pull the typical length down.
            if (segment.high > segment.low) {
                lengths.push_back(segment.high - segment.low);
            }
        }
    }
    return lengths;
}

}  // namespace

std::vector<SummaryPage> PaginateSummary(const SummaryMeasures& m, const SummaryCounts& counts) {
    Pager pager(m);
    pager.Whole(SummaryPart::Title, m.title);
    pager.Whole(SummaryPart::Assumptions, m.assumptions);
    pager.Whole(SummaryPart::RoadWhole, m.roadWhole);
    pager.Whole(SummaryPart::Totals, m.heading + m.totalsRow * (counts.totalsLines + 1));
    if (counts.roadStrips > 0) {
        pager.Rows(SummaryPart::RoadStrips, counts.roadStrips, m.heading, m.roadStrip);
    }
    pager.Rows(SummaryPart::SegmentTable, counts.segments, m.heading + m.tableHeader, m.tableRow);
    pager.Rows(SummaryPart::StationChecks, counts.findings, m.heading, m.checkLine);
    pager.Whole(SummaryPart::SignOff, m.heading + m.signOff);
    return pager.Take();
}

std::vector<StationRange> RoadStrips(const RoadPlan& plan, double width) {
    if (!plan.axis || !(width > 0)) {
        return {};
    }
    std::vector<double> lengths = Lengths(plan);
    if (lengths.empty()) {
        return {};
    }
    // The median, the upper one of an even count: 50, 100, 150 and 400 give 150.
    const auto middle = lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2);
    std::nth_element(lengths.begin(), middle, lengths.end());
    const double typical = *middle;
    const StationRange axis = *plan.axis;
    // A typical 100 feet on a 10000-foot road 720 points wide is 7.2 points, under 18, so strips
    // are wanted. The negated test refuses NaN too.
    if (!std::isfinite(axis.Length()) || !std::isfinite(typical) ||
        !(typical / axis.Length() * width < kReadableSegmentPoints)) {
        return {};
    }
    const std::optional<double> fewest =
        RoundStepUp(axis.Length() / kMostRoadStrips, kShortestStrip);
    if (!fewest) {
        return {};
    }
    // In that example the aim is 100 * 720 / 18 = 4000 feet. On a very long road `fewest` wins,
    // and segments are then narrower than readable.
    const double strip =
        std::max(RoundStepDown(typical * width / kReadableSegmentPoints, kShortestStrip), *fewest);
    // Counted, and each strip longer than nothing: far from 0+00 a strip may
    // be shorter than a double tells apart there.
    std::vector<StationRange> strips;
    // Strips start at multiples of their length: a road from 2500 in strips of 1000 begins with
    // 2000 to 3000.
    const double first = std::floor(axis.from / strip);
    for (int i = 0; i <= kMostRoadStrips; ++i) {
        const double from = (first + i) * strip;
        const double to = (first + i + 1) * strip;
        if (!(from < axis.to)) {
            break;
        }
        if (!(from < to) || !std::isfinite(to)) {
            return {};
        }
        strips.push_back({from, to});
    }
    // A single strip would only show the whole road again.
    if (strips.size() < 2) {
        return {};
    }
    return strips;
}

}  // namespace tessary::ui
