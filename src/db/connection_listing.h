#pragma once
// A connection as the server lists it, and the means to end it from another
// connection. A statement whose link failed may still be on its way through
// the network or running on the server; only once its connection is gone on
// the server can nothing of it land any more.
#include <mysql.h>

#include <cstdint>
#include <optional>
#include <string>

namespace db {

// When the server process began, in whole seconds of the server's clock: at
// `earliest` or at most `latest`. It tells a restarted server from the one
// that listed a connection.
struct server_start {
    std::int64_t earliest = 0;
    std::int64_t latest = 0;
};

struct connection_listing {
    unsigned long id = 0;
    // The client's address and port as the server sees them.
    std::string host;
    // When the server listed it (whole seconds of its clock) and when that
    // server had begun. A restarted server hands out ids from the start again,
    // and another client may then have the same id from the same address and
    // port (a relay, a station on the same machine): the start tells them apart.
    std::int64_t listed_at = 0;
    server_start started;
};

// How the server lists `connection` (two statements, asked once per connection
// and kept with it; db::close forgets it); nothing when it could not be asked.
std::optional<connection_listing> listed_as(MYSQL* connection);

// On `via`, a connection of its own: whether the server lists `old` (and, when
// `running` is given, whether it runs a statement that holds that text);
// nothing when the server could not be asked.
std::optional<bool> lists(MYSQL* via, const connection_listing& old, const std::string& running = {});

// On `via`, a connection of its own: ends `old` whenever the server still
// lists it, idle or busy, and waits until the server lists it no more. A
// server that began after the one that listed `old` has restarted: `old` went
// with the server before it, and a thread it lists as `old` is another
// client's, left alone. True once `old` is shown gone; false when that could
// not be shown (a statement on `via` failed, the server's start could not be
// told, or the action's deadline came first).
bool end_listed_connection(MYSQL* via, const connection_listing& old);

// Whether the server that began at `now` is the one that listed `old`.
enum class same_server { yes, restarted, unclear };
same_server compare_servers(const connection_listing& old, const server_start& now);

// Forgets what listed_as read on the connection; db::close calls it.
void forget_listing(MYSQL* connection);

}  // namespace db
