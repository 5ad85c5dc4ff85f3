/*
 * Turns a stretch of road, given in feet, into whole pixel columns to paint, and picks round
 * stations for the ticks under it. LayOutRoad scales the view once into a ColumnMap and takes each
 * lane of the plan through the same passes: stacked linings, segment boundaries, gap and overlap
 * spans, and the range of safety factors. The passes share only that map and keep nothing from one
 * lane to the next. Gaps and overlaps must arrive sorted by lower station, as PlanRoad leaves
 * them, or touching spans would not all merge.
 */
#include "ui/overview/figures/road_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "model/station.h"

namespace tessary::ui {
namespace {

// What a segment of no length adds to its column, so that it still shows.
constexpr double kPointCoverage = 1e-3;

using KindShares = std::array<double, kBarKindCount>;

// The columns a segment touches, and how much of the first and last.
struct Columns {
    int first = 0;
    int last = 0;  // inclusive
    double firstShare = 0;
    double lastShare = 0;  // the same column as first: its whole share is in firstShare
};

// Column c takes in x from c up to c + 1, counted from the left end of the view. The view must
// have passed Drawable first, as its length is a divisor here.
class ColumnMap {
  public:
    ColumnMap(StationRange view, int width)
        : from_(view.from), scale_(width / view.Length()), width_(width) {}

    [[nodiscard]] double X(double feet) const { return (feet - from_) * scale_; }

    // None when the stations lie outside the view, or where they cannot be
    // placed in it (a view so narrow that its columns are no number).
    [[nodiscard]] std::optional<Columns> Touched(double low, double high) const {
        const double x0 = X(low);
        const double x1 = X(high);
        // Each test is negated so that a NaN, which compares false with everything, is turned away
        // too. Touching an end of the view is enough: a point right at either end still gets the
        // first or last column.
        if (!(x1 >= 0) || !(x0 <= width_) || !(x0 <= x1)) {
            return std::nullopt;
        }
        // Clipped before the conversion to int, since a segment reaching far outside the view
        // could give an x that no int holds.
        const double a = std::max(x0, 0.0);
        const double b = std::min(x1, static_cast<double>(width_));
        // An x equal to width_ lies past the last column and is pulled back into it. The upper end
        // is exclusive: an x1 of 4.0 gives 3 as the last column, so a segment does not spill into
        // the column where its neighbour starts.
        const int first = std::min(static_cast<int>(std::floor(a)), width_ - 1);
        const int last = std::max(first, std::min(static_cast<int>(std::ceil(b)), width_) - 1);
        if (first == last) {
            return Columns{first, last, std::max(b - a, kPointCoverage), 0};
        }
        // At 0.1 columns per foot in a view from 0, a segment from 25 to 48 feet runs from x 2.5
        // to 4.8: first is 2 with a share of 0.5, last is 4 with 0.8, and column 3 between them is
        // covered whole.
        return Columns{first, last, first + 1 - a, b - last};
    }

  private:
    double from_;
    double scale_;
    int width_;
};

// Shares of each kind per column: the end columns directly, the columns
// between through differences, so that a long segment costs no more than a
// short one.
class Coverage {
  public:
    // The counters need one slot more than there are columns, since a segment that ends in the
    // last column takes its count back at last + 1.
    explicit Coverage(int width)
        : direct_(static_cast<std::size_t>(width)),
          between_(static_cast<std::size_t>(width) + 1),
          designers_(static_cast<std::size_t>(width) + 1),
          fails_(static_cast<std::size_t>(width) + 1) {}

    void Add(const Columns& c, const RoadSegment& segment) {
        const std::size_t kind = IndexOf(segment.kind);
        const auto at = [](int column) { return static_cast<std::size_t>(column); };
        direct_[at(c.first)][kind] += c.firstShare;
        if (c.last > c.first) {
            direct_[at(c.last)][kind] += c.lastShare;
            // For columns 2 to 4 this is +1 at 3 and -1 at 4, which covers column 3 alone. For two
            // adjacent columns both land on the same slot and cancel.
            between_[at(c.first + 1)][kind] += 1;
            between_[at(c.last)][kind] -= 1;
        }
        // Counted rather than flagged, as segments may overlap and the end of one must not clear
        // the mark of another. The counts stand apart from the shares, so a failing segment too
        // thin for a pixel still marks its column.
        if (segment.designers) {
            ++designers_[at(c.first)];
            --designers_[at(c.last + 1)];
        }
        if (segment.Fails()) {
            ++fails_[at(c.first)];
            --fails_[at(c.last + 1)];
        }
    }

    [[nodiscard]] std::vector<BarRun> Runs(int laneHeight) const {
        std::vector<BarRun> runs;
        KindShares running{};
        int designers = 0;
        int fails = 0;
        for (std::size_t column = 0; column < direct_.size(); ++column) {
            KindShares shares{};
            double total = 0;
            for (std::size_t k = 0; k < kBarKindCount; ++k) {
                running[k] += between_[column][k];
                shares[k] = direct_[column][k] + running[k];
                total += shares[k];
            }
            designers += designers_[column];
            fails += fails_[column];
            // A column that no segment touches gets no run, and the hole keeps the runs on its two
            // sides from joining. The running shares are sums of whole numbers, so they come back
            // to exactly zero where the segments end.
            if (total <= 0) {
                continue;
            }
            BarRun run{static_cast<int>(column), static_cast<int>(column) + 1,
                       Stack(shares, total, laneHeight), designers > 0, fails > 0};
            if (!runs.empty() && runs.back().x1 == run.x0 && runs.back().heights == run.heights &&
                runs.back().designers == run.designers && runs.back().fails == run.fails) {
                runs.back().x1 = run.x1;
            } else {
                runs.push_back(run);
            }
        }
        return runs;
    }

  private:
    // Rounds the borders between linings, not their heights, so that the heights add up to the
    // lane's. Dividing by the total fills the lane even where the column is partly covered or
    // segments overlap. Three equal shares in 10 pixels have borders at 3, 7 and 10 and become 3,
    // 4 and 3 high.
    static std::array<std::uint16_t, kBarKindCount> Stack(const KindShares& shares, double total,
                                                          int laneHeight) {
        std::array<std::uint16_t, kBarKindCount> heights{};
        double sum = 0;
        long top = 0;
        for (std::size_t k = 0; k < kBarKindCount; ++k) {
            sum += shares[k];
            const long bottom = std::lround(sum / total * laneHeight);
            heights[k] = static_cast<std::uint16_t>(std::max(0L, bottom - top));
            top = std::max(top, bottom);
        }
        return heights;
    }

    std::vector<KindShares> direct_;
    std::vector<KindShares> between_;
    std::vector<int> designers_;
    std::vector<int> fails_;
};

std::vector<int> Boundaries(const RoadLane& lane, const ColumnMap& map, int width) {
    std::vector<int> boundaries;
    for (const RoadSegment& segment : lane.segments) {
        const double x0 = map.X(segment.low);
        const double x1 = map.X(segment.high);
        // Measured before clipping, so a long segment with only a little of it in view still shows
        // the end that is visible.
        if (!(x1 - x0 >= kBoundaryColumns)) {
            continue;
        }
        for (const double x : {x0, x1}) {
            // Ends at the edges of the picture are left out, which keeps the rounded columns from
            // 1 to width - 1.
            if (x > 0.5 && x < width - 0.5) {
                boundaries.push_back(static_cast<int>(std::lround(x)));
            }
        }
    }
    std::sort(boundaries.begin(), boundaries.end());
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
    return boundaries;
}

std::vector<PixelSpan> Spans(const std::vector<StationRange>& ranges, const ColumnMap& map) {
    std::vector<PixelSpan> spans;
    for (const StationRange& range : ranges) {
        const std::optional<Columns> c = map.Touched(range.from, range.to);
        if (!c) {
            continue;
        }
        // After columns 3 and 4, held as 3 up to 5, a range that starts in column 5 extends the
        // span. The max keeps the span from shrinking when a range lies inside the one before.
        if (!spans.empty() && c->first <= spans.back().x1) {
            spans.back().x1 = std::max(spans.back().x1, c->last + 1);
        } else {
            spans.push_back({c->first, c->last + 1});
        }
    }
    return spans;
}

// The lowest (or highest) safety factor over each column. Segments are
// taken from the lowest factor up (or the highest down), each filling the
// columns not yet filled, which the `next` links skip over: every column is
// filled once however many segments cover it.
class ExtremePerColumn {
  public:
    // A column linked to itself is unfilled. The slot past the last column is never filled, so it
    // ends every search.
    explicit ExtremePerColumn(int width)
        : value_(static_cast<std::size_t>(width)), next_(static_cast<std::size_t>(width) + 1) {
        std::iota(next_.begin(), next_.end(), 0);
    }

    // The first value to reach a column stays, so the order of the calls decides the result. With
    // 1 and 2 filled, a fill from 0 to 3 writes 0, follows the links from 1 to 3, writes that and
    // stops.
    void Fill(const Columns& c, double value) {
        for (int column = Next(c.first); column <= c.last; column = Next(column + 1)) {
            value_[static_cast<std::size_t>(column)] = value;
            next_[static_cast<std::size_t>(column)] = column + 1;
        }
    }
    [[nodiscard]] const std::optional<double>& At(int column) const {
        return value_[static_cast<std::size_t>(column)];
    }

  private:
    int Next(int column) {
        int root = column;
        while (next_[static_cast<std::size_t>(root)] != root) {
            root = next_[static_cast<std::size_t>(root)];
        }
        // Points the links just followed straight at the column found, so that later searches over
        // the same filled stretch are short.
        while (next_[static_cast<std::size_t>(column)] != root) {
            column = std::exchange(next_[static_cast<std::size_t>(column)], root);
        }
        return root;
    }

    std::vector<std::optional<double>> value_;
    std::vector<int> next_;
};

std::vector<SafetyRun> Safety(const RoadLane& lane, const ColumnMap& map, int width) {
    struct Judged {
        Columns columns;
        double factor;
    };
    std::vector<Judged> judged;
    for (const RoadSegment& segment : lane.segments) {
        const std::optional<double>& factor = segment.judgement.safetyFactor;
        // A NaN among the factors would break the ordering that the sort relies on.
        if (!factor || !std::isfinite(*factor)) {
            continue;
        }
        if (const std::optional<Columns> c = map.Touched(segment.low, segment.high)) {
            judged.push_back({*c, *factor});
        }
    }
    std::sort(judged.begin(), judged.end(),
              [](const Judged& a, const Judged& b) { return a.factor < b.factor; });
    ExtremePerColumn lowest(width);
    ExtremePerColumn highest(width);
    for (const Judged& j : judged) {
        lowest.Fill(j.columns, j.factor);
    }
    for (auto j = judged.rbegin(); j != judged.rend(); ++j) {
        highest.Fill(j->columns, j->factor);
    }
    std::vector<SafetyRun> runs;
    for (int column = 0; column < width; ++column) {
        // Both fills went over the same columns, so `highest` has a value wherever `lowest` has
        // one.
        if (!lowest.At(column)) {
            continue;
        }
        const SafetyRun run{column, column + 1, *lowest.At(column), *highest.At(column)};
        if (!runs.empty() && runs.back().x1 == column && runs.back().lowest == run.lowest &&
            runs.back().highest == run.highest) {
            runs.back().x1 = run.x1;
        } else {
            runs.push_back(run);
        }
    }
    return runs;
}

// A view whose columns each cover some feet of road, however few: one of no
// length, or reaching further than a double holds, shows nothing.
bool Drawable(StationRange view, double width) {
    // A tiny length can pass the test for being above zero and still make this division overflow,
    // hence the separate check of the scale.
    const double scale = width / view.Length();
    return view.Length() > 0 && std::isfinite(view.Length()) && std::isfinite(scale) && scale > 0;
}

}  // namespace

RoadColumns LayOutRoad(const RoadPlan& plan, StationRange view, int width, int laneHeight) {
    RoadColumns columns;
    if (width <= 0 || laneHeight <= 0 || !Drawable(view, width)) {
        return columns;
    }
    columns.width = width;
    columns.laneHeight = laneHeight;
    const ColumnMap map(view, width);
    for (const Lane lane : kLanes) {
        const RoadLane& of = plan.Of(lane);
        LaneColumns& out = columns.lanes[IndexOf(lane)];
        Coverage coverage(width);
        for (const RoadSegment& segment : of.segments) {
            if (const std::optional<Columns> c = map.Touched(segment.low, segment.high)) {
                coverage.Add(*c, segment);
            }
        }
        out.bars = coverage.Runs(laneHeight);
        out.boundaries = Boundaries(of, map, width);
        out.gaps = Spans(of.gaps, map);
        out.overlaps = Spans(of.overlaps, map);
        out.safety = Safety(of, map, width);
    }
    return columns;
}

std::vector<StationTick> StationTicks(StationRange view, double width, double spacing,
                                      UnitSystem units) {
    std::vector<StationTick> ticks;
    if (!(width > 0) || !(spacing > 0) || !std::isfinite(spacing) || !Drawable(view, width)) {
        return ticks;
    }
    const double scale = width / view.Length();
    // The round steps are of the unit the stations are shown in.
    const double unitFeet = 1 / ValueIn(1, units::kStationFeet, units);
    // The wanted spacing in feet, then in the unit shown. For 1000 feet over 500 columns, a
    // spacing of 80 is 160 feet and the step becomes 200. The least step of 1 keeps ticks on whole
    // feet or metres.
    const std::optional<double> step = RoundStepUp(spacing / scale / unitFeet, 1);
    if (!step) {
        return ticks;
    }
    // Counted rather than stepped, so that the loop ends even where a step
    // is below what a double tells apart at these stations.
    const double first = std::ceil(view.from / unitFeet / *step);
    // Steps are at least `spacing` columns wide, so no more ticks than this can fit.
    const double most = std::floor(width / spacing) + 1;
    for (double i = 0; i <= most; ++i) {
        const double feet = (first + i) * *step * unitFeet;
        if (feet > view.to) {
            break;
        }
        // Rounding may put the first tick just below the view, and at very large stations two
        // counts may give the same double.
        if (feet < view.from || (!ticks.empty() && feet == ticks.back().feet)) {
            continue;
        }
        ticks.push_back(
            {std::clamp((feet - view.from) * scale, 0.0, width), feet, TickLabel(feet, units)});
    }
    return ticks;
}

// The candidates rise as 1, 2, 5, 10, 20 and so on, so the first to reach `feet` is the smallest:
// 160 gives 200. `least` must be above zero, or the decade would never grow.
std::optional<double> RoundStepUp(double feet, double least) {
    for (double decade = least; std::isfinite(decade); decade *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * decade;
            if (!std::isfinite(step)) {
                return std::nullopt;
            }
            if (step >= feet) {
                return step;
            }
        }
    }
    return std::nullopt;
}

// Climbs the same steps but keeps the last that fits: 160 gives 100. When `feet` is below `least`
// the loop does not run and `least` is returned, although it is the larger.
double RoundStepDown(double feet, double least) {
    double best = least;
    for (double decade = least; decade <= feet && std::isfinite(decade); decade *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * decade;
            if (std::isfinite(step) && step <= feet) {
                best = step;
            }
        }
    }
    return best;
}

std::string TickLabel(double feet, UnitSystem units) {
    std::string text = StationIn(feet, units);
    const std::string_view none = units == UnitSystem::Si ? ".000" : ".00";
    // Dropped only as a whole, so a text ending in ".50" keeps its last zero.
    if (text.ends_with(none)) {
        text.resize(text.size() - none.size());
    }
    return text;
}

}  // namespace tessary::ui
