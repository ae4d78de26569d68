#pragma once
// A connection as the server lists it, and the means to end it from another
// connection. A statement whose link failed may still be on its way through
// the network or running on the server; only once its connection is gone on
// the server can nothing of it land any more.
#include <mysql.h>

#include <optional>
#include <string>

namespace db {

struct server_thread {
    unsigned long id = 0;
    // The client's address and port as the server sees them: after a server
    // restart another client may get the same id, never the same id from the
    // same address and port.
    std::string host;
};

// How the server lists `connection` (one statement, asked once per connection
// and kept with it; db::close forgets it); nothing when it could not be asked.
std::optional<server_thread> listed_as(MYSQL* connection);

// On `via`, a connection of its own: whether the server lists `old` (and, when
// `running` is given, whether it runs a statement that holds that text);
// nothing when the server could not be asked.
std::optional<bool> lists(MYSQL* via, const server_thread& old, const std::string& running = {});

// On `via`, a connection of its own: ends `old` whenever the server still
// lists it, idle or busy, and waits until the server lists it no more. True
// once it is shown gone; false when that could not be shown (a statement on
// `via` failed, or the action's deadline came first).
bool end_server_thread(MYSQL* via, const server_thread& old);

// Forgets what listed_as read on the connection; db::close calls it.
void forget_listing(MYSQL* connection);

}  // namespace db
