#include "db/deadline_watch.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "common/deadline.h"

namespace db {

namespace {

struct watched {
    std::uint64_t ticket;
    int socket;
    common::steady::time_point deadline;
};

// The statements watched now and the one thread that ends them at their
// deadlines. Never destroyed: the thread may still wait on it as the program ends.
struct watch_list {
    std::mutex guard;
    std::condition_variable changed;
    std::vector<watched> statements;
    std::uint64_t last_ticket = 0;
    common::steady::time_point wake_at = common::steady::time_point::max();
    bool thread_running = false;

    void run()
    {
        std::unique_lock lock(guard);
        for (;;) {
            wake_at = common::steady::time_point::max();
            for (const watched& w : statements) wake_at = std::min(wake_at, w.deadline);
            if (wake_at == common::steady::time_point::max())
                changed.wait(lock);
            else
                changed.wait_until(lock, wake_at);
            const auto now = common::steady::now();
            std::erase_if(statements, [now](const watched& w) {
                if (w.deadline > now) return false;
                // The library's wait for the answer ends at once, as on a lost link.
                shutdown(w.socket, SHUT_RDWR);
                return true;
            });
        }
    }
};

watch_list& list()
{
    static auto* all = new watch_list;
    return *all;
}

}  // namespace

deadline_watch::deadline_watch(MYSQL* connection)
{
    const auto deadline = common::action_deadline();
    if (deadline == common::steady::time_point::max() || !connection) return;
    const auto socket = mysql_get_socket(connection);
    if (socket < 0) return;
    socket_ = fcntl(static_cast<int>(socket), F_DUPFD_CLOEXEC, 0);
    if (socket_ < 0) return;
    watch_list& all = list();
    const std::lock_guard lock(all.guard);
    if (!all.thread_running) {
        std::thread([&all] { all.run(); }).detach();
        all.thread_running = true;
    }
    ticket_ = ++all.last_ticket;
    all.statements.push_back({ticket_, socket_, deadline});
    // Most statements of an action share its deadline: the thread is woken
    // only for an earlier one.
    if (deadline < all.wake_at) all.changed.notify_one();
}

deadline_watch::~deadline_watch()
{
    if (socket_ < 0) return;
    {
        watch_list& all = list();
        const std::lock_guard lock(all.guard);
        // Gone already when its deadline came.
        const auto it = std::find_if(all.statements.rbegin(), all.statements.rend(),
                                     [this](const watched& w) { return w.ticket == ticket_; });
        if (it != all.statements.rend()) all.statements.erase(std::next(it).base());
    }
    // The watching thread no longer knows it.
    ::close(socket_);
}

}  // namespace db
