#include "db/settled_insert.h"

#include <atomic>
#include <cstdint>
#include <random>
#include <thread>

#include "db/connection.h"
#include "db/private_connection.h"
#include "db/shared_connection.h"
#include "db/statement.h"

namespace db {

namespace {

constexpr std::chrono::milliseconds default_settle_wait{3000};
constexpr std::chrono::milliseconds poll_interval{20};
std::atomic<std::chrono::milliseconds::rep> settle_wait_ms{default_settle_wait.count()};

std::string quoted_name(const std::string& name) { return "`" + name + "`"; }

std::string insert_sql(const row_insert& row, const std::string& mark)
{
    std::string names, marks;
    for (const std::string& column : row.columns) {
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += quoted_name(column);
        marks += "?";
    }
    // The mark tells this very statement in the server's list of threads; a
    // thread id alone could name another client's after a server restart.
    return "INSERT INTO " + quoted_name(row.table) + " (" + names + ") VALUES (" + marks + ") /* nzt " + mark + " */";
}

// A text no other statement carries.
std::string unique_mark()
{
    static std::mt19937_64 numbers{std::random_device{}()};
    const std::uint64_t n = numbers();
    static const char digits[] = "0123456789abcdef";
    std::string mark;
    for (int shift = 60; shift >= 0; shift -= 4) mark += digits[(n >> shift) & 0xF];
    return mark;
}

enum class thread_state { running, ended, unknown };

// Whether the server thread `thread` is still running the statement with the mark.
thread_state statement_state(MYSQL* connection, unsigned long thread, const std::string& mark)
{
    const auto set = query(connection,
                           "SELECT COUNT(*) AS `running` FROM `information_schema`.`PROCESSLIST` "
                           "WHERE `ID` = ? AND `ID` <> CONNECTION_ID() AND LOCATE(?, `INFO`) > 0",
                           {std::to_string(thread), "/* nzt " + mark + " */"});
    if (!set) return thread_state::unknown;
    return set->number("running") > 0 ? thread_state::running : thread_state::ended;
}

// Polls until the statement has ended, at most the settle wait.
thread_state await_statement_end(MYSQL* connection, unsigned long thread, const std::string& mark)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(settle_wait_ms.load());
    for (;;) {
        const thread_state state = statement_state(connection, thread, mark);
        if (state != thread_state::running || std::chrono::steady_clock::now() >= deadline) return state;
        std::this_thread::sleep_for(poll_interval);
    }
}

// The outcome of an insert whose link failed after it was sent.
write_outcome settle(const row_insert& row, const std::string& highest_id, unsigned long thread,
                     const std::string& mark)
{
    private_connection fresh;
    if (!fresh.get()) return write_outcome::unknown;
    // The old thread may still be waiting for a lock or a slow server: until
    // it ends, the row can land at any moment.
    thread_state state = await_statement_end(fresh.get(), thread, mark);
    if (state == thread_state::running) {
        // A user may kill its own threads; an error here (the thread ended
        // meanwhile) is answered by the wait that follows.
        execute(fresh.get(), "KILL " + std::to_string(thread));
        state = await_statement_end(fresh.get(), thread, mark);
    }
    if (state != thread_state::ended) return write_outcome::unknown;

    // Compared byte for byte, not by the collation, which ignores letter case and trailing blanks.
    std::string sql = "SELECT " + quoted_name(row.id_column) + " FROM " + quoted_name(row.table) + " WHERE " +
                      quoted_name(row.id_column) + " > ?";
    std::vector<std::string> values{highest_id};
    for (std::size_t i = 0; i < row.columns.size(); ++i) {
        sql += " AND " + quoted_name(row.columns[i]) + " = CAST(? AS BINARY)";
        values.push_back(row.values[i]);
    }
    const auto found = query(fresh.get(), sql + " LIMIT 1", values);
    if (!found) return write_outcome::unknown;
    return found->row_count() > 0 ? write_outcome::written : write_outcome::not_written;
}

}  // namespace

write_outcome insert_row(const row_insert& row)
{
    MYSQL* connection = ensure_shared_connection();
    // What "above" means for the row looked for, should the outcome be open.
    const auto top =
        query(connection, "SELECT MAX(" + quoted_name(row.id_column) + ") AS `top` FROM " + quoted_name(row.table));
    // Nothing was sent that could write.
    if (!top) return write_outcome::not_written;
    const std::string highest = top->text("top");
    const unsigned long thread = mysql_thread_id(connection);
    const std::string mark = unique_mark();
    if (execute(connection, insert_sql(row, mark), row.values)) return write_outcome::written;
    if (!link_lost(mysql_errno(connection))) return write_outcome::not_written;
    return settle(row, highest.empty() ? "0" : highest, thread, mark);
}

void set_settle_wait(std::chrono::milliseconds wait)
{
    settle_wait_ms = wait.count() > 0 ? wait.count() : default_settle_wait.count();
}

}  // namespace db
