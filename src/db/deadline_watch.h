#pragma once
// Statements within the time of one operator action (common/deadline.h). The
// client library waits for an answer as long as the read timeout fixed at
// connect; a statement still waiting at the action's deadline has its socket
// shut down by a watching thread, so the library fails it as a lost link,
// which the caller handles as such (a write is settled).
#include <mysql.h>

#include <cstdint>

namespace db {

// Watches a statement on `connection` from construction to destruction: at
// the action's deadline its socket is shut down. Outside an action it does
// nothing.
class deadline_watch {
public:
    explicit deadline_watch(MYSQL* connection);
    ~deadline_watch();
    deadline_watch(const deadline_watch&) = delete;
    deadline_watch& operator=(const deadline_watch&) = delete;

private:
    std::uint64_t ticket_ = 0;  // 0 when nothing is watched
    // A descriptor of the statement's socket of our own: the library closes
    // its own on a link error it finds, and its number may go to another
    // socket of the program before the statement returns.
    int socket_ = -1;
};

}  // namespace db
