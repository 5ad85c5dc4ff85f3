/*
 * Prints a shared job page by page through RunInSlices and reports its end to a callback. Both
 * lambdas hold the job, so it lives as long as they do.
 */
#include "ui/printing/paged_printing.h"

#include <utility>

#include "ui/base/clock.h"

namespace tessary::ui {

void PaintInSlices(const std::shared_ptr<SheetJob>& job, QWidget* window, const QString& title,
                   std::function<void(WorkEnd)> ended) {
    // Printing measures its slices by the system's clock, which keeps nothing.
    static SteadyClock clock;
    const int pages = job->pageCount();
    RunInSlices(
        pages, [job](int) { return job->paintNextPage(); }, clock, window,
        {title, QStringLiteral("PrintProgress"), QString::fromLatin1(kPagesDoneText)},
        [job, ended = std::move(ended)](WorkEnd end) {
            // Only a Finished run is sent out, and a failure there turns it into Failed; other
            // ends pass unchanged.
            if (end == WorkEnd::Finished && !job->finish()) {
                end = WorkEnd::Failed;
            }
            ended(end);
        });
}

}  // namespace tessary::ui
