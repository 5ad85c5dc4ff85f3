/*
 * Builds report text and pages through WorkAside, hands them to the preview window or the printer,
 * and opens the guide and About windows beside the main one. Each window is tracked by a QPointer,
 * which turns null once the window is deleted; a missing or hidden window is replaced by a new
 * one. The preview and Print Report share one printer object, which lives here and must outlast
 * the preview.
 */
#include "ui/dialogs/companion_windows.h"

#include "report/report_pages.h"
#include "report/report_text.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/preview_window.h"
#include "ui/dialogs/system_print_device.h"
#include "ui/dialogs/work_aside.h"

namespace tessary::ui {
namespace {

constexpr char kPreviewCaptionPrefix[] = "Data Preview From File ";

void Present(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

// The owned device and starter are declared ahead of the references in the class, so they exist by
// the time device_ and starter_ bind to them.
CompanionWindows::CompanionWindows(Prompts& prompts, QWidget* mainWindow)
    : ownDevice_(std::make_unique<SystemPrintDevice>()),
      ownStarter_(std::make_unique<SystemProgramStarter>()),
      prompts_(prompts),
      device_(*ownDevice_),
      starter_(*ownStarter_),
      printer_(device_, prompts_),
      mainWindow_(mainWindow) {}

// The owned pointers stay null here: the caller keeps device and starter alive as long as this
// object.
CompanionWindows::CompanionWindows(Prompts& prompts, PrintDevice& device, ProgramStarter& starter,
                                   QWidget* mainWindow)
    : prompts_(prompts),
      device_(device),
      starter_(starter),
      printer_(device_, prompts_),
      mainWindow_(mainWindow) {}

// The windows use this object's printer and prompts: they go first.
CompanionWindows::~CompanionWindows() {
    // A window that is already gone, for instance deleted with the main window, has left its
    // QPointer null, and deleting null does nothing.
    delete preview_.data();
    delete help_.data();
    delete about_.data();
}

PreviewWindow* CompanionWindows::preview() const {
    return preview_;
}
HelpWindow* CompanionWindows::help() const {
    return help_;
}
AboutBox* CompanionWindows::about() const {
    return about_;
}

void CompanionWindows::ViewReport(const Project& project, const SegmentTable& table,
                                  const std::string& activeFile) {
    // Built aside from the windows, which keep painting meanwhile.
    QString text = WorkAside<QString>([&] {
        // Row indexes start at 0: five segments give last = 4.
        int last = table.segmentCount() - 1;
        return PreviewText(BuildReportText(project, table, 0, last));
    });
    // A closed window deletes itself a moment later: it is not reused.
    if (preview_.isNull() || !preview_->isVisible()) {
        preview_ = new PreviewWindow(printer_, mainWindow_);
    }
    // Text, PDF name and caption are set before the window is presented, so a new preview does not
    // first appear with its placeholder text.
    preview_->ShowReport(std::move(text));
    preview_->SetPdfName(PdfNameFor(activeFile));
    preview_->setWindowTitle(QString::fromStdString(kPreviewCaptionPrefix + activeFile));
    Present(*preview_);
}

void CompanionWindows::PrintReport(const Project& project, const SegmentTable& table,
                                   const std::string& activeFile) {
    std::vector<std::string> pages =
        WorkAside<std::vector<std::string>>([&] { return BuildPrintPages(project, table); });
    // Without pages no job starts, and a preview that is open stays open.
    if (pages.empty()) {
        return;
    }
    printer_.Print(std::move(pages), PdfNameFor(activeFile), mainWindow_);
    if (!preview_.isNull()) {
        preview_->close();
    }
}

void CompanionWindows::ShowUserGuide() {
    if (help_.isNull() || !help_->isVisible()) {
        help_ = new HelpWindow(mainWindow_);
    }
    Present(*help_);
}

void CompanionWindows::ShowAbout() {
    if (about_.isNull() || !about_->isVisible()) {
        about_ = new AboutBox(starter_, prompts_, mainWindow_);
    }
    Present(*about_);
}

}  // namespace tessary::ui
