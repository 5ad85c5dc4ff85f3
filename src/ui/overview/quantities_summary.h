#pragma once

#include <QPageLayout>
#include <QRectF>
#include <memory>
#include <string>
#include <vector>

#include "ui/details/design_sheet.h"
#include "ui/details/pdf_pages.h"
#include "ui/overview/figures/project_overview.h"
#include "ui/overview/figures/summary_pages.h"

class QPainter;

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
    void paintPage(QPainter& painter, const QRectF& area, int index) const;

  private:
    std::shared_ptr<const ProjectOverview> overview_;
    SheetHeader header_;
    QPageLayout layout_;
    SummaryMeasures measures_;
    std::vector<StationRange> strips_;
    std::vector<SummaryPage> pages_;
};

// How the summary's PDF describes itself and lays out its pages.
[[nodiscard]] PdfSetup SummaryPdfSetup(const QuantitiesSummary& summary);

// Writes the summary to `path` as a PDF through the safe save, a page a step
// of `run`.
[[nodiscard]] ExportOutcome ExportQuantitiesSummary(const std::string& path,
                                                    const QuantitiesSummary& summary,
                                                    const StepRunner& run = RunAllSteps);
// The same, its steps run by stepped work, telling `written` the outcome
// once the work has ended.
void ExportQuantitiesSummary(const std::string& path,
                             std::shared_ptr<const QuantitiesSummary> summary,
                             const SteppedWork& run, std::function<void(ExportOutcome)> written);

}  // namespace tessary::ui
