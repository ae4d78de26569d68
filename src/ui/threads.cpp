// The window thread: the one thread that touches controls, and the hand-over
// to it from background routines.
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include "ui/controls.h"
#include "ui/platform.h"

namespace ui {

bool on_window_thread_now()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void check_window_thread()
{
    if (!on_window_thread_now()) qFatal("ui: a control was used off the window thread");
}

void on_window_thread(const std::function<void()>& op)
{
    if (on_window_thread_now()) {
        if (main_window()) op();
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // Waits until the window thread ran it. Should the application go first,
    // the pending call is dropped and the wait ends with it.
    QMetaObject::invokeMethod(
        app, [&op] {
            if (main_window()) op();
        },
        Qt::BlockingQueuedConnection);
}

void process_events()
{
    check_window_thread();
    QCoreApplication::processEvents();
}

}  // namespace ui
