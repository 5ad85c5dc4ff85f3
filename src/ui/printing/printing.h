#pragma once

#include <QObject>

#include "ui/document/feature_context.h"
#include "ui/printing/report_windows.h"

namespace tessary::ui {

// File > View Report and Print Report: the document's report in the preview
// beside the window, or on paper (a PDF file where there is no printer).
class ReportPrinting final : public QObject {
  public:
    explicit ReportPrinting(const FeatureContext& context);

    [[nodiscard]] ReportWindows& windows() { return windows_; }

  private:
    const FeatureContext context_;
    ReportWindows windows_;
};

}  // namespace tessary::ui
