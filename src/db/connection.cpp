#include "db/connection.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <errmsg.h>
#include <mutex>
#include <mysqld_error.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "common/deadline.h"
#include "db/column_widths.h"
#include "db/connection_listing.h"
#include "db/error_log.h"
#include "settings/settings.h"

namespace db {

namespace {
// Long enough for a slow network, short enough not to freeze the window for long.
constexpr unsigned int connect_timeout_seconds = 3;
// Longer than any statement of ours takes, short enough that a dead link
// ends in a failure the caller reports.
constexpr unsigned int default_read_write_timeout_seconds = 10;
std::atomic<unsigned int> read_write_timeout_seconds{default_read_write_timeout_seconds};

thread_local bool last_out_of_reach = false;

// The connect timeout within what is left of this thread's action, in the
// whole seconds the client library takes (it also bounds the wait for the
// server's greeting); 0 when not even one second is left.
unsigned int connect_timeout_now()
{
    const common::steady::duration left = common::time_left();
    if (left == common::steady::duration::max()) return connect_timeout_seconds;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    return static_cast<unsigned int>(std::min<long long>(seconds, connect_timeout_seconds));
}

// Said once on standard error, not at each of the many connects that follow.
void report_once(const std::string& said)
{
    static std::mutex guard;
    static std::string reported;
    const std::lock_guard lock(guard);
    if (said == reported) return;
    reported = said;
    std::fprintf(stderr, "nzt: %s\n", said.c_str());
}
}  // namespace

void library_init()
{
    static std::once_flag once;
    std::call_once(once, [] { mysql_library_init(0, nullptr, nullptr); });
}

void thread_end() { mysql_thread_end(); }

std::string option_file_path()
{
    // The same configuration folder as nzt.ini.
    return settings::config_home() + "/nzt/db.cnf";
}

std::string option_file_refusal(const std::string& file)
{
    struct stat info {};
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    if (info.st_uid != geteuid()) return file + " is not used: it does not belong to the user running the program";
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return file + " is not used: group or others may write it (chmod 600 makes it usable)";
    return {};
}

MYSQL* connect(std::string* error)
{
    library_init();
    // Down until the connect succeeds.
    note_out_of_reach(true);
    const std::string file = option_file_path();
    // Without the file there is no host to go to; the library would fall back to localhost.
    struct stat info {};
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        if (error) *error = "no connection settings: " + file + " is missing";
        return nullptr;
    }
    // The option file can make the client library load code; one that another
    // user may have written counts as no settings at all.
    if (const std::string refusal = option_file_refusal(file); !refusal.empty()) {
        report_once(refusal);
        if (error) *error = refusal;
        return nullptr;
    }
    // Still used, but its password is every account's to read.
    if (info.st_mode & (S_IRGRP | S_IROTH))
        report_once(file + " may be read by group or others, and with it the database password: chmod 600 " + file +
                    " makes it readable by its owner only");

    const unsigned int timeout = connect_timeout_now();
    if (timeout == 0) {
        log_not_tried("connect");
        if (error) *error = "not tried: the action's time is up";
        return nullptr;
    }
    MYSQL* connection = mysql_init(nullptr);
    if (!connection) {
        if (error) *error = "out of memory";
        return nullptr;
    }
    // The port is a setting, so always TCP, also for a host named localhost.
    const unsigned int protocol = MYSQL_PROTOCOL_TCP;
    mysql_options(connection, MYSQL_READ_DEFAULT_FILE, file.c_str());
    mysql_options(connection, MYSQL_READ_DEFAULT_GROUP, option_group);
    mysql_options(connection, MYSQL_SET_CHARSET_NAME, "gbk");
    mysql_options(connection, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    const unsigned int read_write_timeout = read_write_timeout_seconds;
    mysql_options(connection, MYSQL_OPT_READ_TIMEOUT, &read_write_timeout);
    mysql_options(connection, MYSQL_OPT_WRITE_TIMEOUT, &read_write_timeout);
    mysql_options(connection, MYSQL_OPT_PROTOCOL, &protocol);
    // Host and password left null: the option file's values apply.
    if (!mysql_real_connect(connection, nullptr, user, nullptr, database, port, nullptr, 0)) {
        log_failure(connection, "connect");
        if (error) *error = mysql_error(connection);
        mysql_close(connection);
        return nullptr;
    }
    note_out_of_reach(false);
    return connection;
}

void set_read_write_timeout(unsigned int seconds)
{
    read_write_timeout_seconds = seconds ? seconds : default_read_write_timeout_seconds;
}

void close(MYSQL* connection)
{
    if (!connection) return;
    forget_column_widths(connection);
    forget_listing(connection);
    mysql_close(connection);
}

bool lost_link_error(unsigned int error)
{
    switch (error) {
    case CR_SERVER_GONE_ERROR:
    case CR_SERVER_LOST:
    case CR_SERVER_LOST_EXTENDED:
    case ER_SERVER_SHUTDOWN:
    case ER_CONNECTION_KILLED: return true;
    default: return false;
    }
}

bool server_out_of_reach() { return last_out_of_reach; }

void note_out_of_reach(bool out_of_reach) { last_out_of_reach = out_of_reach; }

}  // namespace db
