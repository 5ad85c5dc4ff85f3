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
    // Why the job failed, to follow its file's name; empty when the device
    // tells no reason.
    [[nodiscard]] virtual std::string failureReason() const { return {}; }
};

// A job under way, or none with the reason the device could not start it
// (empty when it tells none).
struct StartedJob {
    std::unique_ptr<SheetJob> job;
    std::string failureReason;
};

// Where printed sheets go, in landscape: the system's default printer or a
// PDF file. Tests record the texts instead.
class PrintDevice {
  public:
    virtual ~PrintDevice() = default;
    [[nodiscard]] virtual bool HasDefaultPrinter() = 0;
    virtual StartedJob StartOnDefaultPrinter(std::vector<std::string> texts) = 0;
    // A PDF file is written through the safe save: a target that is not a
    // regular file the user may write is refused before anything is painted.
    virtual StartedJob StartPdf(std::vector<std::string> texts, const std::string& path) = 0;
};

}  // namespace tessary::ui
