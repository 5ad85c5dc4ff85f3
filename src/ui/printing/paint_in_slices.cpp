/*
 * Prints a job page by page through RunInSlices and returns how it ended, so the job is only
 * borrowed for the call.
 */
#include "ui/printing/paint_in_slices.h"

#include "ui/common/clock.h"

namespace tessary::ui {

WorkEnd PaintInSlices(PrintJob& job, QWidget* window, const QString& title) {
    // Printing measures its slices by the system's clock.
    SteadyClock clock;
    const WorkEnd end =
        RunInSlices(job.pageCount(), [&job](int) { return job.paintNextPage(); }, clock, window,
                    {title, QStringLiteral("PrintProgress"), QString::fromLatin1(kPagesDoneText)});
    // Any other end skips finish(), whose own failure would also count as Failed.
    if (end != WorkEnd::Finished) {
        return end;
    }
    return job.finish() ? WorkEnd::Finished : WorkEnd::Failed;
}

}  // namespace tessary::ui
