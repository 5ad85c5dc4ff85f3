#pragma once

#include <memory>
#include <string>
#include <utility>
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
    virtual bool paintNextPage() = 0;
    // Sends the job out once every page is painted; false when it fails.
    virtual bool finish() = 0;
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

// How each text of a job meets the sheet: it runs on to further sheets as
// long as it is, or its font shrinks until it fits one sheet (a report page,
// whose page line must not stand on a sheet of its own).
enum class SheetFit { RunOn, OneSheet };

// Where printed sheets go, in landscape: the system's default printer or a
// PDF file. Tests record the texts instead.
class PrintDevice {
  public:
    virtual ~PrintDevice() = default;
    [[nodiscard]] virtual bool hasDefaultPrinter() = 0;
    StartedJob startOnDefaultPrinter(std::vector<std::string> texts,
                                     SheetFit fit = SheetFit::RunOn) {
        return startPrinterJob(std::move(texts), fit);
    }
    // A PDF file is written through the safe save: a target that is not a
    // regular file the user may write is refused before anything is painted.
    StartedJob startPdf(std::vector<std::string> texts, const std::string& path,
                        SheetFit fit = SheetFit::RunOn) {
        return startPdfJob(std::move(texts), path, fit);
    }

  protected:
    virtual StartedJob startPrinterJob(std::vector<std::string> texts, SheetFit fit) = 0;
    virtual StartedJob startPdfJob(std::vector<std::string> texts, const std::string& path,
                                   SheetFit fit) = 0;
};

}  // namespace tessary::ui
