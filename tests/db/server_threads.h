#pragma once
// Whether the server still holds a connection, awaited with a bounded poll:
// the server ends a closed connection's thread a moment after the client goes.
#include <chrono>
#include <string>
#include <thread>

#include "support/test_env.h"

inline bool server_thread_alive(unsigned long id)
{
    return test_env::sql_value("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?",
                               {std::to_string(id)}) == "1";
}

inline bool server_thread_ends(unsigned long id)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server_thread_alive(id)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
