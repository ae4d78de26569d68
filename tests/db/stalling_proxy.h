#pragma once
// A TCP relay to the test database on 127.0.0.3 at the database port that can
// be told to stop relaying, as a server stopped with SIGSTOP after the connect
// would: the connection stays open and nothing more comes back. The server's
// hang-up is not passed on: when the server ends a connection, the program's
// side stays open, as behind a relay or firewall that keeps it. It can also
// hold what one client sends, as a network outage does that TCP outlasts by
// resending: the bytes arrive at the server only when the relay releases them,
// long after the client gave up waiting, while new connections get through.
// Its own end of a connection that the server ended is closed, so that the
// port it connected from is free again.
#include <atomic>
#include <memory>
#include <mutex>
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

    // The next bytes a client sends that hold `text` (a statement's first
    // words) are not relayed, nor anything that client sends after them, until
    // release(). Only that connection is held.
    void hold_from(const std::string& text);
    // Relays what was held, then goes on relaying.
    void release();
    // The next bytes a client sends that hold `text` reach the server, but
    // nothing the server answers on that connection afterwards reaches the
    // client: a write that commits while its answer is lost on the way back.
    void lose_answers_after(const std::string& text);
    // The relay's next connection to the server is made from this port, as a
    // client on the program's machine may be given the port that one of the
    // program's connections had.
    void next_upstream_from(unsigned short port) { upstream_port_ = port; }
    // How many connections that were held are still open at either end.
    int held_open() const { return held_open_; }

private:
    void relay();
    void wake();

    int listen_fd_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stalled_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> releasing_{false};
    std::atomic<int> held_open_{0};
    std::atomic<unsigned short> upstream_port_{0};  // 0: any
    std::mutex guard_;
    std::string hold_text_;  // under guard_; "" when nothing is to be held
    std::string lose_text_;  // under guard_; "" when no answer is to be lost
    std::thread thread_;
};

// A relay that the program's next connections go through: db.cnf of the
// current configuration folder names it. nullptr when it cannot listen.
std::unique_ptr<stalling_proxy> relay_for_the_program();
