#include "ui/printing/report_printer.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "ui/printing/paged_printing.h"

namespace tessary::ui {
namespace {

std::string WithPdfExtension(const std::string& path) {
    std::filesystem::path file(path);
    if (!file.has_extension()) {
        file += ".pdf";
    }
    return file.string();
}

}  // namespace

PrintOutcome ReportPrinter::print(std::vector<std::string> texts, const std::string& pdfName,
                                  QWidget* window, SheetFit fit) {
    StartedJob started;
    PrintOutcome outcome = PrintOutcome::Printed;
    const char* title = kPrintingTitle;
    std::string path;
    if (device_.hasDefaultPrinter()) {
        started = device_.startOnDefaultPrinter(std::move(texts), fit);
    } else {
        if (prompts_.ShowMessage({std::string(kNoPrinterQuestion), "", MessageIcon::Information,
                                  MessageButtons::OkCancel}) != MessageAnswer::Ok) {
            return PrintOutcome::Cancelled;
        }
        const std::optional<std::string> chosen = prompts_.ChooseFile(
            {FileDialogMode::Save, std::string(kSavePdfTitle), pdfName, std::string(kPdfFilter)});
        if (!chosen || chosen->empty()) {
            return PrintOutcome::Cancelled;
        }
        path = WithPdfExtension(*chosen);
        if (!mayWriteTo(path)) {
            return PrintOutcome::Cancelled;
        }
        started = device_.startPdf(std::move(texts), path, fit);
        outcome = PrintOutcome::SavedAsPdf;
        title = kSavingPdfTitle;
    }
    const WorkEnd end = started.job
                            ? PaintInSlices(*started.job, window, QString::fromLatin1(title))
                            : WorkEnd::Failed;
    if (end == WorkEnd::Cancelled) {
        return PrintOutcome::Cancelled;
    }
    if (end == WorkEnd::Failed) {
        const std::string reason =
            started.job ? started.job->failureReason() : started.failureReason;
        prompts_.ShowMessage({std::string(kNotPrintedMessage), "", MessageIcon::Warning,
                              MessageButtons::Ok,
                              reason.empty() ? std::string() : path + ": " + reason});
        return PrintOutcome::NotPrinted;
    }
    return outcome;
}

bool ReportPrinter::mayWriteTo(const std::string& path) {
    std::error_code error;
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
    file.replace_extension(".pdf");
    return file.string();
}

}  // namespace tessary::ui
