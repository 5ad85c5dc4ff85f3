/*
 * Paints one page with a segment's design. Most section painters take the y where they start and
 * return the y below them, so PaintDesignSheet chains title, project, segment, hydrology and
 * comparison downwards. The footer, signatures and input checks are placed upwards from the page's
 * end by their computed heights, and the cross-section gets the gap between the two stacks. A
 * height function must therefore agree with the painter it measures for, or sections drift into
 * each other. Figures arrive in the segment's details; the code here formats them in the chosen
 * units and lays them out.
 */
#include "ui/details/design_sheet.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

#include "engine/input_checks.h"
#include "engine/riprap_gradation.h"
#include "engine/stored_type.h"
#include "model/display_units.h"
#include "model/number_text.h"
#include "ui/base/program_identity.h"
#include "ui/details/comparison_columns.h"
#include "ui/details/cross_section.h"
#include "ui/details/input_check_list.h"
#include "ui/details/sheet_page.h"

namespace tessary::ui {
namespace {

// Fills the chosen lining's row in the comparison, beneath its text and the grid lines.
const QColor kChosen(0xff, 0xe9, 0x8a);
// Ink of the hold mark as well as of the preview warning and its box.
const QColor kPreview(0xa0, 0x26, 0x26);

// Type sizes given to page.font: kBody for figures and sentences, kSmall for grid labels, table
// headings, notes and the footer.
constexpr double kBody = 8.5;
constexpr double kSmall = 7.5;

// A heading with a rule beneath; returns the y below it.
double SectionHeading(SheetPage& page, double y, const QString& text) {
    // ChecksHeight counts this heading as one bold 9.5 line and 3 points, so a change to the font
    // or the spacing here has to be made there too.
    const QFont font = page.font(9.5, true);
    const double h = page.lineHeight(font);
    page.write(QRectF(page.area().left(), y, page.area().width(), h), text, font);
    page.rule(y + h, 0.6, kSheetInk);
    return y + h + page.points(3);
}

double PaintTitleBlock(SheetPage& page, double y, const SegmentView& view, SheetNumber number) {
    const QFont title = page.font(15, true);
    const double h = page.lineHeight(title);
    const QRectF& a = page.area();
    page.painter().fillRect(QRectF(a.left(), y, a.width(), page.points(2.5)), kSheetInk);
    y += page.points(5);
    // The left box spans 70 % of the width and the right one starts at 60 %. They share a tenth of
    // the page, and their opposite alignment keeps the texts apart as long as neither fills its
    // box.
    page.write(QRectF(a.left(), y, a.width() * 0.7, h), QStringLiteral("DITCH LINING DESIGN SHEET"),
               title);
    // A segment number of zero or less is left out, and the heading reads just "Segment".
    page.write(
        QRectF(a.left() + a.width() * 0.6, y, a.width() * 0.4, h),
        view.number > 0 ? QStringLiteral("Segment %1").arg(view.number) : QStringLiteral("Segment"),
        title, Qt::AlignRight | Qt::AlignVCenter);
    y += h;
    const QFont small = page.font(kSmall);
    const double sh = page.lineHeight(small);
    page.write(QRectF(a.left(), y, a.width() * 0.7, sh),
               QStringLiteral("Tractive-force design of a trapezoidal roadside ditch"), small,
               Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
    page.write(QRectF(a.left() + a.width() * 0.6, y, a.width() * 0.4, sh),
               QStringLiteral("Sheet %1 of %2").arg(number.sheet).arg(number.sheets), small,
               Qt::AlignRight | Qt::AlignVCenter, kSheetQuietInk);
    y += sh + page.points(3);
    page.rule(y, 1.0, kSheetInk);
    return y + page.points(6);
}

// Label and value pairs in a grid of cells with hairlines.
struct Cell {
    // Inside this namespace the name Cell hides tessary::Cell, which is why FigureText spells that
    // one out in full.
    QString label;
    QString value;
};

double PaintGrid(SheetPage& page, double y, const std::vector<std::vector<Cell>>& rows,
                 double labelShare) {
    const QFont label = page.font(kSmall);
    const QFont value = page.font(kBody, true);
    const double h = page.lineHeight(value) + page.points(4);
    const QRectF& a = page.area();
    const double pad = page.points(3);
    for (const std::vector<Cell>& row : rows) {
        // Each row shares the full width equally among its own cells, so rows of different lengths
        // can stand in one grid.
        const double cellWidth = a.width() / static_cast<double>(row.size());
        for (size_t i = 0; i < row.size(); ++i) {
            const QRectF cell(a.left() + cellWidth * static_cast<double>(i), y, cellWidth, h);
            // A lone cell is twice as wide as one of a pair, so half the share keeps the label
            // bands aligned. With a share of 0.38 on a width of 500, a pair's band is 250 * 0.38 =
            // 95 and a lone one 500 * 0.19 = 95.
            const double split = cell.width() * (row.size() == 1 ? labelShare / 2 : labelShare);
            page.painter().setPen(QPen(kSheetRule, page.points(0.4)));
            page.painter().setBrush(Qt::NoBrush);
            page.painter().drawRect(cell);
            page.painter().fillRect(QRectF(cell.left(), cell.top(), split, cell.height()),
                                    kSheetBand);
            page.write(QRectF(cell.left() + pad, cell.top(), split - pad * 2, h), row[i].label,
                       label, Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
            page.write(
                QRectF(cell.left() + split + pad, cell.top(), cell.width() - split - pad * 2, h),
                row[i].value, value);
        }
        y += h;
    }
    return y + page.points(8);
}

double PaintProject(SheetPage& page, double y, const Project& project, UnitSystem units) {
    QString description = SheetText(project.ProjectDesc.Text());
    // The value cell is one line high, so line breaks become semicolons. The two-character break
    // goes first; replacing "\n" alone first would leave a stray "\r" before each semicolon.
    description.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
    description.replace(QLatin1Char('\n'), QStringLiteral("; "));
    // An empty return period stays blank rather than printing " years" without a number. The
    // description is alone in its row and so gets the full width.
    return PaintGrid(
        page, y,
        {{{QStringLiteral("Project number"), SheetText(project.pn.Text())},
          {QStringLiteral("County"), SheetText(project.co.Text())}},
         {{QStringLiteral("Design return period"),
           project.drp.empty() ? QString()
                               : SheetText(project.drp.Text()) + QStringLiteral(" years")},
          {QStringLiteral("Project limits"),
           StationLimits(project.lsl.Text(), project.usl.Text(), units)}},
         {{QStringLiteral("Description"), description}}},
        0.38);
}

struct Row {
    // The unit may be empty, for figures without a dimension and for plain words.
    QString label;
    QString value;
    QString unit;
};

// A column of labelled values with their units; returns the y below it.
double PaintRows(SheetPage& page, const QRectF& box, const QString& heading,
                 const std::vector<Row>& rows) {
    // Only the box's left, top and width count. PaintSegment passes a height of 0 and learns the
    // real end from the returned y.
    const QFont headingFont = page.font(kBody, true);
    const QFont label = page.font(kBody);
    const QFont value = page.font(kBody, true);
    const double h = page.lineHeight(label) + page.points(2.2);
    double y = box.top();
    page.write(QRectF(box.left(), y, box.width(), h), heading, headingFont);
    y += h;
    page.painter().setPen(QPen(kSheetRule, page.points(0.4)));
    page.painter().drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    y += page.points(2);
    // Half the width goes to the label, 28 % to the value and the remaining 22 % to the unit.
    // Values are set flush right, 4 points short of the units, so that figures line up beside
    // them.
    const double labelWidth = box.width() * 0.5;
    const double valueWidth = box.width() * 0.28;
    for (const Row& row : rows) {
        page.write(QRectF(box.left(), y, labelWidth, h), row.label, label);
        page.write(QRectF(box.left() + labelWidth, y, valueWidth - page.points(4), h), row.value,
                   value, Qt::AlignRight | Qt::AlignVCenter);
        page.write(QRectF(box.left() + labelWidth + valueWidth, y,
                          box.width() - labelWidth - valueWidth, h),
                   row.unit, label, Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
        y += h;
    }
    return y;
}

// A figure as typed or stored, in the units shown, and its unit's symbol.
QString FigureText(const tessary::Cell& cell, const units::Unit& unit, UnitSystem units) {
    return SheetText(TextIn(cell.Text(), cell.Number(), unit, units));
}
QString UnitText(const units::Unit& unit, UnitSystem units) {
    return SheetText(SymbolIn(unit, units));
}

std::vector<Row> InputRows(const SegmentFields& f, UnitSystem units) {
    // Area, discharge and bottom width go through FigureText and change with the unit system. The
    // slopes, the erosion index and the descriptive fields print their text as it stands, since a
    // ratio or a word has nothing to convert.
    return {
        {QStringLiteral("Drainage area"), FigureText(f.da, units::kAcres, units),
         UnitText(units::kAcres, units)},
        {QStringLiteral("Discharge Q"), FigureText(f.q, units::kCubicFeetPerSecond, units),
         UnitText(units::kCubicFeetPerSecond, units)},
        {QStringLiteral("Slope S"), SheetText(f.s.Text()), UnitText(units::kFootPerFoot, units)},
        {QStringLiteral("Erosion index EI"), SheetText(f.ei.Text()), QString()},
        {QStringLiteral("Bottom width b"), FigureText(f.b, units::kFeet, units),
         UnitText(units::kFeet, units)},
        {QStringLiteral("Left side slope z1"), SheetText(f.z1.Text()), QStringLiteral("H : 1V")},
        {QStringLiteral("Right side slope z2"), SheetText(f.z2.Text()), QStringLiteral("H : 1V")},
        {QStringLiteral("Channel geometry"), SheetText(f.cg.Text()), QString()},
        {QStringLiteral("Channel location"), SheetText(f.side.Text()), QString()},
    };
}

// A designer's riprap stores the largest stone of its class, which the
// comparison's "D50 needed" stands beside.
std::vector<Row> ResultRows(const SegmentView& view, UnitSystem units) {
    // A single row with a label and no figures keeps the column from being empty under its
    // heading.
    if (!view.stored) {
        return {{QStringLiteral("Not calculated yet"), QString(), QString()}};
    }
    const StoredResult& r = *view.stored;
    const StoredType type = DecodeStoredType(r.Type);
    // The stone row is renamed only when the stored type is a designer's, names a lining and that
    // lining is riprap. The lining is optional, so it is tested before it is dereferenced.
    const bool classSize =
        type.IsDesigners() && type.lining && DescriptorOf(*type.lining).IsRiprap();
    return {
        {QStringLiteral("Lining type"), SheetText(r.Type), QString()},
        {QStringLiteral("Manning's n"), SheetText(r.n), QString()},
        {QStringLiteral("Velocity V"), FigureText(r.v, units::kFeetPerSecond, units),
         UnitText(units::kFeetPerSecond, units)},
        {QStringLiteral("Normal depth Dn"), FigureText(r.Dn, units::kFeet, units),
         UnitText(units::kFeet, units)},
        {QStringLiteral("Depth of protection Dp"), FigureText(r.Dp, units::kFeet, units),
         UnitText(units::kFeet, units)},
        {classSize ? QStringLiteral("D50 of the class") : QStringLiteral("Median stone size D50"),
         FigureText(r.D50, units::kFeet, units), UnitText(units::kFeet, units)},
    };
}

double PaintSegment(SheetPage& page, double y, const SegmentDetails& details) {
    y = SectionHeading(page, y, SheetText(SegmentTitle(details.view, details.units)));
    const QRectF& a = page.area();
    // Two equal columns with a gap between them: 540 points of width give (540 - 18) / 2 = 261
    // points each. PaintSignOff uses the same split, so the signature boxes stand under these
    // columns.
    const double gap = page.points(18);
    const double half = (a.width() - gap) / 2;
    const double left = PaintRows(page, QRectF(a.left(), y, half, 0), QStringLiteral("Inputs"),
                                  InputRows(details.view.fields, details.units));
    // Three cases: nothing stored, a stored result that belongs to inputs other than those shown,
    // and a stored result of these inputs. The first is tested before the preview flag, so a
    // preview without a stored result is headed plainly.
    const QString resultHeading = !details.view.stored ? QStringLiteral("Design result")
                                  : details.choice.preview
                                      ? QStringLiteral("Stored result, of other inputs")
                                      : QStringLiteral("Design result, as stored");
    double right = PaintRows(page, QRectF(a.left() + half + gap, y, half, 0), resultHeading,
                             ResultRows(details.view, details.units));
    const QFont body = page.font(kBody);
    const QFont bold = page.font(kBody, true);
    const double h = page.lineHeight(body) + page.points(2.2);
    // Two rows are reserved for the choice even when its sentence fits on one, so what follows
    // starts at the same distance either way.
    const QRectF note(a.left() + half + gap, right + page.points(4), half, h * 2);
    page.painter().setFont(bold);
    page.painter().setPen(kSheetInk);
    const QString chosen = QStringLiteral("Chosen: ") + SheetText(ChoiceSentence(details.choice));
    page.painter().drawText(note, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, chosen);
    right = note.bottom();
    if (const std::optional<std::string> mark = HoldMark(details)) {
        // Beside the choice, on its line or below it where the line is full.
        const QRectF taken = page.painter().boundingRect(
            note, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, chosen + QStringLiteral("  "));
        // Measured for the painter's own device, so the width is in the same units as the
        // rectangles on a printer as on a screen.
        const QFontMetricsF metrics(bold, page.painter().device());
        const double width = metrics.horizontalAdvance(SheetText(*mark)) + page.points(2);
        // The mark joins the choice's line only if the sentence takes one line and leaves enough
        // width. The limit lies between one line and two: with a line height of 10, h is 12.2 and
        // the limit 18.3, so a height of 10 passes and one of 20 does not.
        const bool besideFits = note.right() - taken.right() >= width && taken.height() < h * 1.5;
        const QRectF place = besideFits ? QRectF(taken.right(), note.top(), width, h)
                                        : QRectF(note.left(), taken.bottom(), note.width(), h);
        page.painter().setPen(kPreview);
        page.painter().drawText(place, Qt::AlignLeft | Qt::AlignTop, SheetText(*mark));
        // A mark under a two-line sentence ends below the reserved note. In the same numbers it
        // ends at 20 + 12.2 = 32.2, while the note ends at 24.4.
        right = std::max(right, place.bottom());
    }
    // Placed after the mark, whose end has already been taken into right, so the box cannot cover
    // it.
    if (details.choice.preview) {
        const QRectF warning(note.left(), right + page.points(3), half, h * 2);
        page.painter().setPen(QPen(kPreview, page.points(0.8)));
        page.painter().setBrush(Qt::NoBrush);
        page.painter().drawRect(warning);
        page.painter().setFont(bold);
        page.painter().setPen(kPreview);
        page.painter().drawText(
            warning.adjusted(page.points(4), 0, -page.points(4), 0),
            Qt::AlignVCenter | Qt::TextWordWrap,
            QStringLiteral("PREVIEW: these inputs are not a stored design. Calculate the "
                           "segment before this sheet is signed."));
        right = warning.bottom();
    }
    // The next section starts below the longer of the two columns; the right one grows with the
    // mark and the warning.
    return std::max(left, right) + page.points(10);
}

// The sheet's table keeps to the bottom's figures; the chosen lining's side
// slopes get a line of their own beneath it.
constexpr std::array<ComparisonColumn, 10> kSheetColumns = {
    ComparisonColumn::Lining,   ComparisonColumn::Verdict,          ComparisonColumn::Roughness,
    ComparisonColumn::Depth,    ComparisonColumn::Velocity,         ComparisonColumn::Froude,
    ComparisonColumn::Shear,    ComparisonColumn::PermissibleShear, ComparisonColumn::SafetyFactor,
    ComparisonColumn::StoneSize};

// "left 4:1, K1 0.93, safety factor 1.38"
QString SideText(const SideAssessment& side, std::string_view name, std::string_view slope) {
    // K1 is dereferenced without a test, so it must be set; SidesLine makes sure of that for both
    // sides before it calls.
    QString text = SheetText(name) + QStringLiteral(" ") + SheetText(slope) +
                   QStringLiteral(":1, K1 ") + SheetText(FormatFixed(*side.K1, 2));
    if (side.K2) {
        text += QStringLiteral(", K2 ") + SheetText(FormatFixed(*side.K2, 2));
    }
    // A side without a safety factor is called too steep only when it also fails to hold. One that
    // holds without a factor ends after its K values.
    if (side.safetyFactor) {
        text += QStringLiteral(", safety factor ") + SheetText(FormatFixed(*side.safetyFactor, 2));
    } else if (!side.holds) {
        text += QStringLiteral(", too steep for any stone");
    }
    return text;
}

// "Side slopes with RRTP3: left 4:1, K1 0.93, K2 0.93, safety factor 1.38; right ..."; the
// line under the table says what K1 and K2 are.
std::optional<QString> SidesLine(const SegmentDetails& details) {
    if (!details.choice.lining) {
        return std::nullopt;
    }
    const LiningAssessment& chosen = details.comparison.Of(*details.choice.lining);
    const SideAssessment& left = chosen.On(Side::Left);
    const SideAssessment& right = chosen.On(Side::Right);
    // The sentence describes both sides, so it is dropped as a whole when either has no K1.
    if (!left.K1 || !right.K1) {
        return std::nullopt;
    }
    const SegmentFields& f = details.view.fields;
    return QStringLiteral("Side slopes with ") + SheetText(LiningCode(chosen.lining)) +
           QStringLiteral(": ") + SideText(left, "left", f.z1.Text()) + QStringLiteral("; ") +
           SideText(right, "right", f.z2.Text()) + QStringLiteral(".");
}

// The comparison's columns across the page; the lining column carries the
// choice's mark and so is the widest.
std::array<double, 10> ComparisonWidths(double pageWidth) {
    // Shares are relative and in the order of kSheetColumns. They add up to 10.8, so a width of
    // 540 gives the lining column 540 * 2.3 / 10.8 = 115 and a share of 0.9 gives 45. Dividing by
    // the total lets one share change without adjusting the others.
    const std::array<double, 10> shares = {2.3, 1.2, 0.9, 0.9, 1.0, 0.9, 0.9, 0.9, 0.9, 0.9};
    double total = 0;
    for (const double share : shares) {
        total += share;
    }
    std::array<double, 10> widths{};
    for (size_t c = 0; c < shares.size(); ++c) {
        widths[c] = pageWidth * shares[c] / total;
    }
    return widths;
}

// The comparison's grid from `top` to `bottom`: a box, the rows under the
// heading and the columns.
void DrawComparisonGrid(SheetPage& page, double top, double bottom, double headHeight,
                        double rowHeight, const std::array<double, 10>& widths) {
    const QRectF& a = page.area();
    QPainter& p = page.painter();
    p.setPen(QPen(kSheetRule, page.points(0.4)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(a.left(), top, a.width(), bottom - top));
    // Adding up row heights can end a hair short of the bottom through rounding. Stopping one unit
    // early keeps a line from being drawn over the box's lower edge.
    for (double line = top + headHeight; line < bottom - 1; line += rowHeight) {
        p.drawLine(QPointF(a.left(), line), QPointF(a.right(), line));
    }
    double x = a.left();
    // Stops before the last column, whose right edge is already drawn by the box.
    for (size_t c = 0; c + 1 < kSheetColumns.size(); ++c) {
        x += widths[c];
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
}

// The comparison's heading band at `y`, as tall as its tallest heading ("D50",
// "needed", "(ft)"); returns its height.
double PaintComparisonHeading(SheetPage& page, double y, const std::array<double, 10>& widths,
                              UnitSystem units) {
    const QFont headFont = page.font(kSmall, true);
    const QRectF& a = page.area();
    qsizetype headLines = 1;
    for (const ComparisonColumn column : kSheetColumns) {
        // A heading has one line more than it has line breaks, so "D50\nneeded\n(ft)" counts 2 + 1
        // = 3. The tallest one sets the band's height for every column.
        headLines =
            std::max(headLines, SheetText(HeadingText(column, units)).count(QLatin1Char('\n')) + 1);
    }
    const double headHeight =
        page.lineHeight(headFont) * static_cast<double>(headLines) + page.points(4);
    const double pad = page.points(3);
    QPainter& p = page.painter();
    p.fillRect(QRectF(a.left(), y, a.width(), headHeight), kSheetBand);
    double x = a.left();
    for (size_t c = 0; c < kSheetColumns.size(); ++c) {
        p.setFont(headFont);
        p.setPen(kSheetInk);
        // Without the single-line flag drawText breaks at the newlines, which the band's height
        // has allowed for.
        p.drawText(QRectF(x + pad, y, widths[c] - pad * 2, headHeight),
                   static_cast<int>(Qt::AlignCenter),
                   SheetText(HeadingText(kSheetColumns[c], units)));
        x += widths[c];
    }
    return headHeight;
}

// The stones each riprap gradation of the catalogue takes: "\u2264 0.573 ft
// (RRTP3), < 1.078 ft (RRTP1)".
QString GradationsText(UnitSystem units) {
    // Built from the catalogue on each call, so the note follows the gradations it lists. Linings
    // without a gradation are passed over, and the comma depends on the text so far, not on the
    // index, so a skipped first entry leaves no stray separator.
    QString text;
    for (const LiningDescriptor& lining : Linings()) {
        if (!lining.gradation) {
            continue;
        }
        text +=
            (text.isEmpty() ? QString() : QStringLiteral(", ")) +
            (lining.gradation->takesLargest ? QStringLiteral("\u2264 ") : QStringLiteral("< ")) +
            SheetText(
                FixedIn(lining.gradation->largestD50, kRoughnessDecimals, units::kFeet, units)) +
            QLatin1Char(' ') + SheetText(SymbolIn(units::kFeet, units)) + QStringLiteral(" (") +
            SheetText(lining.code) + QStringLiteral(")");
    }
    return text;
}

// The lines under the comparison from `rowY`: what stable means, what a side
// slope asks, and the chosen lining's sides; returns where they end.
double PaintComparisonNotes(SheetPage& page, double rowY, const SegmentDetails& details,
                            bool figures) {
    const QRectF& a = page.area();
    const QFont body = page.font(kBody);
    const QFont small = page.font(kSmall);
    const double sh = page.lineHeight(small);
    page.write(QRectF(a.left(), rowY + page.points(2), a.width(), sh),
               QStringLiteral("Each lining on its own. Stable: \u03c4 \u2264 \u03c4p (grass, "
                              "mats); D50 needed ") +
                   GradationsText(details.units) + QStringLiteral("; concrete always."),
               small, Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
    page.write(QRectF(a.left(), rowY + page.points(2) + sh, a.width(), sh),
               QStringLiteral("A side slope takes K1 \u03c4 (K1 0.77 to 1.0 as the side flattens); "
                              "riprap on it needs a stone K1 / K2 times the D50 needed."),
               small, Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
    // Counts the 2 points above the notes and their two small lines, which are written in every
    // case.
    double below = rowY + page.points(2) + sh * 2;
    // Without hydraulic inputs the table marks no lining as chosen, so no sentence about the
    // chosen one follows it.
    if (figures) {
        if (const std::optional<QString> sides = SidesLine(details)) {
            page.write(QRectF(a.left(), below + page.points(2), a.width(), page.lineHeight(body)),
                       *sides, body);
            below += page.points(2) + page.lineHeight(body);
        }
    }
    return below;
}

double PaintComparison(SheetPage& page, double y, const SegmentDetails& details) {
    y = SectionHeading(page, y, QStringLiteral("Lining comparison"));
    const QFont body = page.font(kBody);
    const QFont bold = page.font(kBody, true);
    const QRectF& a = page.area();
    // The heading, the rows and the grid all use this one set of widths; separate ones would let
    // text and lines part.
    const std::array<double, 10> widths = ComparisonWidths(a.width());
    const double headHeight = PaintComparisonHeading(page, y, widths, details.units);
    const double rowHeight = page.lineHeight(body) + page.points(4);
    const double pad = page.points(3);
    QPainter& p = page.painter();
    double rowY = y + headHeight;
    // Without the hydraulic inputs the table still lists every lining by name, but leaves the
    // other cells blank and marks no row.
    const bool figures = HasHydraulicInputs(details.view.fields);
    for (const LiningAssessment& lining : details.comparison.linings) {
        // The choice is optional, and an empty optional never equals a lining, so no row is marked
        // when nothing is chosen.
        const bool chosen = figures && details.choice.lining == lining.lining;
        if (chosen) {
            p.fillRect(QRectF(a.left(), rowY, a.width(), rowHeight), kChosen);
        }
        double x = a.left();
        for (size_t c = 0; c < kSheetColumns.size(); ++c) {
            const ComparisonColumn column = kSheetColumns[c];
            const bool shown = figures || column == ComparisonColumn::Lining;
            page.write(
                QRectF(x + pad, rowY, widths[c] - pad * 2, rowHeight),
                shown ? SheetText(CellText(lining, column, details.choice, details.units))
                      : QString(),
                chosen ? bold : body,
                Qt::AlignVCenter | (IsNumberColumn(column) ? Qt::AlignRight : Qt::AlignLeft));
            x += widths[c];
        }
        rowY += rowHeight;
    }
    // Drawn after the rows because the chosen row's fill would otherwise cover the lines around
    // it. Here rowY is the bottom of the last row.
    DrawComparisonGrid(page, y, rowY, headHeight, rowHeight, widths);
    return PaintComparisonNotes(page, rowY, details, figures) + page.points(10);
}

// The remarks of the sheet: the project's return period where it is no whole
// number of years, then the segment's input checks.
std::vector<QString> CheckLines(const SheetHeader& header, const SegmentDetails& details) {
    // PaintDesignSheet builds this list once and uses it for both the height and the painting, so
    // the two work from the same remarks.
    std::vector<QString> lines;
    if (const std::optional<std::string> note = ReturnPeriodNote(header.project.drp.Text())) {
        lines.push_back(QStringLiteral("\u2022 Note: ") + SheetText(*note));
    }
    for (const InputCheck& check : details.checks) {
        lines.push_back(QStringLiteral("\u2022 ") + SheetText(CheckLine(check)));
    }
    return lines;
}

// A remark wraps rather than losing its end: a warning names its figures last.
double CheckHeight(SheetPage& page, const QString& line) {
    const QFont body = page.font(kBody);
    const QFontMetricsF metrics(body, page.painter().device());
    // The rectangle is far taller than a remark needs, so the page width alone decides the
    // wrapping and the height that comes back is the wrapped text's. Three lines of 10 points give
    // 30 + 2 = 32.
    const QRectF wrapped =
        metrics.boundingRect(QRectF(0, 0, page.area().width(), 1e6), Qt::TextWordWrap, line);
    return std::max(wrapped.height(), page.lineHeight(body)) + page.points(2);
}

// The segment's discharge by the rational method, where the project has a
// rainfall and the segment C and Tc: what a reviewer signs Q off against.
double PaintHydrology(SheetPage& page, double y, const SegmentDetails& details) {
    const std::vector<std::string> lines = HydrologyLines(details);
    // With no lines to show, y goes back unchanged and not even the heading is drawn, so the
    // comparison moves up.
    if (lines.empty()) {
        return y;
    }
    y = SectionHeading(page, y, QStringLiteral("Hydrology (rational method)"));
    const QFont body = page.font(kBody);
    const QRectF& a = page.area();
    // CheckHeight measures in this same body font. Another font here would wrap differently and
    // make lines overlap or gape.
    page.painter().setFont(body);
    page.painter().setPen(kSheetInk);
    for (const std::string& line : lines) {
        const QString text = SheetText(line);
        const double h = CheckHeight(page, text);
        page.painter().drawText(QRectF(a.left(), y, a.width(), h),
                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        y += h;
    }
    return y + page.points(4);
}

double ChecksHeight(SheetPage& page, const std::vector<QString>& lines) {
    // Follows PaintChecks step by step: the heading, then one line for an empty list or the height
    // of each remark. With a heading line of 12 and two one-line remarks of 10 it gives 12 + 3 + 2
    // * 12 = 39 points.
    double height = page.lineHeight(page.font(9.5, true)) + page.points(3);
    if (lines.empty()) {
        return height + page.lineHeight(page.font(kBody)) + page.points(2);
    }
    for (const QString& line : lines) {
        height += CheckHeight(page, line);
    }
    return height;
}

void PaintChecks(SheetPage& page, double y, const std::vector<QString>& lines) {
    y = SectionHeading(page, y, QStringLiteral("Input checks"));
    const QFont body = page.font(kBody);
    const QRectF& a = page.area();
    // An empty list is stated in words, and ChecksHeight reserves one body line and 2 points for
    // it.
    if (lines.empty()) {
        page.write(QRectF(a.left(), y, a.width(), page.lineHeight(body) + page.points(2)),
                   QStringLiteral("No remarks on the inputs."), body,
                   Qt::AlignLeft | Qt::AlignVCenter, kSheetQuietInk);
        return;
    }
    page.painter().setFont(body);
    page.painter().setPen(kSheetInk);
    for (const QString& line : lines) {
        // The same measure that ChecksHeight added up, so the last remark ends where the signature
        // boxes' margin begins.
        const double h = CheckHeight(page, line);
        page.painter().drawText(QRectF(a.left(), y, a.width(), h),
                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
        y += h;
    }
}

double SignOffHeight(SheetPage& page) {
    // Used to place the boxes on the page and to draw them, so both stay in step.
    return page.points(34);
}

void PaintSignOff(SheetPage& page, double y) {
    const QRectF& a = page.area();
    const double gap = page.points(18);
    const double half = (a.width() - gap) / 2;
    const QFont label = page.font(kSmall);
    const double h = SignOffHeight(page);
    // Both boxes are drawn alike; the pairs carry only what differs, the left edge and the
    // caption.
    for (const auto& [x, who] : {std::pair{a.left(), QStringLiteral("Designed by")},
                                 std::pair{a.left() + half + gap, QStringLiteral("Checked by")}}) {
        const QRectF box(x, y, half, h);
        page.painter().setPen(QPen(kSheetRule, page.points(0.5)));
        page.painter().setBrush(Qt::NoBrush);
        page.painter().drawRect(box);
        // The name gets 64 % of the box and the date the rest.
        const double split = box.left() + half * 0.64;
        page.painter().drawLine(QPointF(split, box.top()), QPointF(split, box.bottom()));
        // Starts as a rectangle of no height and is extended to one label line, which keeps the
        // caption at the top and leaves room to sign beneath.
        page.write(QRectF(box.left() + page.points(4), box.top() + page.points(2), half, 0)
                       .adjusted(0, 0, 0, page.lineHeight(label)),
                   who, label, Qt::AlignLeft | Qt::AlignTop, kSheetQuietInk);
        page.write(QRectF(split + page.points(4), box.top() + page.points(2), half, 0)
                       .adjusted(0, 0, 0, page.lineHeight(label)),
                   QStringLiteral("Date"), label, Qt::AlignLeft | Qt::AlignTop, kSheetQuietInk);
    }
}

void PaintFooter(SheetPage& page, const SheetHeader& header, SheetNumber number) {
    const QFont small = page.font(kSmall);
    const double h = page.lineHeight(small);
    const QRectF& a = page.area();
    // One rectangle serves all three texts, which are kept apart by left, centre and right
    // alignment.
    const QRectF line(a.left(), a.bottom() - h, a.width(), h);
    // The rule stands 2 points above the text. PaintDesignSheet reserves 8 points there, which
    // leaves 6 between the rule and the signature boxes.
    page.rule(line.top() - page.points(2), 0.5, kSheetInk);
    page.write(line, SheetText(header.program), small, Qt::AlignLeft | Qt::AlignVCenter,
               kSheetQuietInk);
    page.write(line, QStringLiteral("Printed ") + SheetText(header.date), small,
               Qt::AlignHCenter | Qt::AlignVCenter, kSheetQuietInk);
    page.write(line, QStringLiteral("Sheet %1 of %2").arg(number.sheet).arg(number.sheets), small,
               Qt::AlignRight | Qt::AlignVCenter, kSheetQuietInk);
}

}  // namespace

std::string ProgramLine() {
    return WindowCaption();
}

std::string TodayText() {
    // ISO format gives year, month and day in that order whatever the user's locale.
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

void PaintDesignSheet(QPainter& painter, const QRectF& area, const SheetHeader& header,
                      const SegmentDetails& details, SheetNumber number) {
    // Saved here and restored at the end, so the caller gets its pen, brush, font and render hints
    // back as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    SheetPage page(painter, area);
    double y = area.top();
    // Each call needs the y returned by the one before, so the order of the calls is the order on
    // the page. Sections that vary in height push the later ones down.
    y = PaintTitleBlock(page, y, details.view, number);
    y = PaintProject(page, y, header.project, details.units);
    y = PaintSegment(page, y, details);
    y = PaintHydrology(page, y, details);
    y = PaintComparison(page, y, details);

    // From the bottom up: footer, signatures, checks; the picture takes the rest.
    const double footerTop = area.bottom() - page.lineHeight(page.font(kSmall)) - page.points(8);
    const double signOffTop = footerTop - SignOffHeight(page);
    const std::vector<QString> checks = CheckLines(header, details);
    const double checksTop = signOffTop - page.points(10) - ChecksHeight(page, checks);
    PaintFooter(page, header, number);
    PaintSignOff(page, signOffTop);
    PaintChecks(page, checksTop, checks);

    const double pictureTop = SectionHeading(page, y, QStringLiteral("Cross-section"));
    // The frame ends 10 points above the checks; its height is whatever the sections above have
    // left.
    const QRectF frame(area.left(), pictureTop, area.width(),
                       checksTop - page.points(10) - pictureTop);
    // The picture and its border need more than 40 points. The height is negative when the upper
    // sections reach past the checks, and this test leaves the picture out then too.
    if (frame.height() > page.points(40)) {
        CrossSectionPicture picture = DescribeCrossSection(details);
        picture.title.clear();  // the sheet's own heading names the segment
        // PaintCrossSection takes its body text from the painter's font, so the font has to be set
        // before the call.
        painter.setFont(page.font(kBody));
        PaintCrossSection(painter, frame, picture);
        // The border comes after the picture so that the picture's painting cannot cover it.
        painter.setPen(QPen(kSheetRule, page.points(0.4)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
    }
    painter.restore();
}

}  // namespace tessary::ui
