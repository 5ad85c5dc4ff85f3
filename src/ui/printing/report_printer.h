#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/base/prompts.h"
#include "ui/printing/print_device.h"
#include "ui/support/offered_file.h"

class QWidget;

namespace tessary::ui {

enum class PrintOutcome { Printed, SavedAsPdf, Cancelled, NotPrinted };

inline constexpr std::string_view kNotPrintedMessage = "The report was not printed.";
inline constexpr std::string_view kNoPrinterQuestion =
    "No printer is set up on this computer.\nDo you want to save the report as a PDF file "
    "instead?";
inline constexpr std::string_view kSavePdfTitle = "Save report as PDF";

inline constexpr char kPrintingTitle[] = "Printing the report";
inline constexpr char kSavingPdfTitle[] = "Saving the report as PDF";

// Prints texts as one job on the default printer. Where the system has no
// printer it offers to save the same sheets as a PDF file; a print or save
// that fails says so. A long job shows its progress over the window it was
// started from and can be cancelled: then nothing is printed and no PDF file
// is written or changed. The outcome comes to a call back: at once, or from
// the event loop once a long job has ended.
class ReportPrinter {
  public:
    ReportPrinter(PrintDevice& device, Prompts& prompts) : device_(device), prompts_(prompts) {}

    // pdfName: the file name the PDF dialog offers. The printer outlives
    // the job it starts.
    void print(std::vector<std::string> texts, const std::string& pdfName, QWidget* window,
               SheetFit fit, std::function<void(PrintOutcome)> printed);

  private:
    [[nodiscard]] bool mayWriteTo(const std::string& path);
    void tellNotPrinted(const std::string& path, const std::string& reason);

    PrintDevice& device_;
    Prompts& prompts_;
};

// The PDF name offered for a project file: its own name with ".pdf", in its
// folder; "report.pdf" before the project has a file.
[[nodiscard]] std::string PdfNameFor(const std::string& projectFile);

}  // namespace tessary::ui
