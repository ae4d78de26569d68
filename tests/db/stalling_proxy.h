#pragma once
// A TCP relay to the test database on 127.0.0.3 at the database port that can
// be told to stop relaying, as a server stopped with SIGSTOP after the connect
// would: the connection stays open and nothing more comes back. A hang-up is
// not passed on either: when the server ends a connection, the program's side
// stays open, as behind a relay or firewall that keeps it.
#include <atomic>
#include <string>
#include <thread>

class stalling_proxy {
public:
    stalling_proxy();  // listening when listening() says so
    ~stalling_proxy();
    stalling_proxy(const stalling_proxy&) = delete;
    stalling_proxy& operator=(const stalling_proxy&) = delete;

    static constexpr const char* host = "127.0.0.3";
    bool listening() const { return listen_fd_ >= 0; }
    void stall() { stalled_ = true; }

private:
    void relay();

    int listen_fd_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stalled_{false};
    std::thread thread_;
};
