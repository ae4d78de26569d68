#include "db/settled_write.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <thread>

#include "common/deadline.h"
#include "db/connection.h"
#include "db/connection_listing.h"
#include "db/private_connection.h"
#include "db/shared_connection.h"
#include "db/statement.h"

namespace db {

namespace {

constexpr std::chrono::milliseconds default_settle_wait{3000};
constexpr std::chrono::milliseconds poll_interval{20};
// Of the action's time: the wait for the statement ends this much before the
// deadline, so that ending its connection and the look-up still have a chance.
constexpr std::chrono::milliseconds kill_and_look_reserve{1000};
constexpr std::chrono::seconds longest_lock_wait{5};
std::atomic<std::chrono::milliseconds::rep> settle_wait_ms{default_settle_wait.count()};

// A text no other statement carries, put into the statement as a comment: it
// tells this very statement in the server's list of threads.
std::string unique_mark()
{
    static std::mt19937_64 numbers{std::random_device{}()};
    const std::uint64_t n = numbers();
    static const char digits[] = "0123456789abcdef";
    std::string mark = "/* nzt ";
    for (int shift = 60; shift >= 0; shift -= 4) mark += digits[(n >> shift) & 0xF];
    return mark + " */";
}

// Lets a statement still running on the server (waiting for a lock, a slow
// server) end by itself, at most the settle wait: one that commits is a
// success. False when the server could not be asked.
bool let_statement_end(MYSQL* fresh, const connection_listing& old, const std::string& mark)
{
    const auto until = std::min(common::steady::now() + std::chrono::milliseconds(settle_wait_ms.load()),
                                common::action_deadline() - kill_and_look_reserve);
    for (;;) {
        const std::optional<bool> running = lists(fresh, old, mark);
        if (!running) return false;
        if (!*running || common::steady::now() >= until) return true;
        std::this_thread::sleep_for(poll_interval);
    }
}

// The look-up must not queue for long behind a table lock (a backup tool's or
// a schema change's LOCK TABLES waiting behind the write): it waits at most
// what is left of the action, and a few seconds outside one.
bool bound_lock_waits(MYSQL* fresh)
{
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(
        std::min<common::steady::duration>(common::time_left(), longest_lock_wait));
    const std::string seconds = std::to_string(std::max<std::chrono::seconds::rep>(left.count(), 1));
    // Our own number, no outside text.
    return execute(fresh, "SET SESSION lock_wait_timeout = " + seconds + ", innodb_lock_wait_timeout = " + seconds);
}

write_outcome settle(const connection_listing& old, const std::string& mark, const write_lookup& look)
{
    private_connection fresh;
    if (!fresh.get()) return write_outcome::unknown;
    if (!let_statement_end(fresh.get(), old, mark)) return write_outcome::unknown;
    // Idle or not: a statement held up in the network reaches an idle
    // connection later and runs then, unless the connection is gone.
    if (!end_listed_connection(fresh.get(), old)) return write_outcome::unknown;
    if (!bound_lock_waits(fresh.get())) return write_outcome::unknown;
    return look(fresh.get());
}

}  // namespace

write_outcome settled_write(MYSQL* connection, const std::string& sql, const std::vector<std::string>& values,
                            const write_lookup& look)
{
    const std::string mark = unique_mark();
    std::optional<connection_listing> listing;
    {
        const common::action_reserve for_settling(settle_reserve);
        // Who to end should the link fail; without it nothing is sent.
        listing = listed_as(connection);
        if (!listing) return write_outcome::not_written;
        if (execute(connection, sql + " " + mark, values)) return write_outcome::written;
    }
    if (!lost_link_error(mysql_errno(connection))) return write_outcome::not_written;
    return settle(*listing, mark, look);
}

write_lookup deleted_flag_lookup(const std::string& table, const std::string& id_column, const std::string& flag_column,
                                 const std::string& id)
{
    return [=](MYSQL* fresh) {
        const auto flag =
            query(fresh, "SELECT `" + flag_column + "` AS `deleted` FROM `" + table + "` WHERE `" + id_column + "` = ?",
                  {id});
        if (!flag) return write_outcome::unknown;
        return flag->row_count() > 0 && flag->number("deleted") == 1 ? write_outcome::written
                                                                     : write_outcome::not_written;
    };
}

MYSQL* shared_connection_for_write()
{
    const common::action_reserve for_settling(settle_reserve);
    return ensure_shared_connection();
}

void set_settle_wait(std::chrono::milliseconds wait)
{
    settle_wait_ms = wait.count() > 0 ? wait.count() : default_settle_wait.count();
}

}  // namespace db
