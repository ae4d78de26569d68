#include "db/connection_listing.h"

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

connection_cache<connection_listing>& listings()
{
    static connection_cache<connection_listing> by_connection;
    return by_connection;
}

// The server's clock as a statement began, in whole seconds and the
// microseconds past them.
constexpr const char* server_clock = "UNIX_TIMESTAMP() AS `now`, MICROSECOND(NOW(6)) AS `us`";

// When the server began, from its clock as the statement just run began
// (`now`, `us`; sent at `sent`) and its uptime read next. The uptime counts
// the whole seconds of the same clock from the start to the beginning of its
// own statement, so now - uptime is the start less the whole seconds that the
// second statement began after the first: none, unless the two straddled a
// second, which they can only within the first one's microseconds plus the
// time until the second one's answer came. Both readings are of the server's
// clock, so setting that clock moves neither the start nor this reckoning.
std::optional<server_start> start_of(MYSQL* connection, std::int64_t now, std::int64_t us,
                                     common::steady::time_point sent)
{
    const auto set = query(connection, "SHOW GLOBAL STATUS LIKE 'Uptime'");
    if (!set || set->row_count() == 0 || set->text("Value").empty()) return std::nullopt;
    const auto straddled = (std::chrono::microseconds(us) + (common::steady::now() - sent)) / std::chrono::seconds(1);
    const std::int64_t start = now - set->number("Value");
    return server_start{start, start + straddled};
}

std::optional<connection_listing> read_listing(MYSQL* connection)
{
    const auto sent = common::steady::now();
    const auto set = query(connection, std::string("SELECT `ID` AS `id`, `HOST` AS `host`, ") + server_clock +
                                           " FROM `information_schema`.`PROCESSLIST` WHERE `ID` = CONNECTION_ID()");
    if (!set || set->row_count() == 0) return std::nullopt;
    const std::optional<server_start> started = start_of(connection, set->number("now"), set->number("us"), sent);
    if (!started) return std::nullopt;
    return connection_listing{static_cast<unsigned long>(set->number("id")), set->text("host"), set->number("now"),
                              *started};
}

std::optional<server_start> start_now(MYSQL* via)
{
    const auto sent = common::steady::now();
    const auto set = query(via, std::string("SELECT ") + server_clock);
    if (!set || set->row_count() == 0) return std::nullopt;
    return start_of(via, set->number("now"), set->number("us"), sent);
}

// Whether the thread that the server behind `via` lists as `old` is ours.
same_server server_of(MYSQL* via, const connection_listing& old)
{
    const std::optional<server_start> now = start_now(via);
    return now ? compare_servers(old, *now) : same_server::unclear;
}

}  // namespace

std::optional<bool> lists(MYSQL* via, const connection_listing& old, const std::string& running)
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

std::optional<connection_listing> listed_as(MYSQL* connection)
{
    const std::shared_ptr<const connection_listing> me = listings().get(connection, read_listing);
    return me ? std::optional<connection_listing>(*me) : std::nullopt;
}

bool end_listed_connection(MYSQL* via, const connection_listing& old)
{
    const auto until = std::min(common::steady::now() + longest_wait, common::action_deadline());
    for (bool killed = false;; killed = true) {
        const std::optional<bool> there = lists(via, old);
        if (!there) return false;
        if (!*there) return true;
        if (!killed) {
            // The thread is ours only on the server that listed it.
            const same_server server = server_of(via, old);
            if (server == same_server::restarted) return true;
            if (server == same_server::unclear) return false;
        }
        if (common::steady::now() + poll_interval >= until) return false;
        // Only our own threads can be killed; the id is our own number, no outside text.
        // An error (it ended meanwhile) is answered by the next look.
        if (!killed) execute(via, "KILL CONNECTION " + std::to_string(old.id));
        std::this_thread::sleep_for(poll_interval);
    }
}

same_server compare_servers(const connection_listing& old, const server_start& now)
{
    // A restarted server began later than the one that listed the connection.
    if (now.earliest > old.started.latest) return same_server::restarted;
    // One that may have begun in the same second as that one, and no later
    // than the listing, is that one: a restart after the listing began at the
    // listing's second or later, and no server is stopped and started again
    // within a second or two of its start.
    if (now.latest >= old.started.earliest && now.latest <= old.listed_at) return same_server::yes;
    return same_server::unclear;
}

void forget_listing(MYSQL* connection) { listings().forget(connection); }

}  // namespace db
