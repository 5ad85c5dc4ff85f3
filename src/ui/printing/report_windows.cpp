/*
 * Builds the report's text or pages through WorkAside and then shows or prints the result. Each
 * request has two steps: the first function reads the project and table and touches no window, the
 * second takes the finished text and works with the preview or the printer. Both requests share
 * preview_, which viewReport fills and printReport closes.
 */
#include "ui/printing/report_windows.h"

#include "report/report_pages.h"
#include "report/report_text.h"
#include "ui/base/questions.h"
#include "ui/printing/preview_window.h"
#include "ui/printing/system_print_device.h"
#include "ui/support/present.h"
#include "ui/support/work_aside.h"

namespace tessary::ui {
namespace {

constexpr char kPreviewCaptionPrefix[] = "Data Preview From File ";

}  // namespace

// ownDevice_ is declared before device_ and printer_, so it exists when they bind to it and is
// destroyed after them.
ReportWindows::ReportWindows(Prompts& prompts, WorkAside& aside, QWidget* mainWindow)
    : ownDevice_(std::make_unique<SystemPrintDevice>()),
      device_(*ownDevice_),
      prompts_(prompts),
      aside_(aside),
      printer_(device_, prompts),
      mainWindow_(mainWindow) {}

// ownDevice_ stays null here: the caller keeps the device and must let it outlive this object.
ReportWindows::ReportWindows(Prompts& prompts, WorkAside& aside, PrintDevice& device,
                             QWidget* mainWindow)
    : device_(device),
      prompts_(prompts),
      aside_(aside),
      printer_(device_, prompts),
      mainWindow_(mainWindow) {}

// The preview uses this object's printer: it goes first.
ReportWindows::~ReportWindows() {
    // The QPointer is null when no preview was made or Qt has already deleted it, and deleting
    // null does nothing.
    delete preview_.data();
}

PreviewWindow* ReportWindows::preview() const {
    return preview_;
}

void ReportWindows::viewReport(const Project& project, const SegmentTable& table,
                               const std::string& activeFile) {
    // Built aside from the windows, which keep painting meanwhile.
    aside_.run<QString>(
        [project = &project, table = &table] {
            // Index of the last segment: 18 segments give 17, an empty table gives -1.
            int last = table->SegmentCount() - 1;
            return PreviewText(BuildReportText(*project, *table, 0, last));
        },
        [this, activeFile](QString text) {
            // A closed window deletes itself a moment later: it is not reused.
            if (preview_.isNull() || !preview_->isVisible()) {
                preview_ = new PreviewWindow(printer_, mainWindow_);
            }
            preview_->showReport(std::move(text));
            // activeFile was captured by value, as the caller's string may be gone by the time the
            // text is ready.
            preview_->setPdfName(PdfNameFor(activeFile));
            preview_->setWindowTitle(QString::fromStdString(kPreviewCaptionPrefix + activeFile));
            Present(*preview_);
        });
}

void ReportWindows::printReport(const Project& project, const SegmentTable& table,
                                const std::string& activeFile) {
    aside_.run<std::vector<std::string>>(
        [project = &project, table = &table] { return BuildPrintPages(*project, *table); },
        [this, activeFile](std::vector<std::string> pages) {
            if (pages.empty()) {
                Tell(prompts_, kNothingToPrintMessage, MessageIcon::Information);
                return;
            }
            printer_.print(std::move(pages), PdfNameFor(activeFile), mainWindow_,
                           SheetFit::OneSheet, [this](PrintOutcome) {
                               // Checked when the job ends, not when it starts, since the user may
                               // have closed the preview in the meantime.
                               if (!preview_.isNull()) {
                                   preview_->close();
                               }
                           });
        });
}

}  // namespace tessary::ui
