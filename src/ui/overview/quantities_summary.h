#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QRectF>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/details/design_sheet.h"
#include "ui/overview/figures/project_overview.h"
#include "ui/overview/figures/summary_pages.h"

class QPainter;
class QPdfWriter;

namespace tessary::ui {

// The quantities summary of a project, in the design sheets' style: the
// project, the assumptions, the linings along the road (again in strips
// where the road is too long to read whole), the totals, every segment's
// quantities, the station checks and room for the signatures. Paged once,
// painted a page at a time.
class QuantitiesSummary {
  public:
    QuantitiesSummary(std::shared_ptr<const ProjectOverview> overview, SheetHeader header,
                      const QPageSize& paper);

    [[nodiscard]] int pageCount() const { return static_cast<int>(pages_.size()); }
    [[nodiscard]] const QPageLayout& pageLayout() const { return layout_; }
    [[nodiscard]] const SheetHeader& header() const { return header_; }

    // Page `index` (from 0) into `area`, the page's printable rectangle.
    void PaintPage(QPainter& painter, const QRectF& area, int index) const;

  private:
    std::shared_ptr<const ProjectOverview> overview_;
    SheetHeader header_;
    QPageLayout layout_;
    SummaryMeasures measures_;
    std::vector<StationRange> strips_;
    std::vector<SummaryPage> pages_;
};

// The paper of the place: Letter where feet and inches are the custom, else A4.
[[nodiscard]] QPageSize LocalPaper();

// Writes a summary's pages into a PDF in memory, a few at a time, so that a
// long one leaves the window free to show its progress and hear Cancel.
class SummaryPdf {
  public:
    explicit SummaryPdf(const QuantitiesSummary& summary);
    ~SummaryPdf();
    SummaryPdf(const SummaryPdf&) = delete;
    SummaryPdf& operator=(const SummaryPdf&) = delete;

    [[nodiscard]] int pagesDone() const { return done_; }
    [[nodiscard]] bool finished() const { return done_ == summary_.pageCount(); }

    // Paints the next `pages` pages at most. False when the PDF cannot be
    // written, with the reason in error().
    [[nodiscard]] bool PaintPages(int pages);
    // The PDF's bytes once every page is painted.
    [[nodiscard]] QByteArray Finish();

    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    struct Writer;
    const QuantitiesSummary& summary_;
    std::unique_ptr<Writer> writer_;
    int done_ = 0;
    std::string error_;
};

enum class SummaryStatus { Written, Cancelled, Failed };

struct SummaryOutcome {
    SummaryStatus status = SummaryStatus::Failed;
    QByteArray pdf;
    std::string error;
};

// Hears of each page painted (done of total); answers false to cancel.
using SummaryProgress = std::function<bool(int done, int total)>;

// The whole summary as a PDF, page by page.
[[nodiscard]] SummaryOutcome RenderSummaryPdf(const QuantitiesSummary& summary,
                                              const SummaryProgress& progress = {});

}  // namespace tessary::ui
