#include "db/shared_connection.h"

#include <malloc.h>

#include <chrono>
#include <utility>

#include "db/connection.h"
#include "db/statement.h"

namespace db {

namespace {

constexpr std::uint32_t idle_limit_ms = 60000;

MYSQL* shared_conn = nullptr;
bool conn_opened_once = false;
std::uint32_t conn_last_use_ms = 0;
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

}  // namespace

MYSQL* ensure_shared_connection()
{
    std::uint32_t elapsed = 10'000'000;
    if (conn_opened_once)
        elapsed = millisecond_clock()() - conn_last_use_ms;  // unsigned: a wrap of the count does no harm
    else
        conn_opened_once = true;
    if (elapsed > idle_limit_ms) {
        close(shared_conn);
        shared_conn = nullptr;
        shared_conn = connect();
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
}

}  // namespace db
