#include "ui/overview/quantities_summary.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>

#include "overview_project.h"
#include "support/text_page.h"

namespace tessary::ui {
namespace {

// The pages a PDF says it has.
int PdfPages(const QByteArray& pdf) {
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("/Count (\\d+)")).match(QString::fromLatin1(pdf));
    return count.hasMatch() ? count.captured(1).toInt() : -1;
}

QuantitiesSummary SummaryOf(const Project& header, const SegmentTable& table) {
    return QuantitiesSummary(std::make_shared<const ProjectOverview>(BuildProjectOverview(
                                 header, table, QuantityAssumptions{}, ComparisonSettings{})),
                             {header, "Tessary test", "2025-06-01"}, QPageSize(QPageSize::Letter));
}

QByteArray FileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(QuantitiesSummary, ASmallProjectTakesTwoPages) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("summary.pdf")).toStdString();
    const QuantitiesSummary summary = SummaryOf(test::OverviewHeader(), test::OverviewProject());
    const ExportOutcome outcome = ExportQuantitiesSummary(path, summary);
    ASSERT_EQ(outcome, (ExportOutcome{WorkEnd::Finished, {}}));
    const QByteArray pdf = FileBytes(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(summary.pageCount(), 2);
    EXPECT_EQ(PdfPages(pdf), 2);
}

// Under the totals, what they leave out, as tessary-batch tells it.
TEST(QuantitiesSummary, TheTotalsSayWhichSegmentsTheyLeaveOut) {
    const SegmentTable table = test::OverviewProject();
    const QuantitiesSummary summary = SummaryOf(test::OverviewHeader(), table);
    test::TextPage page;
    QPainter painter(&page);
    summary.paintPage(painter, QRectF(0, 0, page.width(), page.height()), 0);
    painter.end();
    const std::optional<std::string> shortfall =
        TotalsShortfall(ComputeQuantities(table, QuantityAssumptions{}));
    ASSERT_EQ(shortfall,
              "2 segments have no quantities (segments 5, 6); see the per-segment table");
    EXPECT_TRUE(page.Texts().contains(QString::fromStdString(*shortfall)))
        << page.Texts().join('|').toStdString();
}

// Segments of 100 ft along the LT, MED and RT sides in turn, each side
// with a gap between every two of its segments.
SegmentTable LongProject(int segments) {
    SegmentTable table;
    table.ResizePreserving(segments);
    const char* const sides[] = {"LT", "MED", "RT"};
    for (int i = 0; i < segments; ++i) {
        table.StoreRow(i, test::RowOf({std::to_string(1000 + i * 100),
                                       std::to_string(1100 + i * 100), sides[i % 3], "Grass"}));
    }
    return table;
}

TEST(QuantitiesSummary, ALongProjectGoesPageAfterPageAndCancelLeavesTheEarlierFile) {
    const int segments = 1500;
    Project header = test::OverviewHeader();
    header.usl = "1510+00";
    const QuantitiesSummary summary = SummaryOf(header, LongProject(segments));
    // Every segment and every gap has a line: far more than fit on a page.
    const int linesPerPage = 66;
    EXPECT_GT(summary.pageCount(), 2 * segments / linesPerPage);
    const QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("summary.pdf")).toStdString();
    // A page a step, as the window's progress counts them.
    int stepsGiven = 0;
    const ExportOutcome written =
        ExportQuantitiesSummary(path, summary, [&](int steps, const auto& step) {
            stepsGiven = steps;
            return RunAllSteps(steps, step);
        });
    ASSERT_EQ(written.end, WorkEnd::Finished) << written.error;
    EXPECT_EQ(stepsGiven, summary.pageCount());
    EXPECT_EQ(PdfPages(FileBytes(path)), summary.pageCount());

    // Given up after three pages: the file written before stays as it was.
    const ExportOutcome cancelled =
        ExportQuantitiesSummary(path, summary, [](int, const auto& step) {
            for (int page = 0; page < 3; ++page) {
                EXPECT_TRUE(step(page));
            }
            return WorkEnd::Cancelled;
        });
    EXPECT_EQ(cancelled.end, WorkEnd::Cancelled);
    EXPECT_EQ(PdfPages(FileBytes(path)), summary.pageCount());
}

}  // namespace
}  // namespace tessary::ui
