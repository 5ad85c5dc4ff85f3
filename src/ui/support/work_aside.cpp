#include "ui/support/work_aside.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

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
                keys_.push_back({watched, Replay(static_cast<const QKeyEvent&>(*event))});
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
    static std::unique_ptr<QKeyEvent> Replay(const QKeyEvent& key) {
        return std::make_unique<QKeyEvent>(
            key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
            key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    }
    std::vector<HeldKey> keys_;
};

}  // namespace

void WorkAside(const std::function<void()>& work) {
    std::exception_ptr failure;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    {
        const InputHold hold;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        QEventLoop loop;
        QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec();
        // A program that quits meanwhile leaves the loop before the work ends.
        thread->wait();
        QApplication::restoreOverrideCursor();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace tessary::ui
