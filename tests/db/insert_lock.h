#pragma once
// A lock held by another client, on a whole table (every insert into it waits,
// reads go on) or on one row (a statement that changes that row waits), and
// the means to act once such a statement waits on the server.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "db/connection.h"
#include "support/test_env.h"

class insert_lock {
public:
    // The whole table and the gap after its last row, locked for update.
    explicit insert_lock(const std::string& table) { hold("SELECT * FROM `" + table + "` FOR UPDATE"); }
    // The one row whose `id_column` is `id` (the test's own number), locked for update.
    insert_lock(const std::string& table, const std::string& id_column, const std::string& id)
    {
        hold("SELECT * FROM `" + table + "` WHERE `" + id_column + "` = " + id + " FOR UPDATE");
    }
    ~insert_lock()
    {
        if (helper_.joinable()) helper_.join();
    }
    insert_lock(const insert_lock&) = delete;
    insert_lock& operator=(const insert_lock&) = delete;

    // The transaction ends; the waiting statement goes on.
    void release() { holder_.close(); }

    // On a thread of its own: once another client's statement that holds
    // `text` waits on the server (at most 10 s), waits `delay` more and runs `act`.
    void once_statement_waits(const std::string& text, std::chrono::milliseconds delay, std::function<void()> act)
    {
        helper_ = std::thread([text, delay, act] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (test_env::sql_value("SELECT COUNT(*) FROM `information_schema`.`PROCESSLIST` WHERE "
                                       "LOCATE(?, `INFO`) > 0 AND `ID` <> CONNECTION_ID()",
                                       {text}) == "0" &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(delay);
            act();
            db::thread_end();
        });
    }

    // The same, once an insert into `table` waits.
    void once_insert_waits(const std::string& table, std::chrono::milliseconds delay, std::function<void()> act)
    {
        once_statement_waits("INSERT INTO `" + table + "`", delay, std::move(act));
    }

private:
    void hold(const std::string& locking_select)
    {
        EXPECT_TRUE(holder_.connected());
        EXPECT_TRUE(holder_.sql("START TRANSACTION"));
        EXPECT_TRUE(holder_.sql(locking_select));
    }

    test_env::held_connection holder_;
    std::thread helper_;
};
