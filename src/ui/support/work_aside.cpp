#include "ui/support/work_aside.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <atomic>

namespace tessary::ui {
namespace {

// Holds back the designer's input while work runs aside. Keys wait and
// arrive, in order, once the work is done, as they would after a busy
// window; shortcuts among them then act as typed. Clicks, moves and closing
// are dropped: they aim at what is on the screen now.
class InputHold final : public QObject {
  public:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override {
        qApp->removeEventFilter(this);
        for (HeldKey& held : keys_) {
            if (held.receiver != nullptr) {
                QCoreApplication::postEvent(held.receiver, held.event.release());
            }
        }
    }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                // Taken by the focus for now, so that the key itself comes
                // to be held; played back, it offers its shortcut again.
                event->accept();
                return true;
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                keys_.push_back({watched, replay(static_cast<const QKeyEvent&>(*event))});
                return true;
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::Close:
                return true;
            default:
                return false;
        }
    }

  private:
    struct HeldKey {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> event;
    };

    // A new event rather than a copy: a key that the program sends itself is
    // offered to the shortcuts first, as a typed one is.
    static std::unique_ptr<QKeyEvent> replay(const QKeyEvent& key) {
        return std::make_unique<QKeyEvent>(
            key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
            key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    }
    std::vector<HeldKey> keys_;
};

}  // namespace

// One work under way: its thread, the input held meanwhile, and what it ends in.
struct WorkAside::Run {
    std::unique_ptr<QThread> thread;
    std::unique_ptr<InputHold> hold;
    std::exception_ptr failure;  // written by the thread, read once it has ended
    std::function<void()> then;
    // Set last by the thread: what it wrote is the window's to read once this
    // is seen, an order the sanitizers see too (Qt's own waits they do not).
    std::atomic<bool> workDone = false;
    bool finished = false;  // told through the window's event loop
};

WorkAside::WorkAside(QObject* parent) : QObject(parent) {}

WorkAside::~WorkAside() {
    for (const std::unique_ptr<Run>& run : runs_) {
        run->thread->wait();
        QApplication::restoreOverrideCursor();
    }
}

void WorkAside::start(std::function<void()> work, std::function<void()> then) {
    auto owned = std::make_unique<Run>();
    Run* run = owned.get();
    run->then = std::move(then);
    run->thread.reset(QThread::create([run, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            run->failure = std::current_exception();
        }
        run->workDone.store(true, std::memory_order_release);
    }));
    run->hold = std::make_unique<InputHold>();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Sent from the work's thread, it comes here through the window's event loop.
    connect(run->thread.get(), &QThread::finished, this, [this, run] {
        run->finished = true;
        endFinished();
    });
    runs_.push_back(std::move(owned));
    ++underWay_;
    run->thread->start();
}

void WorkAside::startSoon(std::function<void()> start) {
    ++underWay_;
    QMetaObject::invokeMethod(
        this,
        [this, start = std::move(start)] {
            const CountDown started(underWay_);
            start();
        },
        Qt::QueuedConnection);
}

// Works end in the order they started, so that the later of two results is
// the one that stays. The input is let go before each call, as after a busy
// window: a question the call asks takes the designer's answer.
void WorkAside::endFinished() {
    while (!runs_.empty() && runs_.front()->finished) {
        const std::unique_ptr<Run> ended = std::move(runs_.front());
        runs_.erase(runs_.begin());
        ended->thread->wait();
        [[maybe_unused]] const bool written = ended->workDone.load(std::memory_order_acquire);
        Q_ASSERT(written);
        QApplication::restoreOverrideCursor();
        ended->hold.reset();
        // Counted until the call has returned: work it starts keeps the count up.
        const CountDown done(underWay_);
        if (ended->failure) {
            std::rethrow_exception(ended->failure);
        }
        ended->then();
    }
}

WorkAside::CountDown::~CountDown() {
    --count_;
}

}  // namespace tessary::ui
