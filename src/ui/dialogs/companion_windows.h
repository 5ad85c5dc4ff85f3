#pragma once

#include <QPointer>
#include <memory>
#include <string>

#include "model/project.h"
#include "model/segment_table.h"
#include "ui/base/prompts.h"
#include "ui/dialogs/print_device.h"
#include "ui/dialogs/program_starter.h"
#include "ui/dialogs/report_printer.h"

class QWidget;

namespace tessary::ui {

class AboutBox;
class HelpWindow;
class PreviewWindow;

// The windows beside the main window: the report preview and printing, the
// user guide and the About box. Each window is made when first needed, shown
// without blocking the main window, and closes with it.
class CompanionWindows {
  public:
    // The system's default printer and outside programs.
    CompanionWindows(Prompts& prompts, QWidget* mainWindow);
    CompanionWindows(Prompts& prompts, PrintDevice& device, ProgramStarter& starter,
                     QWidget* mainWindow);
    ~CompanionWindows();
    CompanionWindows(const CompanionWindows&) = delete;
    CompanionWindows& operator=(const CompanionWindows&) = delete;

    // View Report: the whole report in the preview, captioned with the file.
    void ViewReport(const Project& project, const SegmentTable& table,
                    const std::string& activeFile);
    // Print Report: pages of 18 segments in one print job, then the preview
    // closes. A project of one segment prints nothing.
    void PrintReport(const Project& project, const SegmentTable& table,
                     const std::string& activeFile);
    void ShowUserGuide();
    void ShowAbout();

    [[nodiscard]] PreviewWindow* preview() const;
    [[nodiscard]] HelpWindow* help() const;
    [[nodiscard]] AboutBox* about() const;

  private:
    std::unique_ptr<PrintDevice> ownDevice_;
    std::unique_ptr<ProgramStarter> ownStarter_;
    Prompts& prompts_;
    PrintDevice& device_;
    ProgramStarter& starter_;
    ReportPrinter printer_;
    QWidget* mainWindow_;
    QPointer<PreviewWindow> preview_;
    QPointer<HelpWindow> help_;
    QPointer<AboutBox> about_;
};

}  // namespace tessary::ui
