#pragma once
// Waiting in window tests: the window thread runs a real event loop while the
// condition is checked, so every hand-over of a background task is served as
// soon as it arrives. (QTest::qWaitFor sleeps 10 ms between rounds, and each
// hand-over then costs those 10 ms.)
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace test_env {

// True once cond holds; false when timeout_ms passed first. cond is checked
// at once and then every millisecond or so while the loop runs.
inline bool wait_until(std::function<bool()> cond, int timeout_ms = 10'000)
{
    if (cond()) return true;
    QElapsedTimer clock;
    clock.start();
    bool held = false;
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        held = cond();
        if (held || clock.hasExpired(timeout_ms)) loop.quit();
    });
    check.start(1);
    loop.exec();
    return held;
}

// The window is on the (offscreen) screen and active, as the operator finds it.
inline bool wait_until_active(QWidget* window, int timeout_ms = 5'000)
{
    return wait_until([window] { return window->isActiveWindow(); }, timeout_ms);
}

inline bool wait_until_exposed(QWidget* window, int timeout_ms = 5'000)
{
    return wait_until([window] { return window->windowHandle() && window->windowHandle()->isExposed(); }, timeout_ms);
}

}  // namespace test_env
