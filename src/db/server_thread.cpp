#include "db/server_thread.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "common/deadline.h"
#include "db/statement.h"

namespace db {

namespace {

constexpr std::chrono::milliseconds poll_interval{20};
// Outside an action too: a killed thread is gone within moments, one that is
// not by then will not be soon.
constexpr std::chrono::milliseconds longest_wait{5000};

std::mutex guard;
std::map<MYSQL*, server_thread>& listings()
{
    static std::map<MYSQL*, server_thread> by_connection;  // under guard: task threads have connections too
    return by_connection;
}

// Whether the server lists `old`: nothing when it could not be asked.
std::optional<bool> listed(MYSQL* via, const server_thread& old)
{
    const auto set = query(via,
                           "SELECT COUNT(*) AS `n` FROM `information_schema`.`PROCESSLIST` "
                           "WHERE `ID` = ? AND `HOST` = ? AND `ID` <> CONNECTION_ID()",
                           {std::to_string(old.id), old.host});
    if (!set) return std::nullopt;
    return set->number("n") > 0;
}

}  // namespace

std::optional<server_thread> listed_as(MYSQL* connection)
{
    if (!connection) return std::nullopt;
    {
        const std::lock_guard lock(guard);
        const auto found = listings().find(connection);
        if (found != listings().end()) return found->second;
    }
    const auto set = query(connection, "SELECT `ID` AS `id`, `HOST` AS `host` FROM `information_schema`.`PROCESSLIST` "
                                       "WHERE `ID` = CONNECTION_ID()");
    if (!set || set->row_count() == 0) return std::nullopt;
    const server_thread me{static_cast<unsigned long>(set->number("id")), set->text("host")};
    const std::lock_guard lock(guard);
    listings()[connection] = me;
    return me;
}

bool end_server_thread(MYSQL* via, const server_thread& old)
{
    const auto until = std::min(common::steady::now() + longest_wait, common::action_deadline());
    for (bool killed = false;; killed = true) {
        const std::optional<bool> there = listed(via, old);
        if (!there) return false;
        if (!*there) return true;
        if (common::steady::now() + poll_interval >= until) return false;
        // Only our own threads can be killed; the id is our own number, no outside text.
        // An error (it ended meanwhile) is answered by the next look.
        if (!killed) execute(via, "KILL CONNECTION " + std::to_string(old.id));
        std::this_thread::sleep_for(poll_interval);
    }
}

void forget_listing(MYSQL* connection)
{
    const std::lock_guard lock(guard);
    listings().erase(connection);
}

}  // namespace db
