#pragma once

#include <string>
#include <vector>

namespace tessary::ui {

// Where printed sheets go. Every call is one print job in landscape, each
// text starting on a new sheet. The program prints on the system's default
// printer or into a PDF file; tests record the texts instead.
class PrintDevice {
  public:
    virtual ~PrintDevice() = default;
    [[nodiscard]] virtual bool HasDefaultPrinter() = 0;
    // Both report whether every sheet went out.
    virtual bool PrintOnDefaultPrinter(const std::vector<std::string>& texts) = 0;
    virtual bool SaveAsPdf(const std::vector<std::string>& texts, const std::string& path) = 0;
};

}  // namespace tessary::ui
