#pragma once

#include "ui/dialogs/print_device.h"

namespace tessary::ui {

// The system's default printer, and PDF files written through a temporary
// file so that a failed save leaves an earlier file of the same name as it was.
class SystemPrintDevice final : public PrintDevice {
  public:
    [[nodiscard]] bool HasDefaultPrinter() override;
    bool PrintOnDefaultPrinter(const std::vector<std::string>& texts) override;
    bool SaveAsPdf(const std::vector<std::string>& texts, const std::string& path) override;
};

}  // namespace tessary::ui
