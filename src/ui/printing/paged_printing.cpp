#include "ui/printing/paged_printing.h"

#include "ui/base/clock.h"

namespace tessary::ui {

WorkEnd PaintInSlices(SheetJob& job, QWidget* window, const QString& title) {
    // Printing measures its slices by the system's clock.
    SteadyClock clock;
    const WorkEnd end =
        RunInSlices(job.pageCount(), [&job](int) { return job.paintNextPage(); }, clock, window,
                    {title, QStringLiteral("PrintProgress"), QString::fromLatin1(kPagesDoneText)});
    if (end != WorkEnd::Finished) {
        return end;
    }
    return job.finish() ? WorkEnd::Finished : WorkEnd::Failed;
}

}  // namespace tessary::ui
