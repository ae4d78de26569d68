// The window thread: the one thread that touches controls; background tasks,
// their tickets and the hand-over to the window thread.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "ui/controls.h"
#include "ui/platform.h"

namespace ui {

namespace {

// What a task may hand over to: its window, as long as that is the main window
// and the ticket has not been withdrawn.
struct ticket {
    QPointer<QWidget> window;
    std::atomic<bool> withdrawn{false};
};

// The ticket of the task running on this thread; none on other threads.
thread_local std::shared_ptr<ticket> own_ticket;

std::mutex tasks_mutex;
// Guarded by tasks_mutex.
std::vector<std::shared_ptr<ticket>> running;
bool ending = false;
QAbstractEventDispatcher* ending_dispatcher = nullptr;  // woken when the last task ends

// On the window thread: may the holder of t hand over now?
bool may_hand_over(const std::shared_ptr<ticket>& t)
{
    QWidget* window = main_window();
    if (!window) return false;
    return !t || (!t->withdrawn && t->window == window);
}

void task_ended()
{
    const std::lock_guard lock(tasks_mutex);
    running.erase(std::find(running.begin(), running.end(), own_ticket));
    own_ticket.reset();
    if (running.empty() && ending_dispatcher) ending_dispatcher->wakeUp();
}

}  // namespace

bool on_window_thread_now()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void check_window_thread()
{
    if (!on_window_thread_now()) qFatal("ui: a control was used off the window thread");
}

void start_thread(std::function<void()> routine)
{
    auto t = std::make_shared<ticket>();
    if (on_window_thread_now())
        t->window = main_window();
    else if (own_ticket)
        t->window = own_ticket->window;
    {
        const std::lock_guard lock(tasks_mutex);
        t->withdrawn = ending || (own_ticket && own_ticket->withdrawn);
        running.push_back(t);
    }
    try {
        std::thread([t, routine = std::move(routine)]() mutable {
            own_ticket = std::move(t);
            routine();
            // Whatever the routine holds goes while the program surely still runs.
            routine = nullptr;
            task_ended();
        }).detach();
    } catch (const std::system_error&) {
        const std::lock_guard lock(tasks_mutex);
        running.erase(std::find(running.begin(), running.end(), t));
    }
}

bool on_window_thread(const std::function<void()>& op)
{
    const std::shared_ptr<ticket>& mine = own_ticket;
    if (on_window_thread_now()) {
        if (!may_hand_over(mine)) return false;
        op();
        return true;
    }
    // The application object outlives every task (end_tasks), so it is there.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    bool ran = false;
    QMetaObject::invokeMethod(
        app,
        [&] {
            if (!may_hand_over(mine)) return;
            op();
            ran = true;
        },
        Qt::BlockingQueuedConnection);
    return ran;
}

void end_tasks()
{
    check_window_thread();
    std::unique_lock lock(tasks_mutex);
    for (const auto& t : running) t->withdrawn = true;
    ending = true;
    ending_dispatcher = QAbstractEventDispatcher::instance();
    // Each task is either working on its own, and hears "gone" at its next
    // hand-over, or waiting for one, which the events served here answer.
    while (!running.empty()) {
        lock.unlock();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        lock.lock();
    }
    ending = false;
    ending_dispatcher = nullptr;
}

void process_events()
{
    check_window_thread();
    QCoreApplication::processEvents();
}

void end_program()
{
    check_window_thread();
    QCoreApplication::exit(0);
}

namespace testing {

int running_tasks()
{
    const std::lock_guard lock(tasks_mutex);
    return static_cast<int>(running.size());
}

}  // namespace testing

}  // namespace ui
