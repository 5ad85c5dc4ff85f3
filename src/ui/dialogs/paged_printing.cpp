/*
 * Paints a print job through RunInSlices, one callback per page, and turns the way that run ended
 * into the job's own result.
 */
#include "ui/dialogs/paged_printing.h"

#include "ui/base/clock.h"
#include "ui/dialogs/sliced_work.h"

namespace tessary::ui {

JobEnd PaintInSlices(SheetJob& job, QWidget* window, const QString& title) {
    // Printing measures its slices by the system's clock.
    SteadyClock clock;
    const SlicedWorkEnd end =
        RunInSlices(job.pageCount(), [&job](int) { return job.PaintNextPage(); }, clock, window,
                    {title, QStringLiteral("PrintProgress"), QString::fromLatin1(kPagesDoneText)});
    switch (end) {
        case SlicedWorkEnd::Cancelled:
            return JobEnd::Cancelled;
        case SlicedWorkEnd::Failed:
            return JobEnd::Failed;
        case SlicedWorkEnd::Finished:
            break;
    }
    // Finish is called only after a run that ended as Finished; a failure at this last step still
    // makes the whole job Failed.
    return job.Finish() ? JobEnd::Finished : JobEnd::Failed;
}

}  // namespace tessary::ui
