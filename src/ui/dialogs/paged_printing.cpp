#include "ui/dialogs/paged_printing.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace tessary::ui {
namespace {

// Short enough that the windows answer at once between two slices.
constexpr qint64 kSliceMilliseconds = 15;

enum class SliceEnd { MorePages, LastPage, Failed };

// Pages until the slice's time is up, at least one.
SliceEnd PaintSlice(SheetJob& job) {
    QElapsedTimer slice;
    slice.start();
    do {
        if (!job.PaintNextPage()) {
            return SliceEnd::Failed;
        }
    } while (job.pagesDone() < job.pageCount() && slice.elapsed() < kSliceMilliseconds);
    return job.pagesDone() < job.pageCount() ? SliceEnd::MorePages : SliceEnd::LastPage;
}

QString PagesDone(const SheetJob& job) {
    return QString::fromLatin1(kPagesDoneText).arg(job.pagesDone()).arg(job.pageCount());
}

}  // namespace

JobEnd PaintInSlices(SheetJob& job, QWidget* window, const QString& title) {
    SliceEnd end = job.pageCount() == 0 ? SliceEnd::LastPage : PaintSlice(job);
    if (end == SliceEnd::MorePages) {
        QProgressDialog progress(PagesDone(job), QStringLiteral("Cancel"), 0, job.pageCount(),
                                 window);
        progress.setObjectName(QStringLiteral("PrintProgress"));
        progress.setWindowTitle(title);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        progress.setMinimumDuration(0);
        progress.setValue(job.pagesDone());
        progress.show();

        QEventLoop loop;
        QTimer next;
        next.setSingleShot(true);
        next.setInterval(0);
        bool cancelled = false;
        QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
            cancelled = true;
            next.stop();
            loop.quit();
        });
        QObject::connect(&next, &QTimer::timeout, &loop, [&] {
            end = PaintSlice(job);
            progress.setLabelText(PagesDone(job));
            progress.setValue(job.pagesDone());
            if (cancelled) {
                return;
            }
            if (end == SliceEnd::MorePages) {
                next.start();
            } else {
                loop.quit();
            }
        });
        next.start();
        loop.exec();
        // A program that quits meanwhile leaves the loop with pages to go.
        if (cancelled || end == SliceEnd::MorePages) {
            return JobEnd::Cancelled;
        }
    }
    if (end == SliceEnd::Failed) {
        return JobEnd::Failed;
    }
    return job.Finish() ? JobEnd::Finished : JobEnd::Failed;
}

}  // namespace tessary::ui
