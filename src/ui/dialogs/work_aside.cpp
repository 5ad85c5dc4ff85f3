/*
 * Runs a function on a second thread while the calling thread turns a local event loop, so that
 * windows go on painting. It returns only after the thread has ended, so the work may refer to the
 * caller's local variables.
 */
#include "ui/dialogs/work_aside.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

namespace tessary::ui {
namespace {

// Holds back the designer's input while work runs aside.
class InputHold final : public QObject {
  public:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // Returning true swallows the event: clicks and keys during the work are lost, not kept for
    // later. Painting and timers pass through.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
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
};

}  // namespace

void WorkAside(const std::function<void()>& work) {
    std::exception_ptr failure;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        // An exception that left the thread's function would end the program, so it is stored and
        // thrown again in the calling thread.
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
        // Connected before the start so that even very short work is noticed: the quit call is
        // queued to this thread and arrives once the loop runs.
        QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec();
        // A program that quits meanwhile leaves the loop before the work ends.
        thread->wait();
        QApplication::restoreOverrideCursor();
    }
    // Read only after wait, when the thread can no longer write it, and thrown after the cursor
    // and input are restored.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace tessary::ui
