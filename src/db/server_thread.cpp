#include "db/server_thread.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "common/deadline.h"
#include "db/connection_cache.h"
#include "db/statement.h"

namespace db {

namespace {

constexpr std::chrono::milliseconds poll_interval{20};
// Outside an action too: a killed thread is gone within moments, one that is
// not by then will not be soon.
constexpr std::chrono::milliseconds longest_wait{5000};

connection_cache<server_thread>& listings()
{
    static connection_cache<server_thread> by_connection;
    return by_connection;
}

std::optional<server_thread> read_listing(MYSQL* connection)
{
    const auto set = query(connection, "SELECT `ID` AS `id`, `HOST` AS `host` FROM `information_schema`.`PROCESSLIST` "
                                       "WHERE `ID` = CONNECTION_ID()");
    if (!set || set->row_count() == 0) return std::nullopt;
    return server_thread{static_cast<unsigned long>(set->number("id")), set->text("host")};
}

}  // namespace

std::optional<bool> lists(MYSQL* via, const server_thread& old, const std::string& running)
{
    std::string sql = "SELECT COUNT(*) AS `n` FROM `information_schema`.`PROCESSLIST` "
                      "WHERE `ID` = ? AND `HOST` = ? AND `ID` <> CONNECTION_ID()";
    std::vector<std::string> values{std::to_string(old.id), old.host};
    if (!running.empty()) {
        sql += " AND LOCATE(?, `INFO`) > 0";
        values.push_back(running);
    }
    const auto set = query(via, sql, values);
    if (!set) return std::nullopt;
    return set->number("n") > 0;
}

std::optional<server_thread> listed_as(MYSQL* connection)
{
    const std::shared_ptr<const server_thread> me = listings().get(connection, read_listing);
    return me ? std::optional<server_thread>(*me) : std::nullopt;
}

bool end_server_thread(MYSQL* via, const server_thread& old)
{
    const auto until = std::min(common::steady::now() + longest_wait, common::action_deadline());
    for (bool killed = false;; killed = true) {
        const std::optional<bool> there = lists(via, old);
        if (!there) return false;
        if (!*there) return true;
        if (common::steady::now() + poll_interval >= until) return false;
        // Only our own threads can be killed; the id is our own number, no outside text.
        // An error (it ended meanwhile) is answered by the next look.
        if (!killed) execute(via, "KILL CONNECTION " + std::to_string(old.id));
        std::this_thread::sleep_for(poll_interval);
    }
}

void forget_listing(MYSQL* connection) { listings().forget(connection); }

}  // namespace db
