#include "ui/overview/quantities_summary.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "overview_project.h"

namespace tessary::ui {
namespace {

// The pages a PDF says it has.
int PdfPages(const QByteArray& pdf) {
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("/Count (\\d+)")).match(QString::fromLatin1(pdf));
    return count.hasMatch() ? count.captured(1).toInt() : -1;
}

QuantitiesSummary SummaryOf(const Project& header, const SegmentTable& table) {
    return QuantitiesSummary(std::make_shared<const ProjectOverview>(
                                 BuildProjectOverview(header, table, QuantityAssumptions{})),
                             {header, "Tessary test", "2025-06-01"}, QPageSize(QPageSize::Letter));
}

TEST(QuantitiesSummary, ASmallProjectTakesTwoPages) {
    const QuantitiesSummary summary = SummaryOf(test::OverviewHeader(), test::OverviewProject());
    const SummaryOutcome outcome = RenderSummaryPdf(summary);
    ASSERT_EQ(outcome.status, SummaryStatus::Written) << outcome.error;
    EXPECT_TRUE(outcome.pdf.startsWith("%PDF"));
    EXPECT_EQ(summary.pageCount(), 2);
    EXPECT_EQ(PdfPages(outcome.pdf), 2);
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

TEST(QuantitiesSummary, ALongProjectGoesOnPageAfterPageWithProgressAndCancel) {
    const int segments = 1500;
    Project header = test::OverviewHeader();
    header.usl = "1510+00";
    const QuantitiesSummary summary = SummaryOf(header, LongProject(segments));
    // Every segment and every gap has a line: far more than fit on a page.
    const int linesPerPage = 66;
    EXPECT_GT(summary.pageCount(), 2 * segments / linesPerPage);
    std::vector<int> progress;
    const SummaryOutcome written = RenderSummaryPdf(summary, [&](int done, int total) {
        EXPECT_EQ(total, summary.pageCount());
        progress.push_back(done);
        return true;
    });
    ASSERT_EQ(written.status, SummaryStatus::Written) << written.error;
    EXPECT_EQ(PdfPages(written.pdf), summary.pageCount());
    EXPECT_EQ(static_cast<int>(progress.size()), summary.pageCount());
    EXPECT_EQ(progress.back(), summary.pageCount());

    const SummaryOutcome cancelled =
        RenderSummaryPdf(summary, [](int done, int) { return done < 3; });
    EXPECT_EQ(cancelled.status, SummaryStatus::Cancelled);
    EXPECT_TRUE(cancelled.pdf.isEmpty());
}

}  // namespace
}  // namespace tessary::ui
