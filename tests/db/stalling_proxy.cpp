/*
 * Runs one background thread that accepts the program's connections on the relay's address, opens
 * a matching connection to the test database for each one, and copies bytes both ways using poll.
 * Test code steers it only through atomics and the texts under guard_. It then writes a byte to
 * the wake pipe so that poll returns at once rather than after its 100 ms timeout. Each pass of
 * the loop first flushes held bytes if a release was asked for. It then rebuilds the watch list
 * from the links, accepts a new client, relays whatever is readable, and finally frees each link
 * whose two ends are done and that holds nothing.
 */
#include "db/stalling_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <list>
#include <string_view>
#include <utility>
#include <vector>

#include "db/connection.h"
#include "support/test_env.h"

namespace {

// Used both for the relay's own listening address and for the server it connects to, so both use
// db::port.
sockaddr_in address_of(const char* host)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(db::port);
    inet_pton(AF_INET, host, &address.sin_addr);
    return address;
}

// Sends all of it; a peer that is gone loses it, as the network would, and
// never raises SIGPIPE in the test program.
void send_all(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        // An interrupted send retries the same bytes; a partial send moves past what went, e.g. 10
        // of 30 bytes sent leaves 20 to go.
        if (n < 0 && errno == EINTR) continue;
        // Zero, or an error other than EINTR, ends the loop and drops whatever is left.
        if (n <= 0) return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// One client's connection and the relay's own to the server.
struct relayed {
    // -1 marks a descriptor that is closed or was never opened; upstream becomes -1 once the
    // server's side has ended.
    int client = -1, upstream = -1;
    bool from_client = true, from_upstream = true;  // still read: no end of data seen
    bool held = false;
    // Stays set after release, so held_open_ is decremented exactly once, when the link is erased.
    bool was_held = false;
    bool answers_lost = false;  // what the server sends is dropped
    std::string pending;        // held bytes toward the server
};

}  // namespace

// On any failure listen_fd_ stays -1 and no thread starts, which is what listening() reports; the
// destructor closes the wake pipe if it was made.
stalling_proxy::stalling_proxy()
{
    if (pipe(wake_) != 0) return;
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address = address_of(host);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0) {
        close(fd);
        return;
    }
    listen_fd_ = fd;
    // Started only after listen_fd_ is set, because relay() polls it from its first pass.
    thread_ = std::thread([this] { relay(); });
}

stalling_proxy::~stalling_proxy()
{
    // stopping_ is set before the wake byte so the thread breaks out when it sees the pipe
    // readable; the join comes before the thread's descriptors are closed.
    if (thread_.joinable()) {
        stopping_ = true;
        wake();
        thread_.join();
    }
    for (const int fd : {listen_fd_, wake_[0], wake_[1]})
        if (fd >= 0) close(fd);
}

void stalling_proxy::wake()
{
    const char any = 0;
    (void)!write(wake_[1], &any, 1);
}

void stalling_proxy::hold_from(const std::string& text)
{
    const std::lock_guard lock(guard_);
    hold_text_ = text;
}

void stalling_proxy::lose_answers_after(const std::string& text)
{
    const std::lock_guard lock(guard_);
    lose_text_ = text;
}

// hold_text_ is cleared first so that no new hold starts; the flush itself runs on the relay
// thread at the top of its next pass.
void stalling_proxy::release()
{
    {
        const std::lock_guard lock(guard_);
        hold_text_.clear();
    }
    releasing_ = true;
    wake();
}

void stalling_proxy::relay()
{
    const char* upstream_host = std::getenv("NZT_TEST_DB_HOST");
    std::list<relayed> links;
    for (;;) {
        // exchange clears the flag, so each release flushes once; the held bytes go out before the
        // client is watched again, which keeps them ahead of anything it sends later.
        if (releasing_.exchange(false))
            for (relayed& l : links)
                if (l.held) {
                    if (l.upstream >= 0) send_all(l.upstream, l.pending.data(), l.pending.size());
                    l.pending.clear();
                    l.held = false;
                }
        // Each watched socket with the link it belongs to and whether it is the client's end.
        std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listen_fd_, POLLIN, 0}};
        std::vector<std::pair<relayed*, bool>> owners;
        // A stalled relay reads nothing more, so nothing more is answered; a
        // held client is not read, so what it sends stays on its way.
        if (!stalled_)
            for (relayed& l : links) {
                if (l.from_client && !l.held) {
                    watched.push_back({l.client, POLLIN, 0});
                    owners.emplace_back(&l, true);
                }
                if (l.from_upstream) {
                    watched.push_back({l.upstream, POLLIN, 0});
                    owners.emplace_back(&l, false);
                }
            }
        // The 100 ms timeout lets changes that send no wake byte, such as stall(), take effect on
        // the next pass; a failed poll just starts the pass over.
        if (poll(watched.data(), watched.size(), 100) < 0) continue;
        if (watched[0].revents) {
            char drained[16];
            (void)!read(wake_[0], drained, sizeof drained);
            // A stop leaves the loop; the links are closed just below it and the listening socket
            // by the destructor.
            if (stopping_) break;
        }
        if (watched[1].revents & POLLIN) {
            const int client = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
            const int upstream = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // exchange(0) makes the chosen source port apply to one upstream connection only.
            if (const unsigned short port = upstream_port_.exchange(0)) {
                const int on = 1;
                setsockopt(upstream, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
                sockaddr_in from{};
                from.sin_family = AF_INET;
                from.sin_port = htons(port);
                bind(upstream, reinterpret_cast<const sockaddr*>(&from), sizeof from);
            }
            const sockaddr_in address = address_of(upstream_host ? upstream_host : "127.0.0.1");
            // The connect blocks the relay thread until the server accepts or refuses; on failure
            // the client is closed at once.
            if (client >= 0 && connect(upstream, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                links.push_back({.client = client, .upstream = upstream});
            } else {
                if (client >= 0) close(client);
                close(upstream);
            }
        }
        // Index i - 2 finds the owner because the first two watched entries are the pipe and the
        // listener.
        for (std::size_t i = 2; i < watched.size(); ++i) {
            if (!watched[i].revents) continue;
            relayed& l = *owners[i - 2].first;
            const bool from_client = owners[i - 2].second;
            const int to = from_client ? l.upstream : l.client;
            char buffer[16384];
            const ssize_t n = read(watched[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // That side has ended (or failed) and is no longer watched.
                // The server learns that the program hung up; the program is
                // not told of the server's hang-up (see the header).
                if (from_client && to >= 0) shutdown(to, SHUT_WR);
                (from_client ? l.from_client : l.from_upstream) = false;
                // Only the server's side is closed here; the client's side stays open, so the
                // program sees no hang-up.
                if (!from_client) {
                    close(l.upstream);
                    l.upstream = -1;
                }
                continue;
            }
            if (from_client) {
                const std::lock_guard lock(guard_);
                const std::string_view sent(buffer, static_cast<std::size_t>(n));
                // The match is looked for within one read's bytes only, so a text split across two
                // reads is not found.
                if (!hold_text_.empty() && sent.find(hold_text_) != std::string_view::npos) {
                    hold_text_.clear();
                    l.held = l.was_held = true;
                    ++held_open_;
                    // Only this chunk is kept; because a held client is no longer watched, its
                    // later bytes wait in the kernel buffer rather than in pending.
                    l.pending.assign(buffer, static_cast<std::size_t>(n));
                    continue;
                }
                if (!lose_text_.empty() && sent.find(lose_text_) != std::string_view::npos) {
                    lose_text_.clear();
                    l.answers_lost = true;
                }
            } else if (l.answers_lost) {
                // Once answers_lost is set, every later reply on this link is dropped, not just
                // the next one.
                continue;
            }
            if (to >= 0) send_all(to, buffer, static_cast<std::size_t>(n));
        }
        for (auto l = links.begin(); l != links.end();) {
            // A held link is kept even when both ends are done, so that release still finds its
            // pending bytes.
            if (l->from_client || l->from_upstream || l->held) {
                ++l;
                continue;
            }
            close(l->client);
            if (l->upstream >= 0) close(l->upstream);
            if (l->was_held) --held_open_;
            l = links.erase(l);
        }
    }
    for (const relayed& l : links) {
        close(l.client);
        if (l.upstream >= 0) close(l.upstream);
    }
}

// Returns nullptr before anything is redirected, so a relay that cannot listen leaves the program
// pointed at its usual database.
std::unique_ptr<stalling_proxy> relay_for_the_program()
{
    auto proxy = std::make_unique<stalling_proxy>();
    if (!proxy->listening()) return nullptr;
    test_env::point_db_at_host(stalling_proxy::host);
    return proxy;
}
