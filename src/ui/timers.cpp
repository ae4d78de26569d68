// Timers of the main window, found by name; the tick runs on the window thread.
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/platform.h"
#include "ui/text.h"

namespace ui {

namespace {

QTimer* timer_named(const char* name, bool create)
{
    QObject* owner = main_window();
    // Without a main window, the timer belongs to the application object, and later lookups under
    // a main window will not find it.
    if (!owner) owner = QCoreApplication::instance();
    const QString wanted = to_qt(name);
    // A restart reuses the existing timer, so binding replaces its tick and start() resets the
    // interval instead of adding a second timer.
    if (auto* timer = owner->findChild<QTimer*>(wanted, Qt::FindDirectChildrenOnly)) return timer;
    if (!create) return nullptr;
    auto* timer = new QTimer(owner);
    timer->setObjectName(wanted);
    return timer;
}

}  // namespace

void start_timer(const char* name, int interval_ms, std::function<void()> tick)
{
    check_window_thread();
    QTimer* timer = timer_named(name, true);
    detail::bound_handler::bind(timer, &QTimer::timeout, std::move(tick));
    timer->start(interval_ms);
}

void stop_timer(const char* name)
{
    check_window_thread();
    // An unknown name does nothing and creates no timer.
    if (QTimer* timer = timer_named(name, false)) timer->stop();
}

}  // namespace ui
