/*
 * Shared helpers for the benchmark: reading the database settings from the environment, a private
 * configuration folder whose db.cnf points the program at the benchmark database, and direct
 * client-library calls that serve as baselines. bare_connect opens a connection, bare_execute runs
 * a statement on it, and bare_fetch_all builds on bare_execute to store and walk a whole result.
 * now_ms gives the monotonic clock that all timings use. make_config_dir sets XDG_CONFIG_HOME for
 * the process, so processes started after it inherit the same folder.
 */
#include "bench_env.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "db/connection.h"

namespace bench {

namespace {

// Returns the variable's value, or an empty string when it is unset, so callers test emptiness
// without a null check.
std::string env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Where the baselines' walks over the rows leave their sum, so that no walk is optimised away.
volatile unsigned long fetched_bytes = 0;

// Owns the temporary folder. As a function-local static, its destructor runs at normal exit,
// std::exit included, and removes the folder with everything in it, ignoring errors. A path that
// is still empty, because the folder was never made, is left alone.
struct made_folder {
    std::filesystem::path path;
    ~made_folder()
    {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

// Both variables must be set and non-empty, since the config file and every bare connection need
// the password as well as the host.
bool have_db() { return !env("NZT_BENCH_DB_HOST").empty() && !env("NZT_BENCH_DB_PASSWORD").empty(); }

void make_config_dir()
{
    static made_folder folder;
    // mkdtemp replaces the trailing six X characters in place, so the string's own buffer is
    // passed and afterwards holds the created folder's name. On failure the program exits while
    // the static's path is still empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "nzt-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    folder.path = pattern;
    // The third argument 1 overwrites any existing XDG_CONFIG_HOME, so the program reads this
    // folder's nzt/db.cnf rather than the user's.
    setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
    const std::filesystem::path dir = folder.path / "nzt";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "db.cnf";
    // Created empty with mode 0600 before the password goes in.
    std::ofstream(file).close();
    chmod(file.c_str(), 0600);
    std::ofstream out(file, std::ios::trunc);
    out << "[nuanzutang]\nhost=" << env("NZT_BENCH_DB_HOST") << "\npassword=" << env("NZT_BENCH_DB_PASSWORD") << "\n";
}

bare_connection bare_connect()
{
    // The unique_ptr takes the handle at once, so every return path, the failed connect included,
    // closes it through connection_closer.
    bare_connection m(mysql_init(nullptr));
    const unsigned int protocol = MYSQL_PROTOCOL_TCP;
    // Options are set between mysql_init and mysql_real_connect. TCP is forced so that a host such
    // as localhost does not switch to a local socket.
    mysql_options(m.get(), MYSQL_SET_CHARSET_NAME, "gbk");
    mysql_options(m.get(), MYSQL_OPT_PROTOCOL, &protocol);
    if (!mysql_real_connect(m.get(), env("NZT_BENCH_DB_HOST").c_str(), db::user, env("NZT_BENCH_DB_PASSWORD").c_str(),
                            db::database, db::port, nullptr, 0)) {
        std::fprintf(stderr, "cannot reach the benchmark database: %s\n", mysql_error(m.get()));
        // Returning nullptr destroys m, which closes the handle that failed to connect.
        return nullptr;
    }
    return m;
}

bool bare_execute(MYSQL* m, const std::string& sql)
{
    // The explicit length lets the statement carry any bytes, GBK text included, without depending
    // on a terminating zero.
    if (mysql_real_query(m, sql.data(), sql.size()) != 0) {
        std::fprintf(stderr, "statement failed: %s\n", mysql_error(m));
        return false;
    }
    return true;
}

std::int64_t bare_fetch_all(MYSQL* m, const std::string& sql)
{
    if (!bare_execute(m, sql)) return -1;
    // mysql_store_result reads the whole result to the client before any row is walked, so the
    // timing includes the transfer. Null here covers both an error and a statement with no result
    // set.
    MYSQL_RES* result = mysql_store_result(m);
    if (!result) return -1;
    std::int64_t rows = 0;
    unsigned long bytes = 0;
    const unsigned int fields = mysql_num_fields(result);
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        const unsigned long* lengths = mysql_fetch_lengths(result);
        // NULL columns add nothing, and every other column adds its length, so each fetched byte
        // is accounted for. For example, a row ('abc', NULL, '12') adds 5.
        for (unsigned int f = 0; f < fields; ++f) bytes += row[f] ? lengths[f] : 0;
        ++rows;
    }
    mysql_free_result(result);
    fetched_bytes = bytes;
    return rows;
}

double now_ms()
{
    using namespace std::chrono;
    // steady_clock is monotonic, so the difference of two calls is a valid interval even if the
    // wall clock changes. The absolute value has no meaning of its own.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace bench
