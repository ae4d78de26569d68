#pragma once
// The environment of every database test: a configuration folder of its own
// whose db.cnf names the test database (NZT_TEST_DB_HOST, NZT_TEST_DB_PASSWORD),
// emptied tables, and statements to set up and check rows.
#include <gtest/gtest.h>
#include <mysql.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test_env {

// True when both environment variables name the test database.
bool have_test_db();

// Creates a new temporary folder, points XDG_CONFIG_HOME at it and writes
// nzt/db.cnf (mode 0600) naming the test database. Returns the folder.
// The folders are removed when the test program ends.
std::string fresh_config_dir();

// Rewrites db.cnf of the current configuration folder to name a host where
// nothing listens (127.0.0.2), or the test database again.
void point_db_at_nothing();
void point_db_at_test_db();
// ... or name another host that leads to the test database (a relay).
void point_db_at_host(const std::string& host);

// Empties the five tables (their ids start again at 1). Over a connection of its own.
bool empty_tables();

// Runs a statement over a connection of its own, `?` marking the values.
bool sql(const std::string& statement, const std::vector<std::string>& values = {});

// The rows of a SELECT as texts (NULL as ""); empty on failure.
std::vector<std::vector<std::string>> sql_rows(const std::string& statement,
                                               const std::vector<std::string>& values = {});

// The first field of the first row, or "" when there is none.
std::string sql_value(const std::string& statement, const std::vector<std::string>& values = {});

// Runs `act` and counts the connects it tried that failed or were not tried
// for lack of time: each writes one line ending in "[connect]" on standard
// error. `said`, when given, receives all that was written there.
int failed_connects_of(const std::function<void()>& act, std::string* said = nullptr);

// A connection of the test's own to the test database that stays open while
// the object lives: a lock held by another client, a connection slot taken.
class held_connection {
public:
    held_connection();
    ~held_connection();
    held_connection(const held_connection&) = delete;
    held_connection& operator=(const held_connection&) = delete;
    bool connected() const { return connection_ != nullptr; }
    bool sql(const std::string& statement);
    // Closes it now: what it held goes.
    void close();

private:
    MYSQL* connection_ = nullptr;
};

// The server itself, driven by the scripts that scripts/test.sh runs, which
// names their folder and the server's data folder (NZT_TEST_SCRIPTS,
// NZT_TEST_DB_DIR). False when the environment does not name them or a script fails.
bool stop_server();
bool start_server();  // also when it runs already
// Starts the server again when the object goes, whatever the test did.
struct server_kept_running {
    server_kept_running() = default;
    ~server_kept_running() { start_server(); }
    server_kept_running(const server_kept_running&) = delete;
    server_kept_running& operator=(const server_kept_running&) = delete;
};

// Runs a statement as the server's administrator, over the socket in its data
// folder; the first field of the first row, "" when there is none. nullopt on failure.
std::optional<std::string> admin_sql(const std::string& statement);

// For the life of the object `bosslist` lacks its unique key on `boss_tel`, as
// in a database made without it, so rows may share a login name. At the end
// the operators are removed and the key is given back.
class without_login_name_key {
public:
    without_login_name_key();
    ~without_login_name_key();
    without_login_name_key(const without_login_name_key&) = delete;
    without_login_name_key& operator=(const without_login_name_key&) = delete;
};

// For the life of the object a column has another definition, as in a shop's
// own table (a narrower notes column, one that allows NULL). The table is
// emptied at the start and at the end, when the column gets back its
// definition, so later tests meet the schema of db/schema.sql.
class altered_column {
public:
    altered_column(std::string table, const std::string& column, const std::string& definition);
    ~altered_column();
    altered_column(const altered_column&) = delete;
    altered_column& operator=(const altered_column&) = delete;

private:
    std::string table_;
    std::string original_;  // the column's line of SHOW CREATE TABLE
};

// Fixture of database tests: a fresh configuration folder, the shared
// connection forgotten, the steady clock and the system's date-time, and
// empty tables.
class db_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace test_env
