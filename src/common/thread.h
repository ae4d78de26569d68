#pragma once
// Background work: a routine of the program on a thread of its own, neither
// waited for nor stopped by anybody.
#include <functional>

namespace common {

// Starts routine on a new detached thread; the thread ends the client
// library's per-thread state when the routine returns. Reports nothing when
// no thread can be created.
void start_thread(std::function<void()> routine);

}  // namespace common
