/*
 * Turns a list of texts into one print job, or into a PDF file when there is no default printer
 * and the user agrees. print() chooses the target, starts the job on the device and leaves the
 * painting to PaintInSlices, whose callback maps the way the work ended to a PrintOutcome. The
 * early returns call printed themselves, so the caller hears of a refusal or a failed start as
 * well.
 */
#include "ui/printing/report_printer.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "ui/printing/paged_printing.h"

namespace tessary::ui {
namespace {

// Adds ".pdf" to a name typed without an extension: "plan" becomes "plan.pdf", while "plan.txt"
// stays as it is.
std::string WithPdfExtension(const std::string& path) {
    std::filesystem::path file(path);
    if (!file.has_extension()) {
        file += ".pdf";
    }
    return file.string();
}

}  // namespace

void ReportPrinter::print(std::vector<std::string> texts, const std::string& pdfName,
                          QWidget* window, SheetFit fit,
                          std::function<void(PrintOutcome)> printed) {
    StartedJob started;
    // The values for a printer job; the PDF branch below replaces them, and path stays empty when
    // a printer is used.
    PrintOutcome outcome = PrintOutcome::Printed;
    const char* title = kPrintingTitle;
    std::string path;
    if (device_.hasDefaultPrinter()) {
        started = device_.startOnDefaultPrinter(std::move(texts), fit);
    } else {
        if (prompts_.ShowMessage({std::string(kNoPrinterQuestion), "", MessageIcon::Information,
                                  MessageButtons::OkCancel}) != MessageAnswer::Ok) {
            printed(PrintOutcome::Cancelled);
            return;
        }
        const std::optional<std::string> chosen = prompts_.ChooseFile(
            {FileDialogMode::Save, std::string(kSavePdfTitle), pdfName, std::string(kPdfFilter)});
        if (!chosen || chosen->empty()) {
            printed(PrintOutcome::Cancelled);
            return;
        }
        // The extension comes before the check, so that the replace question is about the name
        // really written: for "plan" it looks for "plan.pdf".
        path = WithPdfExtension(*chosen);
        if (!mayWriteTo(path)) {
            printed(PrintOutcome::Cancelled);
            return;
        }
        started = device_.startPdf(std::move(texts), path, fit);
        outcome = PrintOutcome::SavedAsPdf;
        title = kSavingPdfTitle;
    }
    if (!started.job) {
        tellNotPrinted(path, started.failureReason);
        printed(PrintOutcome::NotPrinted);
        return;
    }
    // Shared because the callback still asks the job for its failure reason after the painting has
    // ended.
    std::shared_ptr<SheetJob> job = std::move(started.job);
    PaintInSlices(job, window, QString::fromLatin1(title),
                  [this, job, path, outcome, printed = std::move(printed)](WorkEnd end) {
                      if (end == WorkEnd::Cancelled) {
                          printed(PrintOutcome::Cancelled);
                      } else if (end == WorkEnd::Failed) {
                          tellNotPrinted(path, job->failureReason());
                          printed(PrintOutcome::NotPrinted);
                      } else {
                          printed(outcome);
                      }
                  });
}

void ReportPrinter::tellNotPrinted(const std::string& path, const std::string& reason) {
    prompts_.ShowMessage({std::string(kNotPrintedMessage), "", MessageIcon::Warning,
                          MessageButtons::Ok,
                          reason.empty() ? std::string() : path + ": " + reason});
}

bool ReportPrinter::mayWriteTo(const std::string& path) {
    std::error_code error;
    // With an error code, exists() returns false instead of throwing, so a path that cannot be
    // looked up brings no question and the save itself has to report the trouble.
    if (!std::filesystem::exists(path, error)) {
        return true;
    }
    const std::string name = std::filesystem::path(path).filename().string();
    return prompts_.ShowMessage({name + " already exists.\nDo you want to replace it?", "",
                                 MessageIcon::Warning, MessageButtons::OkCancel}) ==
           MessageAnswer::Ok;
}

std::string PdfNameFor(const std::string& projectFile) {
    if (projectFile.empty()) {
        return "report.pdf";
    }
    std::filesystem::path file(projectFile);
    // Replaces the last extension only: "ditch.v2.dat" gives "ditch.v2.pdf".
    file.replace_extension(".pdf");
    return file.string();
}

}  // namespace tessary::ui
