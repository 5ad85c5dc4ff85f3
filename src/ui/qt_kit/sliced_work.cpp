#include "ui/qt_kit/sliced_work.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

namespace tessary::ui {
namespace {

// Short enough that the windows answer at once between two slices.
constexpr double kSliceSeconds = 0.015;

// The progress over the windows, which it keeps from taking commands.
void ShowProgress(QProgressDialog& progress, const SlicedWorkTexts& texts, int done) {
    progress.setObjectName(texts.objectName);
    progress.setWindowTitle(texts.title);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    progress.setValue(done);
    progress.show();
}

}  // namespace

WorkEnd RunAllSteps(int steps, const std::function<bool(int step)>& step) {
    for (int done = 0; done < steps; ++done) {
        if (!step(done)) {
            return WorkEnd::Failed;
        }
    }
    return WorkEnd::Finished;
}

WorkEnd RunInSlices(int steps, const std::function<bool(int step)>& step, Clock& clock,
                    QWidget* window, const SlicedWorkTexts& texts) {
    int done = 0;
    bool failed = false;
    // At least one step a slice.
    const auto slice = [&] {
        const double start = clock.Now();
        do {
            failed = !step(done++);
        } while (!failed && done < steps && clock.Now() - start < kSliceSeconds);
    };
    if (steps > 0) {
        slice();
    }
    if (failed || done >= steps) {
        return failed ? WorkEnd::Failed : WorkEnd::Finished;
    }
    const auto doneText = [&] { return texts.stepsDone.arg(done).arg(steps); };
    // The keyboard goes back where it was once the progress closes.
    const QPointer<QWidget> active = QApplication::activeWindow();
    QProgressDialog progress(doneText(), QStringLiteral("Cancel"), 0, steps, window);
    ShowProgress(progress, texts, done);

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
        slice();
        progress.setLabelText(doneText());
        progress.setValue(done);
        if (cancelled) {
            return;
        }
        if (!failed && done < steps) {
            next.start();
        } else {
            loop.quit();
        }
    });
    next.start();
    loop.exec();
    progress.hide();
    if (active != nullptr) {
        active->activateWindow();
    }
    if (failed) {
        return WorkEnd::Failed;
    }
    // A program that quits meanwhile leaves the loop with steps to go.
    return cancelled || done < steps ? WorkEnd::Cancelled : WorkEnd::Finished;
}

}  // namespace tessary::ui
