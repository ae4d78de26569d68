#include "common/thread.h"

#include <system_error>
#include <thread>

#include "db/connection.h"

namespace common {

void start_thread(std::function<void()> routine)
{
    try {
        std::thread([routine = std::move(routine)] {
            routine();
            db::thread_end();
        }).detach();
    } catch (const std::system_error&) {
        // No thread: the task simply does not run.
    }
}

}  // namespace common
