#include "ui/overview/quantities_summary.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>

#include "quantities/station.h"
#include "ui/overview/figures/overview_text.h"
#include "ui/overview/road_picture.h"

namespace tessary::ui {
namespace {

// Fine enough for print, coarse enough to keep the page descriptions short.
constexpr int kResolution = 300;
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
constexpr double kStripTicks = 22;

const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kQuietInk(0x55, 0x55, 0x55);
const QColor kRule(0x88, 0x88, 0x88);
const QColor kBand(0xee, 0xee, 0xee);
const QColor kStripe(0xf6, 0xf6, 0xf6);

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Points to device units, fonts, and writing in boxes.
class Sheet {
  public:
    Sheet(QPainter& painter, const QRectF& area)
        : painter_(painter), area_(area), point_(painter.device()->logicalDpiY() / 72.0) {}

    [[nodiscard]] double Points(double points) const { return points * point_; }
    [[nodiscard]] static QFont Font(double points, bool bold = false) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }
    [[nodiscard]] const QRectF& area() const { return area_; }
    QPainter& painter() { return painter_; }

    void Write(const QRectF& box, const QString& text, const QFont& font,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
               const QColor& colour = kInk) {
        painter_.setFont(font);
        painter_.setPen(colour);
        const QFontMetricsF metrics(font, painter_.device());
        painter_.drawText(box, static_cast<int>(align),
                          metrics.elidedText(text, Qt::ElideRight, box.width()));
    }
    void Rule(double y, double width, const QColor& colour, double left, double right) {
        painter_.setPen(QPen(colour, Points(width)));
        painter_.drawLine(QPointF(left, y), QPointF(right, y));
    }
    void Frame(const QRectF& box, double width = 0.4) {
        painter_.setPen(QPen(kRule, Points(width)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(box);
    }

  private:
    QPainter& painter_;
    QRectF area_;
    double point_;
};

// A part's heading with a rule beneath; returns the y below it.
double Heading(Sheet& sheet, const QRectF& box, const QString& text, bool continued,
               const SummaryMeasures& m) {
    const QFont font = Sheet::Font(9.5, true);
    const double h = sheet.Points(m.heading - 4);
    sheet.Write(QRectF(box.left(), box.top(), box.width(), h),
                continued ? text + QStringLiteral(" (continued)") : text, font);
    sheet.Rule(box.top() + h, 0.6, kInk, box.left(), box.right());
    return box.top() + sheet.Points(m.heading);
}

struct Cell {
    QString label;
    QString value;
};

void PaintGrid(Sheet& sheet, double y, double rowHeight,
               const std::vector<std::vector<Cell>>& rows) {
    const QFont label = Sheet::Font(kSmall);
    const QFont value = Sheet::Font(kBody, true);
    const QRectF& a = sheet.area();
    const double pad = sheet.Points(3);
    for (const std::vector<Cell>& row : rows) {
        const double width = a.width() / static_cast<double>(row.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            const QRectF cell(a.left() + width * static_cast<double>(i), y, width, rowHeight);
            const double split = std::min(cell.width() * 0.38, sheet.Points(110));
            sheet.painter().fillRect(QRectF(cell.left(), cell.top(), split, cell.height()), kBand);
            sheet.Frame(cell);
            sheet.Write(QRectF(cell.left() + pad, cell.top(), split - pad * 2, rowHeight),
                        row[i].label, label, Qt::AlignLeft | Qt::AlignVCenter, kQuietInk);
            sheet.Write(QRectF(cell.left() + split + pad, cell.top(),
                               cell.width() - split - pad * 2, rowHeight),
                        row[i].value, value);
        }
        y += rowHeight;
    }
}

QString Limits(const Project& project) {
    const auto station = [](const std::string& text) {
        return text.empty() ? QStringLiteral("?") : Text(text);
    };
    return QStringLiteral("Sta. ") + station(project.lsl) + QStringLiteral(" to ") +
           station(project.usl);
}

void PaintTitle(Sheet& sheet, const QRectF& box, const SheetHeader& header) {
    const QFont title = Sheet::Font(15, true);
    const QFont small = Sheet::Font(kSmall);
    double y = box.top();
    sheet.painter().fillRect(QRectF(box.left(), y, box.width(), sheet.Points(2.5)), kInk);
    y += sheet.Points(5);
    const double h = sheet.Points(20);
    sheet.Write(QRectF(box.left(), y, box.width() * 0.7, h), QStringLiteral("QUANTITIES SUMMARY"),
                title);
    sheet.Write(QRectF(box.left() + box.width() * 0.5, y, box.width() * 0.5, h),
                Text(header.project.pn), title, Qt::AlignRight | Qt::AlignVCenter);
    y += h;
    sheet.Write(QRectF(box.left(), y, box.width(), sheet.Points(10)),
                QStringLiteral("Roadside ditch linings in the units they are paid in, by "
                               "station and side"),
                small, Qt::AlignLeft | Qt::AlignVCenter, kQuietInk);
    y += sheet.Points(13);
    sheet.Rule(y, 1.0, kInk, box.left(), box.right());
    y += sheet.Points(6);
    QString description = Text(header.project.ProjectDesc);
    description.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
    description.replace(QLatin1Char('\n'), QStringLiteral("; "));
    PaintGrid(sheet, y, sheet.Points(15),
              {{{QStringLiteral("Project number"), Text(header.project.pn)},
                {QStringLiteral("County"), Text(header.project.co)}},
               {{QStringLiteral("Design return period"),
                 header.project.drp.empty() ? QString()
                                            : Text(header.project.drp) + QStringLiteral(" years")},
                {QStringLiteral("Project limits"), Limits(header.project)}},
               {{QStringLiteral("Description"), description}}});
}

void PaintAssumptions(Sheet& sheet, const QRectF& box, const ProjectOverview& overview,
                      const SummaryMeasures& m) {
    const double y = Heading(sheet, box, QStringLiteral("Assumptions"), false, m);
    const std::vector<std::string> lines = AssumptionLines(overview.assumptions);
    const QFont body = Sheet::Font(kBody);
    const double h = sheet.Points(10.5);
    const std::size_t perColumn = (lines.size() + 1) / 2;
    const double half = box.width() / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double x = box.left() + (i < perColumn ? 0 : half);
        const double top = y + h * static_cast<double>(i % perColumn);
        sheet.Write(QRectF(x, top, half - sheet.Points(6), h),
                    QStringLiteral("\u2022 ") + Text(lines[i]), body);
    }
}

void PaintRoad(Sheet& sheet, const QRectF& box, const RoadPlan& plan, double fontPoints,
               const RoadPictureOptions& options) {
    sheet.painter().save();
    const RoadPicture picture = PrepareRoadPicture(plan, box, Sheet::Font(fontPoints),
                                                   sheet.painter().device(), 1, options);
    PaintRoadPicture(sheet.painter(), picture);
    sheet.painter().restore();
}

void PaintRoadWhole(Sheet& sheet, const QRectF& box, const ProjectOverview& overview,
                    const SummaryMeasures& m) {
    const double y = Heading(sheet, box, QStringLiteral("Linings along the road"), false, m);
    const QRectF frame(box.left(), y, box.width(), box.bottom() - y);
    PaintRoad(sheet, frame.adjusted(sheet.Points(2), sheet.Points(2), -sheet.Points(2), 0),
              overview.plan, kPicture, {});
}

// Columns by their shares of the width, each text aligned in its column.
void PaintRow(Sheet& sheet, const QRectF& row, const std::vector<double>& shares,
              const std::vector<QString>& texts, const std::vector<bool>& right, const QFont& font,
              const QColor& colour = kInk) {
    double total = 0;
    for (const double share : shares) {
        total += share;
    }
    const double pad = sheet.Points(2.5);
    double x = row.left();
    for (std::size_t c = 0; c < shares.size() && c < texts.size(); ++c) {
        const double width = row.width() * shares[c] / total;
        sheet.Write(QRectF(x + pad, row.top(), width - pad * 2, row.height()), texts[c], font,
                    Qt::AlignVCenter | (right[c] ? Qt::AlignRight : Qt::AlignLeft), colour);
        x += width;
    }
}

void PaintTotals(Sheet& sheet, const QRectF& box, const ProjectOverview& overview,
                 const SummaryMeasures& m) {
    double y = Heading(sheet, box, QStringLiteral("Totals by pay item and side"), false, m);
    const std::vector<double> shares = {2.4, 0.7, 1.2, 1.2, 1.2, 1.2, 1.3};
    const std::vector<bool> right = {false, false, true, true, true, true, true};
    const double h = sheet.Points(m.totalsRow);
    std::vector<QString> heading = {QStringLiteral("Pay item"), QStringLiteral("Unit")};
    for (const std::string_view side : kSideGroupNames) {
        heading.push_back(Text(side));
    }
    heading.push_back(QStringLiteral("Total"));
    sheet.painter().fillRect(QRectF(box.left(), y, box.width(), h), kBand);
    PaintRow(sheet, QRectF(box.left(), y, box.width(), h), shares, heading, right,
             Sheet::Font(kSmall, true));
    y += h;
    for (const TotalsLine& line : TotalsLines(overview)) {
        std::vector<QString> texts = {Text(line.item), Text(line.unit)};
        for (const std::string& cell : line.cells) {
            texts.push_back(Text(cell));
        }
        PaintRow(sheet, QRectF(box.left(), y, box.width(), h), shares, texts, right,
                 Sheet::Font(kBody));
        sheet.Rule(y + h, 0.3, kRule, box.left(), box.right());
        y += h;
    }
}

void PaintStrips(Sheet& sheet, const QRectF& box, const SummaryBlock& block,
                 const ProjectOverview& overview, const std::vector<StationRange>& strips,
                 const SummaryMeasures& m) {
    double y = Heading(sheet, box, QStringLiteral("Linings along the road, in stretches"),
                       block.continued, m);
    const QFont caption = Sheet::Font(kSmall, true);
    for (int i = block.first; i < block.first + block.count; ++i) {
        const StationRange& strip = strips[static_cast<std::size_t>(i)];
        sheet.Write(QRectF(box.left(), y, box.width(), sheet.Points(kStripCaption)),
                    QStringLiteral("Stretch %1 of %2: Sta. %3 to %4")
                        .arg(i + 1)
                        .arg(strips.size())
                        .arg(Text(TickLabel(strip.from)), Text(TickLabel(strip.to))),
                    caption);
        const QRectF picture(box.left(), y + sheet.Points(kStripCaption), box.width(),
                             sheet.Points(m.roadStrip - kStripCaption - 2));
        PaintRoad(sheet, picture, overview.plan, kStripPicture, {strip, false});
        y += sheet.Points(m.roadStrip);
    }
}

const std::vector<double> kSegmentShares = {0.7, 1.15, 1.15, 0.85, 1.05, 1.0,
                                            0.8, 1.0,  0.95, 0.95, 1.0,  1.0};

void PaintSegmentTable(Sheet& sheet, const QRectF& box, const SummaryBlock& block,
                       const ProjectOverview& overview, const SummaryMeasures& m) {
    double y =
        Heading(sheet, box, QStringLiteral("Quantities of each segment"), block.continued, m);
    std::vector<QString> headings;
    std::vector<bool> right;
    for (const SegmentColumnEntry& entry : kSegmentColumns) {
        headings.push_back(Text(entry.heading));
        right.push_back(entry.number);
    }
    const double headerHeight = sheet.Points(m.tableHeader);
    sheet.painter().fillRect(QRectF(box.left(), y, box.width(), headerHeight), kBand);
    {
        // Two-line headings, each in its column.
        double total = 0;
        for (const double share : kSegmentShares) {
            total += share;
        }
        double x = box.left();
        const double pad = sheet.Points(2.5);
        sheet.painter().setFont(Sheet::Font(kTable, true));
        sheet.painter().setPen(kInk);
        for (std::size_t c = 0; c < kSegmentShares.size(); ++c) {
            const double width = box.width() * kSegmentShares[c] / total;
            sheet.painter().drawText(
                QRectF(x + pad, y, width - pad * 2, headerHeight),
                static_cast<int>(Qt::AlignVCenter | (right[c] ? Qt::AlignRight : Qt::AlignLeft)),
                headings[c]);
            x += width;
        }
    }
    y += headerHeight;
    const double h = sheet.Points(m.tableRow);
    const QFont font = Sheet::Font(kTable);
    if (block.count == 0) {
        sheet.Write(QRectF(box.left(), y, box.width(), h),
                    QStringLiteral("The project has no segments."), font,
                    Qt::AlignLeft | Qt::AlignVCenter, kQuietInk);
        return;
    }
    double total = 0;
    for (const double share : kSegmentShares) {
        total += share;
    }
    double identityWidth = 0;  // segment, stations, side, type
    for (std::size_t c = 0; c <= static_cast<std::size_t>(SegmentColumn::Type); ++c) {
        identityWidth += box.width() * kSegmentShares[c] / total;
    }
    for (int row = block.first; row < block.first + block.count; ++row) {
        const QRectF line(box.left(), y, box.width(), h);
        if ((row - block.first) % 2 == 1) {
            sheet.painter().fillRect(line, kStripe);
        }
        const SegmentLine cells = SegmentLineOf(overview, row);
        std::vector<QString> texts;
        for (const std::string& cell : cells.cells) {
            texts.push_back(Text(cell));
        }
        PaintRow(sheet, line, kSegmentShares, texts, right, font);
        if (!cells.note.empty()) {
            QFont note = font;
            note.setItalic(true);
            sheet.Write(QRectF(box.left() + identityWidth + sheet.Points(2.5), y,
                               box.width() - identityWidth - sheet.Points(5), h),
                        QStringLiteral("No quantities: ") + Text(cells.note), note,
                        Qt::AlignLeft | Qt::AlignVCenter, kQuietInk);
        }
        y += h;
    }
    sheet.Rule(y, 0.4, kRule, box.left(), box.right());
}

void PaintChecks(Sheet& sheet, const QRectF& box, const SummaryBlock& block,
                 const ProjectOverview& overview, const SummaryMeasures& m) {
    double y = Heading(sheet, box, QStringLiteral("Station checks"), block.continued, m);
    const QFont body = Sheet::Font(kBody);
    const double h = sheet.Points(m.checkLine);
    if (block.count == 0) {
        sheet.Write(QRectF(box.left(), y, box.width(), h),
                    QStringLiteral("No overlaps, gaps, reversed segments or segments outside "
                                   "the station limits."),
                    body, Qt::AlignLeft | Qt::AlignVCenter, kQuietInk);
        return;
    }
    for (int i = block.first; i < block.first + block.count; ++i) {
        sheet.Write(QRectF(box.left(), y, box.width(), h),
                    QStringLiteral("\u2022 ") +
                        Text(DescribeFinding(overview.findings[static_cast<std::size_t>(i)])),
                    body);
        y += h;
    }
}

void PaintSignOff(Sheet& sheet, const QRectF& box, const SummaryMeasures& m) {
    const double y = Heading(sheet, box, QStringLiteral("Sign-off"), false, m);
    const double gap = sheet.Points(18);
    const double half = (box.width() - gap) / 2;
    const QFont label = Sheet::Font(kSmall);
    for (const auto& [x, who] :
         {std::pair{box.left(), QStringLiteral("Quantities computed by")},
          std::pair{box.left() + half + gap, QStringLiteral("Checked by")}}) {
        const QRectF frame(x, y, half, sheet.Points(m.signOff - 4));
        sheet.Frame(frame, 0.5);
        const double split = frame.left() + half * 0.64;
        sheet.painter().drawLine(QPointF(split, frame.top()), QPointF(split, frame.bottom()));
        const double h = sheet.Points(10);
        sheet.Write(QRectF(frame.left() + sheet.Points(4), frame.top() + sheet.Points(2),
                           split - frame.left() - sheet.Points(8), h),
                    who, label, Qt::AlignLeft | Qt::AlignTop, kQuietInk);
        sheet.Write(QRectF(split + sheet.Points(4), frame.top() + sheet.Points(2),
                           frame.right() - split - sheet.Points(8), h),
                    QStringLiteral("Date"), label, Qt::AlignLeft | Qt::AlignTop, kQuietInk);
    }
}

void PaintMargins(Sheet& sheet, const SheetHeader& header, int index, int count) {
    const QFont small = Sheet::Font(kSmall);
    const QRectF& a = sheet.area();
    const double h = sheet.Points(10);
    if (index > 0) {
        const QRectF head(a.left(), a.top(), a.width(), h);
        QString project = QStringLiteral("Quantities summary, project ") + Text(header.project.pn);
        if (!header.project.co.empty()) {
            project += QStringLiteral(", ") + Text(header.project.co) + QStringLiteral(" County");
        }
        sheet.Write(head, project, small, Qt::AlignLeft | Qt::AlignVCenter, kQuietInk);
        sheet.Write(head, Limits(header.project), small, Qt::AlignRight | Qt::AlignVCenter,
                    kQuietInk);
        sheet.Rule(head.bottom() + sheet.Points(2), 0.4, kRule, a.left(), a.right());
    }
    const QRectF foot(a.left(), a.bottom() - h, a.width(), h);
    sheet.Rule(foot.top() - sheet.Points(2), 0.5, kInk, a.left(), a.right());
    sheet.Write(foot, Text(header.program), small, Qt::AlignLeft | Qt::AlignVCenter, kQuietInk);
    sheet.Write(foot, QStringLiteral("Printed ") + Text(header.date), small,
                Qt::AlignHCenter | Qt::AlignVCenter, kQuietInk);
    sheet.Write(foot, QStringLiteral("Page %1 of %2").arg(index + 1).arg(count), small,
                Qt::AlignRight | Qt::AlignVCenter, kQuietInk);
}

}  // namespace

QPageSize LocalPaper() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

QuantitiesSummary::QuantitiesSummary(std::shared_ptr<const ProjectOverview> overview,
                                     SheetHeader header, const QPageSize& paper)
    : overview_(std::move(overview)),
      header_(std::move(header)),
      layout_(paper, QPageLayout::Portrait, QMarginsF(14, 12, 14, 12), QPageLayout::Millimeter) {
    const QRectF printable = layout_.paintRect(QPageLayout::Point);
    measures_.pageHeight = printable.height() - kRunningHead - kFooter;
    const int lanes = overview_->plan.Uses(Lane::Other) ? 4 : 3;
    measures_.roadStrip = kStripCaption + lanes * kStripLane + kStripTicks;
    // The road's picture leaves room for the lane names at its left.
    strips_ = RoadStrips(overview_->plan, printable.width() * 0.9);
    pages_ = PaginateSummary(measures_, {static_cast<int>(TotalsLines(*overview_).size()),
                                         static_cast<int>(strips_.size()), overview_->rowCount(),
                                         static_cast<int>(overview_->findings.size())});
}

void QuantitiesSummary::PaintPage(QPainter& painter, const QRectF& area, int index) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Sheet sheet(painter, area);
    PaintMargins(sheet, header_, index, pageCount());
    const double top = area.top() + sheet.Points(kRunningHead);
    for (const SummaryBlock& block : pages_.at(static_cast<std::size_t>(index)).blocks) {
        const QRectF box(area.left(), top + sheet.Points(block.top), area.width(),
                         sheet.Points(block.height));
        switch (block.part) {
            case SummaryPart::Title:
                PaintTitle(sheet, box, header_);
                break;
            case SummaryPart::Assumptions:
                PaintAssumptions(sheet, box, *overview_, measures_);
                break;
            case SummaryPart::RoadWhole:
                PaintRoadWhole(sheet, box, *overview_, measures_);
                break;
            case SummaryPart::Totals:
                PaintTotals(sheet, box, *overview_, measures_);
                break;
            case SummaryPart::RoadStrips:
                PaintStrips(sheet, box, block, *overview_, strips_, measures_);
                break;
            case SummaryPart::SegmentTable:
                PaintSegmentTable(sheet, box, block, *overview_, measures_);
                break;
            case SummaryPart::StationChecks:
                PaintChecks(sheet, box, block, *overview_, measures_);
                break;
            case SummaryPart::SignOff:
                PaintSignOff(sheet, box, measures_);
                break;
        }
    }
    painter.restore();
}

struct SummaryPdf::Writer {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    std::unique_ptr<QPdfWriter> pdf;
    QPainter painter;
};

SummaryPdf::SummaryPdf(const QuantitiesSummary& summary)
    : summary_(summary), writer_(std::make_unique<Writer>()) {
    writer_->buffer.open(QIODevice::WriteOnly);
    writer_->pdf = std::make_unique<QPdfWriter>(&writer_->buffer);
    QPdfWriter& pdf = *writer_->pdf;
    pdf.setTitle(QStringLiteral("Quantities summary ") +
                 QString::fromStdString(summary.header().project.pn));
    pdf.setCreator(QString::fromStdString(summary.header().program));
    pdf.setResolution(kResolution);
    pdf.setPageLayout(summary.pageLayout());
    if (!writer_->painter.begin(&pdf)) {
        error_ = "the PDF could not be started";
    }
}

SummaryPdf::~SummaryPdf() {
    if (writer_->painter.isActive()) {
        writer_->painter.end();
    }
}

bool SummaryPdf::PaintPages(int pages) {
    if (!error_.empty()) {
        return false;
    }
    QPdfWriter& pdf = *writer_->pdf;
    const QRectF area(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    for (int i = 0; i < pages && !finished(); ++i) {
        if (done_ > 0 && !pdf.newPage()) {
            error_ = "a new page could not be started";
            return false;
        }
        summary_.PaintPage(writer_->painter, area, done_);
        ++done_;
    }
    return true;
}

QByteArray SummaryPdf::Finish() {
    if (writer_->painter.isActive()) {
        writer_->painter.end();
    }
    writer_->buffer.close();
    return writer_->bytes;
}

SummaryOutcome RenderSummaryPdf(const QuantitiesSummary& summary, const SummaryProgress& progress) {
    SummaryPdf pdf(summary);
    while (!pdf.finished()) {
        if (!pdf.PaintPages(1)) {
            return {SummaryStatus::Failed, {}, pdf.error()};
        }
        if (progress && !progress(pdf.pagesDone(), summary.pageCount())) {
            return {SummaryStatus::Cancelled, {}, {}};
        }
    }
    return {SummaryStatus::Written, pdf.Finish(), {}};
}

}  // namespace tessary::ui
