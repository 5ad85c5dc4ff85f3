#pragma once

#include "ui/dialogs/print_device.h"

namespace tessary::ui {

// The system's default printer, and PDF files written through a temporary
// file, so that a failed or cancelled save leaves an earlier file of the same
// name as it was.
class SystemPrintDevice final : public PrintDevice {
  public:
    [[nodiscard]] bool HasDefaultPrinter() override;
    std::unique_ptr<SheetJob> StartOnDefaultPrinter(std::vector<std::string> texts) override;
    std::unique_ptr<SheetJob> StartPdf(std::vector<std::string> texts,
                                       const std::string& path) override;
};

}  // namespace tessary::ui
