#pragma once
// Connections to the shop's database. Port, user and database are fixed; the
// host and the password come from the installation's option file
// $XDG_CONFIG_HOME/nzt/db.cnf (group [nuanzutang], keys host and password),
// which the client library reads itself at every connect.
#include <mysql.h>

#include <string>

namespace db {

inline constexpr unsigned int port = 17002;
inline constexpr const char* user = "nuanzutang";
inline constexpr const char* database = "nuanzutang";
inline constexpr const char* option_group = "nuanzutang";

// Initialises the client library once; safe to call again. Call it from main
// before any thread starts.
void library_init();

// Releases the client library's per-thread state; every background thread
// that used a connection calls it before it ends.
void thread_end();

// Held for its whole run by a background routine that uses the client
// library: ends the library's state of that thread when the routine ends.
class client_thread {
public:
    client_thread() = default;
    ~client_thread() { thread_end(); }
    client_thread(const client_thread&) = delete;
    client_thread& operator=(const client_thread&) = delete;
};

// The option file's path as the environment names it now.
std::string option_file_path();

// Why the option file may not be used ("" when it may, or when it is missing):
// it must belong to the user and no group or other user may write it.
std::string option_file_refusal(const std::string& file);

// A new gbk connection with the settings, or nullptr when the option file is
// missing or refused or the connect fails; error, when given, then says why.
// A refused option file, and one that group or others may read (used all the
// same), is said on standard error (once while the reason stays the same); a
// connect that the server or the network fails is written there too, by the
// error log. Only a missing option file goes unsaid.
MYSQL* connect(std::string* error = nullptr);

// The read and write timeout of every new connection: a statement on a link
// to a stalled server fails after this many seconds instead of freezing its
// caller. 0 restores the default (10 s); tests shorten it.
void set_read_write_timeout(unsigned int seconds);

// Closes a connection; nullptr does nothing.
void close(MYSQL* connection);

// Of one error number: whether the client library's error says the link to
// the server is gone or going ("server has gone away", "lost connection", the
// server stopping or killing the connection): a statement that failed so may
// have reached the server or not, and the connection is of no further use.
// (Of an open connection, the shared connection's reopening asks the same and
// also looks at its socket; of this thread's last try, server_out_of_reach.)
bool lost_link_error(unsigned int error);

// Of this thread's last try, whatever the connection: whether its last connect
// or statement failed because the server could not be reached in time: no
// connection, a link lost or ended at the action's deadline, or nothing tried
// since the action's time was up. A success clears it. Read right after a
// write, it tells a handler that more reads in the same action would only
// wait for nothing.
bool server_out_of_reach();

// Notes the outcome of a connect or statement of this thread for
// server_out_of_reach.
void note_out_of_reach(bool out_of_reach);

}  // namespace db
