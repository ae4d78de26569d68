#include "db/shared_connection.h"

#include <malloc.h>
#include <poll.h>

#include <chrono>
#include <utility>

#include "db/connection.h"
#include "db/statement.h"

namespace db {

namespace {

constexpr std::uint32_t idle_limit_ms = 60000;
// A failed connect is tried again by a later call, but not by the calls that
// follow within this pause: every handler ensures the connection more than once
// in a row, and one connect timeout per handler is freeze enough.
constexpr std::uint32_t connect_retry_pause_ms = 1000;

MYSQL* shared_conn = nullptr;
bool conn_opened_once = false;
std::uint32_t conn_last_use_ms = 0;
std::uint32_t connect_failed_ms = 0;
std::optional<record_set> shared_set;

// Rows from which a freed result's memory is handed back to the system.
constexpr std::uint64_t big_result_rows = 10'000;

std::uint32_t steady_ms()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::function<std::uint32_t()>& millisecond_clock()
{
    static std::function<std::uint32_t()> current = steady_ms;
    return current;
}

// Whether the open connection is of no further use: its last statement failed
// because the link went, or the server has hung up since (a restart, a kill).
// The hang-up is seen on the idle socket without a round trip to the server.
// Neither check covers the other: the client library closes the socket on the
// link errors it finds itself, but the server's own (1927, 1053) leave it
// open, and their hang-up need not reach us through a relay or firewall.
bool connection_unusable(MYSQL* connection)
{
    if (lost_link_error(mysql_errno(connection))) return true;
    pollfd link{static_cast<int>(mysql_get_socket(connection)), POLLRDHUP, 0};
    if (link.fd < 0) return true;
    return poll(&link, 1, 0) > 0 && (link.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

MYSQL* ensure_shared_connection()
{
    const std::uint32_t now = millisecond_clock()();
    // Unsigned differences: a wrap of the count does no harm.
    bool reopen = !conn_opened_once || now - conn_last_use_ms > idle_limit_ms;
    conn_opened_once = true;
    // Besides the idle rule: a link that is gone or was never made is made
    // anew, so the program is back as soon as the server is. The statement
    // that failed is not sent again; its caller has reported it.
    if (!reopen)
        reopen = shared_conn ? connection_unusable(shared_conn) : now - connect_failed_ms > connect_retry_pause_ms;
    if (reopen) {
        close(shared_conn);
        shared_conn = connect();
        if (!shared_conn) connect_failed_ms = millisecond_clock()();
    }
    conn_last_use_ms = millisecond_clock()();
    return shared_conn;
}

std::uint64_t run_shared_select(const std::string& sql, const std::vector<std::string>& values)
{
    ensure_shared_connection();
    shared_set.reset();
    shared_set = query(shared_conn, sql, values);
    return shared_set ? shared_set->row_count() : 0;
}

record_set* shared_record_set() { return shared_set ? &*shared_set : nullptr; }

void free_shared_record_set()
{
    const bool big = shared_set && shared_set->row_count() >= big_result_rows;
    shared_set.reset();
    // A big result is freed in the middle of the heap, under the list rows
    // made from it: without this its pages would stay with the program, some
    // 20 MB after a records view of 100,000 rows.
    if (big) malloc_trim(0);
}

void free_record_set(std::optional<record_set>& set) { set.reset(); }

void set_millisecond_clock(std::function<std::uint32_t()> clock_function)
{
    millisecond_clock() = clock_function ? std::move(clock_function) : steady_ms;
}

void reset_shared_connection()
{
    shared_set.reset();
    close(shared_conn);
    shared_conn = nullptr;
    conn_opened_once = false;
    conn_last_use_ms = 0;
    connect_failed_ms = 0;
}

}  // namespace db
