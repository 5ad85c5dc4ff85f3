#include "ui/support/sliced_work.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <utility>

namespace tessary::ui {
namespace {

// Short enough that the windows answer at once between two slices.
constexpr double kSliceSeconds = 0.015;

// Sliced work under way, on the window's thread only.
int slicedWorkUnderWay = 0;

// The steps of one work and how far they are.
struct Steps {
    int count = 0;
    std::function<bool(int step)> step;
    Clock& clock;
    int done = 0;
    bool failed = false;

    // At least one step a slice.
    void slice() {
        const double start = clock.Now();
        do {
            failed = !step(done++);
        } while (!failed && done < count && clock.Now() - start < kSliceSeconds);
    }
    [[nodiscard]] bool over() const { return failed || done >= count; }
};

// Work that outlasted its first slice: a slice each time the event loop
// comes back to its timer, its progress over the windows, which it keeps
// from taking commands. It lives as a child of its progress dialog, which
// goes once the work has ended, or with the window it stands over.
class SlicedWork final : public QObject {
  public:
    SlicedWork(Steps steps, QProgressDialog& progress, const SlicedWorkTexts& texts,
               std::function<void(WorkEnd)> ended)
        : QObject(&progress),
          steps_(std::move(steps)),
          progress_(progress),
          stepsDone_(texts.stepsDone),
          ended_(std::move(ended)),
          active_(QApplication::activeWindow()) {
        ++slicedWorkUnderWay;
        progress.setObjectName(texts.objectName);
        progress.setWindowTitle(texts.title);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        progress.setMinimumDuration(0);
        progress.setLabelText(doneText());
        progress.setValue(steps_.done);
        progress.show();
        next_.setSingleShot(true);
        next_.setInterval(0);
        // A Cancel comes between two events: from the event loop, from the
        // events a modal progress lets through as it shows a slice, or from
        // a step. The work ends from the event loop once its slice is done.
        connect(&progress, &QProgressDialog::canceled, this, [this] {
            next_.stop();
            cancelled_ = true;
            if (!slicing_) {
                QMetaObject::invokeMethod(
                    this, [this] { end(WorkEnd::Cancelled); }, Qt::QueuedConnection);
            }
        });
        connect(&next_, &QTimer::timeout, this, &SlicedWork::slice);
        next_.start();
    }
    ~SlicedWork() override {
        // What the step holds may depend on what the end holds.
        steps_.step = nullptr;
        if (!hasEnded_) {
            --slicedWorkUnderWay;
        }
    }
    SlicedWork(const SlicedWork&) = delete;
    SlicedWork& operator=(const SlicedWork&) = delete;

  private:
    // Lowers the count once the end has returned, however it returns.
    class EndCount {
      public:
        EndCount() = default;
        ~EndCount() { --slicedWorkUnderWay; }
        EndCount(const EndCount&) = delete;
        EndCount& operator=(const EndCount&) = delete;
    };

    [[nodiscard]] QString doneText() const { return stepsDone_.arg(steps_.done).arg(steps_.count); }

    void slice() {
        slicing_ = true;
        steps_.slice();
        slicing_ = false;
        if (cancelled_) {
            end(WorkEnd::Cancelled);
            return;
        }
        progress_.setLabelText(doneText());
        progress_.setValue(steps_.done);
        if (cancelled_) {
            return;
        }
        if (!steps_.over()) {
            next_.start();
        } else {
            end(steps_.failed ? WorkEnd::Failed : WorkEnd::Finished);
        }
    }

    void end(WorkEnd how) {
        if (hasEnded_) {
            return;
        }
        hasEnded_ = true;
        const EndCount counted;
        progress_.hide();
        // The keyboard goes back where it was.
        if (active_ != nullptr) {
            active_->activateWindow();
        }
        progress_.deleteLater();
        steps_.step = nullptr;
        const std::function<void(WorkEnd)> ended = std::move(ended_);
        ended(how);
    }

    Steps steps_;
    QProgressDialog& progress_;
    QString stepsDone_;
    std::function<void(WorkEnd)> ended_;
    QPointer<QWidget> active_;
    QTimer next_;
    bool slicing_ = false;
    bool cancelled_ = false;
    bool hasEnded_ = false;
};

}  // namespace

WorkEnd RunAllSteps(int steps, const std::function<bool(int step)>& step) {
    for (int done = 0; done < steps; ++done) {
        if (!step(done)) {
            return WorkEnd::Failed;
        }
    }
    return WorkEnd::Finished;
}

SteppedWork AtOnce(StepRunner run) {
    return [run = std::move(run)](int steps, std::function<bool(int step)> step,
                                  const std::function<void(WorkEnd)>& ended) {
        const WorkEnd end = run(steps, step);
        step = nullptr;
        ended(end);
    };
}

void RunInSlices(int steps, std::function<bool(int step)> step, Clock& clock, QWidget* window,
                 const SlicedWorkTexts& texts, std::function<void(WorkEnd)> ended) {
    Steps work{steps, std::move(step), clock};
    if (steps > 0) {
        work.slice();
    }
    if (work.over()) {
        work.step = nullptr;
        ended(work.failed ? WorkEnd::Failed : WorkEnd::Finished);
        return;
    }
    // Owned by `window` until the work has ended, then let go.
    auto* progress = new QProgressDialog(QString(), QStringLiteral("Cancel"), 0, steps, window);
    new SlicedWork(std::move(work), *progress, texts, std::move(ended));
}

SteppedWork InSlices(Clock& clock, QWidget* window, SlicedWorkTexts texts) {
    return [&clock, window, texts = std::move(texts)](int steps, std::function<bool(int step)> step,
                                                      std::function<void(WorkEnd)> ended) {
        RunInSlices(steps, std::move(step), clock, window, texts, std::move(ended));
    };
}

bool SlicedWorkUnderWay() {
    return slicedWorkUnderWay > 0;
}

}  // namespace tessary::ui
