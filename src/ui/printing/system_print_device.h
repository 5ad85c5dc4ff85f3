#pragma once

#include "ui/printing/print_device.h"

namespace tessary::ui {

// The system's default printer, and PDF files written through the safe save,
// so that a failed or cancelled save leaves an earlier file of the same name
// as it was.
class SystemPrintDevice final : public PrintDevice {
  public:
    [[nodiscard]] bool hasDefaultPrinter() override;

  protected:
    StartedJob startPrinterJob(std::vector<std::string> texts, SheetFit fit) override;
    StartedJob startPdfJob(std::vector<std::string> texts, const std::string& path,
                           SheetFit fit) override;
};

}  // namespace tessary::ui
