#pragma once

#include <QPointer>
#include <memory>
#include <string>
#include <string_view>

#include "model/project.h"
#include "model/segment_table.h"
#include "ui/common/prompts.h"
#include "ui/printing/print_device.h"
#include "ui/printing/report_printer.h"

class QWidget;

namespace tessary::ui {

class PreviewWindow;
class WorkAside;

inline constexpr std::string_view kNothingToPrintMessage =
    "There is no calculated segment to print.";

// The report beside the main window: its preview, made when first needed and
// shown without blocking the main window, and its printing.
class ReportWindows {
  public:
    // The system's default printer. The report's text is built by `aside`.
    ReportWindows(Prompts& prompts, WorkAside& aside, QWidget* mainWindow);
    ReportWindows(Prompts& prompts, WorkAside& aside, PrintDevice& device, QWidget* mainWindow);
    ~ReportWindows();
    ReportWindows(const ReportWindows&) = delete;
    ReportWindows& operator=(const ReportWindows&) = delete;

    // View Report: the whole report in the preview, captioned with the file,
    // once its text is built. The project and the table stay as they are
    // until then.
    void viewReport(const Project& project, const SegmentTable& table,
                    const std::string& activeFile);
    // Print Report: pages of 18 segments in one print job, each page on one
    // sheet, then the preview closes. Without a calculated segment it says so
    // and prints nothing.
    void printReport(const Project& project, const SegmentTable& table,
                     const std::string& activeFile);

    [[nodiscard]] PreviewWindow* preview() const;

  private:
    std::unique_ptr<PrintDevice> ownDevice_;
    PrintDevice& device_;
    Prompts& prompts_;
    WorkAside& aside_;
    ReportPrinter printer_;
    QWidget* mainWindow_;
    QPointer<PreviewWindow> preview_;
};

}  // namespace tessary::ui
