#pragma once
// Waits for a test's worker thread that hands work to the window thread.
// The window thread must keep handling events until the worker is done:
// joining straight after a timed-out wait would leave both waiting for each
// other, and the test would hang instead of failing.
#include <atomic>
#include <thread>

#include "support/wait.h"

namespace test_env {

// True when the worker finished within timeout_ms; joins it either way.
inline bool join_worker(std::thread& worker, const std::atomic<bool>& done, int timeout_ms = 10'000)
{
    const bool in_time = wait_until([&] { return done.load(); }, timeout_ms);
    while (!wait_until([&] { return done.load(); }, 1'000)) {}
    worker.join();
    return in_time;
}

}  // namespace test_env
