#pragma once
// Where the benchmark finds its database and how it reaches it without the
// program: the bare client library, for the baselines.
#include <mysql.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// NZT_BENCH_DB_HOST and NZT_BENCH_DB_PASSWORD, as scripts/bench.sh sets them.
bool have_db();

// A configuration folder of its own (XDG_CONFIG_HOME) whose nzt/db.cnf names
// the benchmark database; removed at exit.
void make_config_dir();

struct connection_closer {
    void operator()(MYSQL* m) const { mysql_close(m); }
};
using bare_connection = std::unique_ptr<MYSQL, connection_closer>;

// A gbk connection made by the client library alone; null when it fails.
bare_connection bare_connect();

// Runs a statement with no result; false on failure (the error goes to stderr).
bool bare_execute(MYSQL* m, const std::string& sql);

// Runs a SELECT, stores the result and fetches every row with its lengths, as
// the least a program that shows the rows must do. Returns the row count, or
// -1 when the statement fails.
std::int64_t bare_fetch_all(MYSQL* m, const std::string& sql);

// Milliseconds since some fixed point, monotonic.
double now_ms();

}  // namespace bench
