/*
 * Gives the database tests their environment. fresh_config_dir makes a temporary folder, points
 * XDG_CONFIG_HOME at it and writes nzt/db.cnf there, so the code under test reads the test
 * database from that file. empty_tables, sql and sql_rows each open their own gbk TCP connection
 * from the environment variables and close it on return, whatever db.cnf and the shared connection
 * hold. held_connection keeps such a connection for an object's life, admin_sql goes in as
 * administrator over the data folder's socket, and run_server_script drives the server scripts.
 * The guard classes change the schema in their constructor and restore it in their destructor, and
 * db_test resets clocks, the shared connection and the tables around each test.
 */
#include "support/test_env.h"

#include <mysql.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "common/date_time.h"
#include "db/connection.h"
#include "db/shared_connection.h"
#include "db/statement.h"

namespace test_env {

namespace {

// One message for every check of the two variables, so each failure names what to set.
const char* const missing_env = "NZT_TEST_DB_HOST and NZT_TEST_DB_PASSWORD must name the test database "
                                "(scripts/test.sh sets them)";

std::string env(const char* name)
{
    // An unset variable reads as "", so callers only test for emptiness.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Removes the folders made by fresh_config_dir when the program ends.
struct made_folders {
    std::vector<std::filesystem::path> paths;
    // Runs at static destruction when the program ends; errors are ignored so a folder already
    // gone cannot throw there.
    ~made_folders()
    {
        std::error_code ignored;
        for (const auto& p : paths) std::filesystem::remove_all(p, ignored);
    }
};

made_folders& folders()
{
    // A function-local static: built on first use, destroyed at exit, removing every folder
    // recorded.
    static made_folders all;
    return all;
}

void write_option_file(const std::string& host, const std::string& password)
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Nothing is written without a folder from fresh_config_dir, so the user's real configuration
    // is never touched.
    if (!config || !*config) {
        ADD_FAILURE() << "no configuration folder: call fresh_config_dir first";
        return;
    }
    const std::filesystem::path dir = std::filesystem::path(config) / "nzt";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "db.cnf";
    {
        // Created empty with mode 0600 before the password goes in.
        std::ofstream(file).close();
        // The mode is set while the file is still empty; reopening with trunc keeps the file and
        // its mode, so the password is only ever written under 0600.
        chmod(file.c_str(), 0600);
        std::ofstream out(file, std::ios::trunc);
        out << "[nuanzutang]\nhost=" << host << "\npassword=" << password << "\n";
    }
}

struct connection_closer {
    // test_connection closes the handle on every return path, including the failures after
    // mysql_init.
    void operator()(MYSQL* m) const { mysql_close(m); }
};
using test_connection = std::unique_ptr<MYSQL, connection_closer>;

// A gbk connection straight to the test database, whatever db.cnf says now.
test_connection connect_test_db()
{
    if (!have_test_db()) {
        ADD_FAILURE() << missing_env;
        return nullptr;
    }
    db::library_init();
    test_connection m(mysql_init(nullptr));
    // Forces TCP even when the host is "localhost", which would otherwise go over a socket.
    const unsigned int protocol = MYSQL_PROTOCOL_TCP;
    mysql_options(m.get(), MYSQL_SET_CHARSET_NAME, "gbk");
    mysql_options(m.get(), MYSQL_OPT_PROTOCOL, &protocol);
    const std::string host = env("NZT_TEST_DB_HOST");
    const std::string password = env("NZT_TEST_DB_PASSWORD");
    // Only host and password come from the environment; user, database and port are the db
    // constants the program itself uses.
    if (!mysql_real_connect(m.get(), host.c_str(), db::user, password.c_str(), db::database, db::port, nullptr, 0)) {
        ADD_FAILURE() << "cannot reach the test database at " << host << ": " << mysql_error(m.get());
        return nullptr;
    }
    return m;
}

}  // namespace

bool have_test_db() { return !env("NZT_TEST_DB_HOST").empty() && !env("NZT_TEST_DB_PASSWORD").empty(); }

std::string fresh_config_dir()
{
    // Only recorded, not returned: the folder is still made so later steps have somewhere to
    // write.
    if (!have_test_db()) ADD_FAILURE() << missing_env;
    std::string pattern = (std::filesystem::temp_directory_path() / "nzt-test-XXXXXX").string();
    // mkdtemp replaces XXXXXX in place, which is why the pattern is a writable std::string.
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot create a temporary folder";
        return {};
    }
    // Recorded here so made_folders removes it when the program ends.
    folders().paths.emplace_back(pattern);
    // Overwrites any earlier value, so each call moves the program to the newest folder.
    setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
    point_db_at_test_db();
    return pattern;
}

// Keeps the test password so only the host differs from a working file.
void point_db_at_nothing() { write_option_file("127.0.0.2", env("NZT_TEST_DB_PASSWORD")); }

void point_db_at_host(const std::string& host) { write_option_file(host, env("NZT_TEST_DB_PASSWORD")); }

void point_db_at_test_db() { write_option_file(env("NZT_TEST_DB_HOST"), env("NZT_TEST_DB_PASSWORD")); }

bool empty_tables()
{
    auto m = connect_test_db();
    if (!m) return false;
    for (const char* table : {"userlist", "paylist", "costlist", "xmlist", "bosslist"}) {
        // Stops at the first table that fails; the tables after it are left as they were.
        if (!db::execute(m.get(), std::string("TRUNCATE TABLE `") + table + "`")) {
            ADD_FAILURE() << "cannot empty " << table << ": " << mysql_error(m.get());
            return false;
        }
    }
    return true;
}

bool sql(const std::string& statement, const std::vector<std::string>& values)
{
    auto m = connect_test_db();
    // A failed connect has already been reported by connect_test_db; a failed statement only gives
    // false here.
    return m && db::execute(m.get(), statement, values);
}

std::vector<std::vector<std::string>> sql_rows(const std::string& statement, const std::vector<std::string>& values)
{
    std::vector<std::vector<std::string>> rows;
    auto m = connect_test_db();
    if (!m) return rows;
    auto set = db::query(m.get(), statement, values);
    if (!set) {
        ADD_FAILURE() << "failed: " << statement << ": " << mysql_error(m.get());
        return rows;
    }
    // Each row is reached by seek and read column by column, so rows keeps the result's order.
    for (std::uint64_t r = 0; r < set->row_count(); ++r) {
        set->seek(r);
        auto& row = rows.emplace_back();
        for (unsigned int c = 0; c < set->column_count(); ++c) row.push_back(set->text_at(c));
    }
    return rows;
}

std::string sql_value(const std::string& statement, const std::vector<std::string>& values)
{
    const auto rows = sql_rows(statement, values);
    // "" stands for no row, a row with no fields and an empty first field alike.
    return rows.empty() || rows.front().empty() ? std::string() : rows.front().front();
}

held_connection::held_connection()
{
    // Quietly: a test filling the server's connection slots opens them until one is refused.
    db::library_init();
    // connection_ is set even when connect fails; close then nulls it, so connected() reports a
    // refused connection.
    connection_ = mysql_init(nullptr);
    const unsigned int protocol = MYSQL_PROTOCOL_TCP;
    mysql_options(connection_, MYSQL_SET_CHARSET_NAME, "gbk");
    mysql_options(connection_, MYSQL_OPT_PROTOCOL, &protocol);
    if (!mysql_real_connect(connection_, env("NZT_TEST_DB_HOST").c_str(), db::user, env("NZT_TEST_DB_PASSWORD").c_str(),
                            db::database, db::port, nullptr, 0))
        close();
}

// Closing releases whatever the connection held, such as locks or a connection slot.
held_connection::~held_connection() { close(); }

bool held_connection::sql(const std::string& statement)
{
    // With no connection nothing is sent, and the failure reads "no connection".
    const bool done = connection_ && db::execute(connection_, statement);
    if (!done)
        ADD_FAILURE() << "failed: " << statement << ": " << (connection_ ? mysql_error(connection_) : "no connection");
    return done;
}

void held_connection::close()
{
    if (connection_) mysql_close(connection_);
    // Nulling makes close repeatable, so the destructor after an explicit close does nothing.
    connection_ = nullptr;
}

namespace {

// Runs a script of the scripts folder with the server's data folder, the
// password in the environment as db-start.sh wants it.
bool run_server_script(const char* script)
{
    const std::string scripts = env("NZT_TEST_SCRIPTS");
    const std::string folder = env("NZT_TEST_DB_DIR");
    if (scripts.empty() || folder.empty()) {
        ADD_FAILURE() << "NZT_TEST_SCRIPTS and NZT_TEST_DB_DIR must name the scripts and the server's data folder "
                         "(scripts/test.sh sets them)";
        return false;
    }
    // The password is in the environment only for this one script run and removed afterwards.
    setenv("NZT_DB_PASSWORD", env("NZT_TEST_DB_PASSWORD").c_str(), 1);
    // Into a file: a server started here must not hold the test's output open.
    const std::string log = folder + "/test-server-scripts.log";
    // Appended, so the output of every run in the program stays in the one log.
    const std::string command = "bash '" + scripts + "/" + script + "' '" + folder + "' >>'" + log + "' 2>&1";
    // Any non-zero status counts as failure, including the shell itself failing to start.
    const int status = std::system(command.c_str());
    unsetenv("NZT_DB_PASSWORD");
    if (status != 0) ADD_FAILURE() << script << " failed; see " << log;
    return status == 0;
}

}  // namespace

bool stop_server() { return run_server_script("db-stop.sh"); }

bool start_server() { return run_server_script("db-start.sh"); }

std::optional<std::string> admin_sql(const std::string& statement)
{
    db::library_init();
    test_connection m(mysql_init(nullptr));
    // A socket connection, not TCP; the account is the process owner's, with no password.
    const unsigned int protocol = MYSQL_PROTOCOL_SOCKET;
    mysql_options(m.get(), MYSQL_OPT_PROTOCOL, &protocol);
    // The data folder's installation lets the user who made it in over the socket.
    const passwd* user = getpwuid(geteuid());
    const std::string socket = env("NZT_TEST_DB_DIR") + "/mysqld.sock";
    if (!user || !mysql_real_connect(m.get(), "localhost", user->pw_name, nullptr, nullptr, 0, socket.c_str(), 0)) {
        ADD_FAILURE() << "no administrator connection over " << socket << ": " << mysql_error(m.get());
        return std::nullopt;
    }
    // Length-given query, so the statement's text is sent as it stands.
    if (mysql_real_query(m.get(), statement.data(), statement.size()) != 0) {
        ADD_FAILURE() << "failed: " << statement << ": " << mysql_error(m.get());
        return std::nullopt;
    }
    std::string first;
    // Statements without a result set, such as ALTER, give "" here; only failure gives nullopt.
    if (MYSQL_RES* result = mysql_store_result(m.get())) {
        // No row, no fields or a NULL first field also give "".
        if (MYSQL_ROW row = mysql_fetch_row(result); row && mysql_num_fields(result) > 0 && row[0]) first = row[0];
        mysql_free_result(result);
    }
    return first;
}

without_login_name_key::without_login_name_key()
{
    // IF EXISTS lets the guard work when the key is already absent.
    EXPECT_TRUE(sql("ALTER TABLE `bosslist` DROP KEY IF EXISTS `bosslist_boss_tel`"));
}

without_login_name_key::~without_login_name_key()
{
    // Emptied first: rows sharing a boss_tel would make adding the unique key back fail.
    EXPECT_TRUE(sql("TRUNCATE TABLE `bosslist`"));
    EXPECT_TRUE(sql("ALTER TABLE `bosslist` ADD UNIQUE KEY IF NOT EXISTS `bosslist_boss_tel` (`boss_tel`)"));
}

altered_column::altered_column(std::string table, const std::string& column, const std::string& definition)
    : table_(std::move(table))
{
    const auto rows = sql_rows("SHOW CREATE TABLE `" + table_ + "`");
    // The second field of SHOW CREATE TABLE is the whole CREATE statement.
    const std::string create = rows.empty() || rows.front().size() < 2 ? std::string() : rows.front()[1];
    const std::string name = "`" + column + "` ";
    // Column lines start with a newline and two spaces; key lines begin with a keyword there, so
    // only the column's own definition can match.
    const std::size_t at = create.find("\n  " + name);
    EXPECT_NE(at, std::string::npos) << table_ << "." << column;
    // original_ stays empty, and the destructor then changes nothing.
    if (at == std::string::npos) return;
    // Skips the newline and two spaces: from "\n  `notes` varchar(200) DEFAULT NULL,\n" original_
    // becomes "`notes` varchar(200) DEFAULT NULL".
    const std::size_t begin = at + 3;
    std::size_t end = create.find('\n', begin);
    if (create[end - 1] == ',') --end;
    // Includes the column name, so MODIFY original_ alone restores the definition.
    original_ = create.substr(begin, end - begin);
    // Rows that the other definition could not hold would stop the change.
    EXPECT_TRUE(sql("TRUNCATE TABLE `" + table_ + "`"));
    EXPECT_TRUE(sql("ALTER TABLE `" + table_ + "` MODIFY " + name + definition));
}

altered_column::~altered_column()
{
    if (original_.empty()) return;
    EXPECT_TRUE(sql("TRUNCATE TABLE `" + table_ + "`"));
    EXPECT_TRUE(sql("ALTER TABLE `" + table_ + "` MODIFY " + original_));
}

void db_test::SetUp()
{
    ASSERT_TRUE(have_test_db()) << missing_env;
    ASSERT_FALSE(fresh_config_dir().empty());
    // Empty clocks put back the steady clock and the system's date-time that a previous test may
    // have replaced.
    db::set_millisecond_clock({});
    common::set_clock({});
    // Drops a shared connection left by an earlier test so the next one reads the new db.cnf.
    db::reset_shared_connection();
    ASSERT_TRUE(empty_tables());
}

void db_test::TearDown()
{
    db::reset_shared_connection();
    // Puts back the read/write timeout a test may have changed, so it cannot leak into the next
    // test.
    db::set_read_write_timeout(0);
    db::set_millisecond_clock({});
    common::set_clock({});
}

int failed_connects_of(const std::function<void()>& act, std::string* said)
{
    ::testing::internal::CaptureStderr();
    // Only what act writes to standard error is captured.
    act();
    const std::string written = ::testing::internal::GetCapturedStderr();
    int n = 0;
    // Searching from at + 1 counts each marker once: "a [connect]\nb [connect]\n" gives 2.
    for (auto at = written.find("[connect]"); at != std::string::npos; at = written.find("[connect]", at + 1)) ++n;
    if (said) *said = written;
    return n;
}

}  // namespace test_env
