/*
 * Lays out and paints the printed quantities summary, and hands its pages to the PDF export. The
 * constructor measures the paper in points, cuts the road into strips and has PaginateSummary
 * divide the parts into blocks. paintPage then draws one page by sending each of its blocks to the
 * painter for that part, with the box the block was given. The painters read the same
 * SummaryMeasures as the pagination, so a height changed in only one of the two places would make
 * parts overlap or leave gaps.
 */
#include "ui/overview/quantities_summary.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>

#include "model/station.h"
#include "ui/details/sheet_page.h"
#include "ui/overview/figures/overview_text.h"
#include "ui/overview/road_picture.h"

namespace tessary::ui {
namespace {

// PaintMargins uses 12 of these points, 10 for the text and 2 down to the rule, which leaves 4
// clear. The constructor takes this and the footer off the page height, and paintPage moves the
// parts down by it.
constexpr double kRunningHead = 16;  // points above the parts
constexpr double kFooter = 16;       // points below them
constexpr double kBody = 8.5;
constexpr double kSmall = 7.5;
constexpr double kTable = 7;
constexpr double kPicture = 7;
constexpr double kStripPicture = 6.5;
constexpr double kStripCaption = 11;
// A strip's picture at its smallest: each lane with its marks and safety
// plot, then the ticks, in points for the strip's font.
constexpr double kStripLane = 25;
// With the caption these make up a strip's height: three lanes take 11 + 3 * 25 + 22 = 108 points,
// four take 133.
constexpr double kStripTicks = 22;

const QColor kStripe(0xf6, 0xf6, 0xf6);

// Rows under the totals for what they leave out: segment numbers and pay
// items make it two lines at most.
constexpr int kShortfallRows = 2;

// A part's heading with a rule beneath; returns the y below it.
double Heading(SheetPage& sheet, const QRectF& box, const QString& text, bool continued,
               const SummaryMeasures& m) {
    const QFont font = SheetPage::font(9.5, true);
    // The rule lies 4 points above the y returned, so a part's content starts 4 points clear of
    // it.
    const double h = sheet.points(m.heading - 4);
    sheet.write(QRectF(box.left(), box.top(), box.width(), h),
                continued ? text + QStringLiteral(" (continued)") : text, font);
    sheet.rule(box.top() + h, 0.6, kSheetInk, box.left(), box.right());
    return box.top() + sheet.points(m.heading);
}

struct Cell {
    QString label;
    QString value;
};

void PaintGrid(SheetPage& sheet, double y, double rowHeight,
               const std::vector<std::vector<Cell>>& rows) {
    const QFont label = SheetPage::font(kSmall);
    const QFont value = SheetPage::font(kBody, true);
    const QRectF& a = sheet.area();
    const double pad = sheet.points(3);
    for (const std::vector<Cell>& row : rows) {
        // The cells of a row share the full width evenly, so a row with a single cell, such as the
        // description, runs right across.
        const double width = a.width() / static_cast<double>(row.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            const QRectF cell(a.left() + width * static_cast<double>(i), y, width, rowHeight);
            // The label takes 38% of its cell but at most 110 points. On a width of 540 points, a
            // cell of 270 gives it 102.6, while a cell of 540 would give 205.2 and is held to 110.
            const double split = std::min(cell.width() * 0.38, sheet.points(110));
            // The band is filled before the frame and the texts, which would otherwise be covered
            // by it.
            sheet.painter().fillRect(QRectF(cell.left(), cell.top(), split, cell.height()),
                                     kSheetBand);
            sheet.frame(cell);
            sheet.write(QRectF(cell.left() + pad, cell.top(), split - pad * 2, rowHeight),
                        row[i].label, label, Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
            sheet.write(QRectF(cell.left() + split + pad, cell.top(),
                               cell.width() - split - pad * 2, rowHeight),
                        row[i].value, value);
        }
        y += rowHeight;
    }
}

// Shared by the title's grid and the running head, so both state the limits in the same form and
// units.
QString Limits(const SheetHeader& header) {
    return StationLimits(header.project.lsl.Text(), header.project.usl.Text(), header.units);
}

// Works downward from the top of the box and never looks at its height. The steps are 5, 20, 13
// and 6 points, then three grid rows of 15, so the title needs 89 points in all.
void PaintTitle(SheetPage& sheet, const QRectF& box, const SheetHeader& header) {
    const QFont title = SheetPage::font(15, true);
    const QFont small = SheetPage::font(kSmall);
    double y = box.top();
    sheet.painter().fillRect(QRectF(box.left(), y, box.width(), sheet.points(2.5)), kSheetInk);
    y += sheet.points(5);
    const double h = sheet.points(20);
    sheet.write(QRectF(box.left(), y, box.width() * 0.7, h), QStringLiteral("QUANTITIES SUMMARY"),
                title);
    sheet.write(QRectF(box.left() + box.width() * 0.5, y, box.width() * 0.5, h),
                SheetText(header.project.pn.Text()), title, Qt::AlignRight | Qt::AlignVCenter);
    y += h;
    sheet.write(QRectF(box.left(), y, box.width(), sheet.points(10)),
                header.units == UnitSystem::Si
                    ? QStringLiteral("Roadside ditch linings in SI units, by station and side")
                    : QStringLiteral("Roadside ditch linings in the units they are paid in, by "
                                     "station and side"),
                small, Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
    y += sheet.points(13);
    sheet.rule(y, 1.0, kSheetInk, box.left(), box.right());
    y += sheet.points(6);
    QString description = SheetText(header.project.ProjectDesc.Text());
    // A grid row is one line high, so line breaks become semicolons. The pair goes first:
    // replacing the lone newline first would leave a carriage return behind in the text.
    description.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
    description.replace(QLatin1Char('\n'), QStringLiteral("; "));
    // An empty return period leaves its cell blank, so that the word "years" does not stand there
    // without a number.
    PaintGrid(sheet, y, sheet.points(15),
              {{{QStringLiteral("Project number"), SheetText(header.project.pn.Text())},
                {QStringLiteral("County"), SheetText(header.project.co.Text())}},
               {{QStringLiteral("Design return period"),
                 header.project.drp.empty()
                     ? QString()
                     : SheetText(header.project.drp.Text()) + QStringLiteral(" years")},
                {QStringLiteral("Project limits"), Limits(header)}},
               {{QStringLiteral("Description"), description}}});
}

void PaintAssumptions(SheetPage& sheet, const QRectF& box, const ProjectOverview& overview,
                      const SummaryMeasures& m) {
    const double y = Heading(sheet, box, QStringLiteral("Assumptions"), false, m);
    const std::vector<std::string> lines = AssumptionLines(overview.assumptions);
    const QFont body = SheetPage::font(kBody);
    const double h = sheet.points(10.5);
    // Rounded up, so the left column takes the odd line: seven lines make four and three, and
    // index 4 starts the right column at row 0.
    const std::size_t perColumn = (lines.size() + 1) / 2;
    const double half = box.width() / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double x = box.left() + (i < perColumn ? 0 : half);
        const double top = y + h * static_cast<double>(i % perColumn);
        sheet.write(QRectF(x, top, half - sheet.points(6), h),
                    QStringLiteral("\u2022 ") + SheetText(lines[i]), body);
    }
}

void PaintRoad(SheetPage& sheet, const QRectF& box, const RoadPlan& plan, double fontPoints,
               const RoadPictureOptions& options) {
    // Saved and restored around the picture so that the pen, font or other state it sets does not
    // reach the parts painted after it.
    sheet.painter().save();
    const RoadPicture picture = PrepareRoadPicture(plan, box, SheetPage::font(fontPoints),
                                                   sheet.painter().device(), 1, options);
    PaintRoadPicture(sheet.painter(), picture);
    sheet.painter().restore();
}

void PaintRoadWhole(SheetPage& sheet, const QRectF& box, const ProjectOverview& overview,
                    const SummaryMeasures& m, UnitSystem units) {
    const double y = Heading(sheet, box, QStringLiteral("Linings along the road"), false, m);
    const QRectF frame(box.left(), y, box.width(), box.bottom() - y);
    // No station range is given, so the picture covers the whole plan, where PaintStrips passes
    // one stretch at a time. The inset keeps it 2 points from the edges at the left, top and
    // right.
    PaintRoad(sheet, frame.adjusted(sheet.points(2), sheet.points(2), -sheet.points(2), 0),
              overview.plan, kPicture, {std::nullopt, true, units});
}

// Columns by their shares of the width, each text aligned in its column.
void PaintRow(SheetPage& sheet, const QRectF& row, const std::vector<double>& shares,
              const std::vector<QString>& texts, const std::vector<bool>& right, const QFont& font,
              const QColor& colour = kSheetInk) {
    // Shares are relative and need not add up to 1 or 100. In the totals table they add up to 9.2,
    // so the first column, at 2.4, gets about 141 of 540 points.
    double total = 0;
    for (const double share : shares) {
        total += share;
    }
    const double pad = sheet.points(2.5);
    double x = row.left();
    // Stops at the shorter of the two lists: texts beyond the last share are not drawn. The
    // alignment list has no such check and must cover every column drawn.
    for (std::size_t c = 0; c < shares.size() && c < texts.size(); ++c) {
        const double width = row.width() * shares[c] / total;
        sheet.write(QRectF(x + pad, row.top(), width - pad * 2, row.height()), texts[c], font,
                    Qt::AlignVCenter | (right[c] ? Qt::AlignRight : Qt::AlignLeft), colour);
        x += width;
    }
}

void PaintTotals(SheetPage& sheet, const QRectF& box, const ProjectOverview& overview,
                 const SummaryMeasures& m, UnitSystem units) {
    double y = Heading(sheet, box, QStringLiteral("Totals by pay item and side"), false, m);
    // Seven columns: pay item, unit, four side groups and the total. Another side group needs an
    // entry both here and in the alignments below, or the last column would fall away.
    const std::vector<double> shares = {2.4, 0.7, 1.2, 1.2, 1.2, 1.2, 1.3};
    const std::vector<bool> right = {false, false, true, true, true, true, true};
    const double h = sheet.points(m.totalsRow);
    std::vector<QString> heading = {QStringLiteral("Pay item"), QStringLiteral("Unit")};
    for (const std::string_view side : kSideGroupNames) {
        heading.push_back(SheetText(side));
    }
    heading.push_back(QStringLiteral("Total"));
    sheet.painter().fillRect(QRectF(box.left(), y, box.width(), h), kSheetBand);
    PaintRow(sheet, QRectF(box.left(), y, box.width(), h), shares, heading, right,
             SheetPage::font(kSmall, true));
    y += h;
    // Each line takes one row of m.totalsRow, the height that TotalsRows counts in. A change to
    // the rows drawn here has to be made there too.
    for (const TotalsLine& line : TotalsLines(overview, units)) {
        std::vector<QString> texts = {SheetText(line.item), SheetText(line.unit)};
        for (const std::string& cell : line.cells) {
            texts.push_back(SheetText(cell));
        }
        PaintRow(sheet, QRectF(box.left(), y, box.width(), h), shares, texts, right,
                 SheetPage::font(kBody));
        sheet.rule(y + h, 0.3, kSheetRule, box.left(), box.right());
        y += h;
    }
    // The words may wrap, so they are drawn by the painter itself with TextWordWrap, over the rows
    // that TotalsRows adds for them.
    if (const std::optional<std::string> shortfall = TotalsShortfall(overview.quantities)) {
        QFont font = SheetPage::font(kSmall);
        font.setItalic(true);
        sheet.painter().setFont(font);
        sheet.painter().setPen(kSheetQuietInk);
        sheet.painter().drawText(
            QRectF(box.left() + sheet.points(2.5), y, box.width() - sheet.points(5),
                   h * kShortfallRows),
            static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap),
            SheetText(*shortfall));
    }
}

// The totals' rows: a line each, and the words on what they leave out.
int TotalsRows(const ProjectOverview& overview) {
    // Feeds the pagination, so it must match what PaintTotals draws: six lines with a shortfall
    // count as 8 rows, without one as 6.
    const int lines = static_cast<int>(TotalsLines(overview).size());
    return TotalsShortfall(overview.quantities) ? lines + kShortfallRows : lines;
}

void PaintStrips(SheetPage& sheet, const QRectF& box, const SummaryBlock& block,
                 const ProjectOverview& overview, const std::vector<StationRange>& strips,
                 const SummaryMeasures& m, UnitSystem units) {
    double y = Heading(sheet, box, QStringLiteral("Linings along the road, in stretches"),
                       block.continued, m);
    const QFont caption = SheetPage::font(kSmall, true);
    // The block's range indexes the list of all strips, so numbering runs on across pages: of five
    // strips, a block with first 2 and count 2 shows stretches 3 and 4 of 5.
    for (int i = block.first; i < block.first + block.count; ++i) {
        const StationRange& strip = strips[static_cast<std::size_t>(i)];
        // Both tick labels go into a single arg() call, which replaces them in one pass, so a
        // percent sign in the first cannot be taken for a place marker.
        sheet.write(QRectF(box.left(), y, box.width(), sheet.points(kStripCaption)),
                    QStringLiteral("Stretch %1 of %2: Sta. %3 to %4")
                        .arg(i + 1)
                        .arg(strips.size())
                        .arg(SheetText(TickLabel(strip.from, units)),
                             SheetText(TickLabel(strip.to, units))),
                    caption);
        // What the caption leaves of the strip, less 2 points of space before the next one: 108 -
        // 11 - 2 = 95 points with three lanes.
        const QRectF picture(box.left(), y + sheet.points(kStripCaption), box.width(),
                             sheet.points(m.roadStrip - kStripCaption - 2));
        PaintRoad(sheet, picture, overview.plan, kStripPicture, {strip, false, units});
        y += sheet.points(m.roadStrip);
    }
}

// One share for each entry of kSegmentColumns, in the same order. The headings are read by this
// list's index, so a share without a column would reach past their end. They add up to 11.6, which
// gives the first column about 6% of the width.
const std::vector<double> kSegmentShares = {0.7, 1.15, 1.15, 0.85, 1.05, 1.0,
                                            0.8, 1.0,  0.95, 0.95, 1.0,  1.0};

double SegmentSharesTotal() {
    double total = 0;
    for (const double share : kSegmentShares) {
        total += share;
    }
    return total;
}

// The segment table's two-line headings on their band, each in its column.
void PaintSegmentHeadings(SheetPage& sheet, const QRectF& band,
                          const std::vector<QString>& headings, const std::vector<bool>& right) {
    // The headings are drawn straight onto the band with the font and pen set once for all of
    // them. Widths and padding follow PaintRow's arithmetic, which keeps each heading above its
    // column.
    sheet.painter().fillRect(band, kSheetBand);
    const double total = SegmentSharesTotal();
    double x = band.left();
    const double pad = sheet.points(2.5);
    sheet.painter().setFont(SheetPage::font(kTable, true));
    sheet.painter().setPen(kSheetInk);
    for (std::size_t c = 0; c < kSegmentShares.size(); ++c) {
        const double width = band.width() * kSegmentShares[c] / total;
        sheet.painter().drawText(
            QRectF(x + pad, band.top(), width - pad * 2, band.height()),
            static_cast<int>(Qt::AlignVCenter | (right[c] ? Qt::AlignRight : Qt::AlignLeft)),
            headings[c]);
        x += width;
    }
}

void PaintSegmentTable(SheetPage& sheet, const QRectF& box, const SummaryBlock& block,
                       const ProjectOverview& overview, const SummaryMeasures& m,
                       UnitSystem units) {
    double y =
        Heading(sheet, box, QStringLiteral("Quantities of each segment"), block.continued, m);
    std::vector<QString> headings;
    std::vector<bool> right;
    // Headings and alignments come from the same column entries, and the alignments serve the rows
    // below as well, so numbers stand at the right under their headings.
    for (const SegmentColumnEntry& entry : kSegmentColumns) {
        headings.push_back(SheetText(entry.HeadingIn(units)));
        right.push_back(entry.number);
    }
    const double headerHeight = sheet.points(m.tableHeader);
    PaintSegmentHeadings(sheet, QRectF(box.left(), y, box.width(), headerHeight), headings, right);
    y += headerHeight;
    const double h = sheet.points(m.tableRow);
    const QFont font = SheetPage::font(kTable);
    // A block without rows still has its heading and column titles, then this one line in place of
    // the table.
    if (block.count == 0) {
        sheet.write(QRectF(box.left(), y, box.width(), h),
                    QStringLiteral("The project has no segments."), font,
                    Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
        return;
    }
    const double total = SegmentSharesTotal();
    double identityWidth = 0;  // segment, stations, side, type
    // Runs up to and including Type, so the sum is where the next column starts.
    for (std::size_t c = 0; c <= static_cast<std::size_t>(SegmentColumn::Type); ++c) {
        identityWidth += box.width() * kSegmentShares[c] / total;
    }
    for (int row = block.first; row < block.first + block.count; ++row) {
        const QRectF line(box.left(), y, box.width(), h);
        // Striping starts over with each block: if it begins at row 30, rows 31 and 33 are shaded
        // and its first row never is. The fill comes before the text, which has to lie on top.
        if ((row - block.first) % 2 == 1) {
            sheet.painter().fillRect(line, kStripe);
        }
        const SegmentLine cells = SegmentLineOf(overview, row, units);
        std::vector<QString> texts;
        for (const std::string& cell : cells.cells) {
            texts.push_back(SheetText(cell));
        }
        PaintRow(sheet, line, kSegmentShares, texts, right, font);
        // The reason for missing quantities is written on the segment's own row, from the column
        // after Type to the right edge, so the cells that identify the segment stay readable.
        if (!cells.note.empty()) {
            QFont note = font;
            note.setItalic(true);
            sheet.write(QRectF(box.left() + identityWidth + sheet.points(2.5), y,
                               box.width() - identityWidth - sheet.points(5), h),
                        QStringLiteral("No quantities: ") + SheetText(cells.note), note,
                        Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
        }
        y += h;
    }
    sheet.rule(y, 0.4, kSheetRule, box.left(), box.right());
}

// Draws one line of m.checkLine for each finding in the block's range, in the order the overview
// holds them.
void PaintChecks(SheetPage& sheet, const QRectF& box, const SummaryBlock& block,
                 const ProjectOverview& overview, const SummaryMeasures& m, UnitSystem units) {
    double y = Heading(sheet, box, QStringLiteral("Station checks"), block.continued, m);
    const QFont body = SheetPage::font(kBody);
    const double h = sheet.points(m.checkLine);
    // An empty block says outright that nothing was found, so the reader can tell a clean result
    // from a part left out.
    if (block.count == 0) {
        sheet.write(QRectF(box.left(), y, box.width(), h),
                    QStringLiteral("No overlaps, gaps, reversed segments or segments outside "
                                   "the station limits."),
                    body, Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
        return;
    }
    for (int i = block.first; i < block.first + block.count; ++i) {
        sheet.write(
            QRectF(box.left(), y, box.width(), h),
            QStringLiteral("\u2022 ") +
                SheetText(DescribeFinding(overview.findings[static_cast<std::size_t>(i)], units)),
            body);
        y += h;
    }
}

void PaintSignOff(SheetPage& sheet, const QRectF& box, const SummaryMeasures& m) {
    const double y = Heading(sheet, box, QStringLiteral("Sign-off"), false, m);
    const double gap = sheet.points(18);
    // Two equal frames with 18 points between them: on a width of 540 each is 261 wide, and the
    // second starts 279 from the left.
    const double half = (box.width() - gap) / 2;
    const QFont label = SheetPage::font(kSmall);
    for (const auto& [x, who] :
         {std::pair{box.left(), QStringLiteral("Quantities computed by")},
          std::pair{box.left() + half + gap, QStringLiteral("Checked by")}}) {
        const QRectF frame(x, y, half, sheet.points(m.signOff - 4));
        sheet.frame(frame, 0.5);
        // The name gets 64% of the frame and the date the rest, about 167 and 94 points of 261.
        const double split = frame.left() + half * 0.64;
        sheet.painter().drawLine(QPointF(split, frame.top()), QPointF(split, frame.bottom()));
        const double h = sheet.points(10);
        sheet.write(QRectF(frame.left() + sheet.points(4), frame.top() + sheet.points(2),
                           split - frame.left() - sheet.points(8), h),
                    who, label, Qt::AlignLeft | Qt::AlignTop, kSheetQuietInk);
        sheet.write(QRectF(split + sheet.points(4), frame.top() + sheet.points(2),
                           frame.right() - split - sheet.points(8), h),
                    QStringLiteral("Date"), label, Qt::AlignLeft | Qt::AlignTop, kSheetQuietInk);
    }
}

// Draws what lies outside the parts, in the strips that the constructor took off the page height.
// The index counts from 0, the printed page number from 1.
void PaintMargins(SheetPage& sheet, const SheetHeader& header, int index, int count) {
    const QFont small = SheetPage::font(kSmall);
    const QRectF& a = sheet.area();
    const double h = sheet.points(10);
    // The first page has no running head. Its strip is left empty all the same, since paintPage
    // starts the parts at the same height on each page.
    if (index > 0) {
        const QRectF head(a.left(), a.top(), a.width(), h);
        QString project =
            QStringLiteral("Quantities summary, project ") + SheetText(header.project.pn.Text());
        if (!header.project.co.empty()) {
            project += QStringLiteral(", ") + SheetText(header.project.co.Text()) +
                       QStringLiteral(" County");
        }
        // The project and its limits share one rectangle, one aligned to each side.
        sheet.write(head, project, small, Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
        sheet.write(head, Limits(header), small, Qt::AlignRight | Qt::AlignVCenter, kSheetQuietInk);
        sheet.rule(head.bottom() + sheet.points(2), 0.4, kSheetRule, a.left(), a.right());
    }
    // The footer needs 12 points at the bottom, 10 for its text and 2 up to the rule, so it stays
    // within the 16 of kFooter. Its three texts share the line at the left, centre and right.
    const QRectF foot(a.left(), a.bottom() - h, a.width(), h);
    sheet.rule(foot.top() - sheet.points(2), 0.5, kSheetInk, a.left(), a.right());
    sheet.write(foot, SheetText(header.program), small, Qt::AlignLeft | Qt::AlignVCenter,
                kSheetQuietInk);
    sheet.write(foot, QStringLiteral("Printed ") + SheetText(header.date), small,
                Qt::AlignHCenter | Qt::AlignVCenter, kSheetQuietInk);
    sheet.write(foot, QStringLiteral("Page %1 of %2").arg(index + 1).arg(count), small,
                Qt::AlignRight | Qt::AlignVCenter, kSheetQuietInk);
}

}  // namespace

// The overview must not be null, as it is read at once. After the initializers only overview_ may
// be used, because the parameter has been moved from.
QuantitiesSummary::QuantitiesSummary(std::shared_ptr<const ProjectOverview> overview,
                                     SheetHeader header, const QPageSize& paper)
    : overview_(std::move(overview)), header_(std::move(header)), layout_(SheetLayout(paper)) {
    const QRectF printable = layout_.paintRect(QPageLayout::Point);
    // The layout is measured in points, like the heights of the parts. A printable height of 760
    // leaves 760 - 16 - 16 = 728 for them.
    measures_.pageHeight = printable.height() - kRunningHead - kFooter;
    // A fourth lane is reserved only when the plan uses Lane::Other; otherwise each strip is 25
    // points lower and more of them can fit on a page.
    const int lanes = overview_->plan.Uses(Lane::Other) ? 4 : 3;
    measures_.roadStrip = kStripCaption + lanes * kStripLane + kStripTicks;
    // The road's picture leaves room for the lane names at its left.
    strips_ = RoadStrips(overview_->plan, printable.width() * 0.9);
    // Comes last because it needs both the strip height set above and the number of strips just
    // cut. The four counts are totals rows, strips, segments and findings.
    pages_ = PaginateSummary(
        measures_, {TotalsRows(*overview_), static_cast<int>(strips_.size()), overview_->RowCount(),
                    static_cast<int>(overview_->findings.size())});
}

// Paints the page at index, counted from 0 and below pageCount(). It changes nothing in the
// summary and gives the painter back in the state it came in, so pages can be drawn in any order.
void QuantitiesSummary::paintPage(QPainter& painter, const QRectF& area, int index) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    SheetPage sheet(painter, area);
    PaintMargins(sheet, header_, index, pageCount());
    const double top = area.top() + sheet.points(kRunningHead);
    for (const SummaryBlock& block : pages_.at(static_cast<std::size_t>(index)).blocks) {
        // The block's place and height are in points from the top of the parts; sheet.points turns
        // them into the painter's units, in which area is already given.
        const QRectF box(area.left(), top + sheet.points(block.top), area.width(),
                         sheet.points(block.height));
        switch (block.part) {
            case SummaryPart::Title:
                PaintTitle(sheet, box, header_);
                break;
            case SummaryPart::Assumptions:
                PaintAssumptions(sheet, box, *overview_, measures_);
                break;
            case SummaryPart::RoadWhole:
                PaintRoadWhole(sheet, box, *overview_, measures_, header_.units);
                break;
            case SummaryPart::Totals:
                PaintTotals(sheet, box, *overview_, measures_, header_.units);
                break;
            case SummaryPart::RoadStrips:
                PaintStrips(sheet, box, block, *overview_, strips_, measures_, header_.units);
                break;
            case SummaryPart::SegmentTable:
                PaintSegmentTable(sheet, box, block, *overview_, measures_, header_.units);
                break;
            case SummaryPart::StationChecks:
                PaintChecks(sheet, box, block, *overview_, measures_, header_.units);
                break;
            case SummaryPart::SignOff:
                PaintSignOff(sheet, box, measures_);
                break;
        }
    }
    painter.restore();
}

// Returns the outcome itself, so the summary need only live as long as the call and the painting
// lambda can hold it by reference.
ExportOutcome ExportQuantitiesSummary(const std::string& path, const QuantitiesSummary& summary,
                                      const StepRunner& run) {
    return ExportPdfPages(
        path, SummaryPdfSetup(summary), summary.pageCount(),
        [&summary](QPainter& painter, const QRectF& page, int index) {
            summary.paintPage(painter, page, index);
        },
        run);
}

// Reports through written and not by a return value. The painting lambda owns a share of the
// summary, which keeps it alive for as long as pages remain to be drawn.
void ExportQuantitiesSummary(const std::string& path,
                             std::shared_ptr<const QuantitiesSummary> summary,
                             const SteppedWork& run, std::function<void(ExportOutcome)> written) {
    // The setup and the page count are read before the call because the summary is moved into the
    // lambda there. Arguments are evaluated in no fixed order, so reading them in the call could
    // meet an empty pointer.
    const PdfSetup setup = SummaryPdfSetup(*summary);
    const int pages = summary->pageCount();
    ExportPdfPages(
        path, setup, pages,
        [summary = std::move(summary)](QPainter& painter, const QRectF& page, int index) {
            summary->paintPage(painter, page, index);
        },
        run, std::move(written));
}

// Used by both exports, so they give the PDF the same title and program. The page layout is the
// one the summary was paginated for; another paper size would not fit the blocks.
PdfSetup SummaryPdfSetup(const QuantitiesSummary& summary) {
    return {QStringLiteral("Quantities summary ") +
                QString::fromStdString(summary.header().project.pn.Text()),
            QString::fromStdString(summary.header().program), summary.pageLayout()};
}

}  // namespace tessary::ui
