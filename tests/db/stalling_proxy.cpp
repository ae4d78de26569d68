#include "db/stalling_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "db/connection.h"

namespace {

sockaddr_in address_of(const char* host)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(db::port);
    inet_pton(AF_INET, host, &address.sin_addr);
    return address;
}

}  // namespace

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
    thread_ = std::thread([this] { relay(); });
}

stalling_proxy::~stalling_proxy()
{
    if (thread_.joinable()) {
        const char stop = 0;
        (void)!write(wake_[1], &stop, 1);
        thread_.join();
    }
    for (const int fd : {listen_fd_, wake_[0], wake_[1]})
        if (fd >= 0) close(fd);
}

void stalling_proxy::relay()
{
    const char* upstream_host = std::getenv("NZT_TEST_DB_HOST");
    std::vector<int> fds;     // pairs: client, upstream
    std::vector<char> ended;  // per fd: its peer hung up; the other side is kept open
    for (;;) {
        std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listen_fd_, POLLIN, 0}};
        // A stalled relay reads nothing more, so nothing more is answered.
        if (!stalled_)
            for (std::size_t k = 0; k < fds.size(); ++k) watched.push_back({ended[k] ? -1 : fds[k], POLLIN, 0});
        if (poll(watched.data(), watched.size(), 100) < 0) continue;
        if (watched[0].revents) break;
        if (watched[1].revents & POLLIN) {
            const int client = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
            const int upstream = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in address = address_of(upstream_host ? upstream_host : "127.0.0.1");
            if (client >= 0 && connect(upstream, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                fds.push_back(client);
                fds.push_back(upstream);
                ended.resize(fds.size());
            } else {
                if (client >= 0) close(client);
                close(upstream);
            }
        }
        for (std::size_t i = 2; i < watched.size(); ++i) {
            if (!watched[i].revents) continue;
            const std::size_t k = i - 2;
            const int to = fds[k ^ 1];
            char buffer[16384];
            const ssize_t n = read(watched[i].fd, buffer, sizeof buffer);
            if (n > 0)
                (void)!write(to, buffer, static_cast<std::size_t>(n));
            else
                ended[k] = 1;
        }
    }
    for (const int fd : fds) close(fd);
}
