#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tessary::ui {

// One print job under way. Its pages (the texts it was given, each from a
// new sheet) are painted one at a time, so that the windows can go on
// between them. A job dropped before Finish prints nothing and leaves no
// file behind: an earlier file of the same name stays as it was.
class SheetJob {
  public:
    virtual ~SheetJob() = default;
    [[nodiscard]] virtual int pageCount() const = 0;
    [[nodiscard]] virtual int pagesDone() const = 0;
    // False when the device fails.
    virtual bool PaintNextPage() = 0;
    // Sends the job out once every page is painted; false when it fails.
    virtual bool Finish() = 0;
};

// Where printed sheets go, in landscape: the system's default printer or a
// PDF file. Tests record the texts instead.
class PrintDevice {
  public:
    virtual ~PrintDevice() = default;
    [[nodiscard]] virtual bool HasDefaultPrinter() = 0;
    // Nothing when the device cannot start the job.
    virtual std::unique_ptr<SheetJob> StartOnDefaultPrinter(std::vector<std::string> texts) = 0;
    virtual std::unique_ptr<SheetJob> StartPdf(std::vector<std::string> texts,
                                               const std::string& path) = 0;
};

}  // namespace tessary::ui
