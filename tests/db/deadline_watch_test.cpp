// Connects and statements within one operator action's time, against the
// test database: nothing waits past the action's deadline, whatever the
// client library's own timeouts are.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "common/deadline.h"
#include "db/connection.h"
#include "db/deadline_watch.h"
#include "db/insert_lock.h"
#include "db/private_connection.h"
#include "db/settled_write.h"
#include "db/stalling_proxy.h"
#include "db/statement.h"
#include "support/test_env.h"

namespace {

using namespace std::chrono_literals;
using DeadlineWatch = test_env::db_test;
using clock_type = std::chrono::steady_clock;

std::chrono::milliseconds since(clock_type::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_type::now() - start);
}

TEST_F(DeadlineWatch, AStatementStillWaitingAtTheDeadlineFailsAsALostLink)
{
    db::private_connection connection;
    ASSERT_TRUE(connection.get());
    const auto start = clock_type::now();
    {
        const common::action_time action(1000ms);
        // The read timeout (10 s) alone would let it run its 5 s.
        EXPECT_FALSE(db::execute(connection.get(), "SELECT SLEEP(5)"));
    }
    EXPECT_GE(since(start), 900ms);
    EXPECT_LT(since(start), 3000ms);
    EXPECT_TRUE(db::lost_link_error(mysql_errno(connection.get())));
    EXPECT_TRUE(db::server_out_of_reach());

    // A statement that ends in time is not touched, and the link counts as up again.
    db::private_connection next;
    const common::action_time action(5000ms);
    EXPECT_TRUE(db::query(next.get(), "SELECT SLEEP(0.2) AS `slept`"));
    EXPECT_FALSE(db::server_out_of_reach());
}

// The client library closes a connection's socket itself once it finds the
// link gone, and the lowest free descriptor number goes to the next socket the
// program opens, a background task's connection say, while the statement has
// not returned yet: its deadline must not end that other connection.
TEST_F(DeadlineWatch, TheDeadlineLeavesAloneTheNextSocketGivenTheClosedOnesNumber)
{
    db::private_connection watched;
    ASSERT_TRUE(watched.get());
    const auto number = mysql_get_socket(watched.get());
    const common::action_time action(2000ms);
    const auto deadline = common::action_deadline();
    const db::deadline_watch watch(watched.get());
    ASSERT_TRUE(test_env::sql("KILL CONNECTION " + std::to_string(mysql_thread_id(watched.get()))));
    EXPECT_FALSE(db::execute(watched.get(), "SELECT 1"));
    ASSERT_TRUE(db::lost_link_error(mysql_errno(watched.get())));
    ASSERT_LT(mysql_get_socket(watched.get()), 0) << "the library keeps its socket";

    const db::private_connection other;
    ASSERT_TRUE(other.get());
    ASSERT_EQ(mysql_get_socket(other.get()), number) << "the number went elsewhere";
    std::this_thread::sleep_until(deadline + 300ms);
    // Past the action's time: straight to the library.
    EXPECT_EQ(mysql_query(other.get(), "SELECT 1"), 0) << mysql_error(other.get());
    mysql_free_result(mysql_store_result(other.get()));
}

TEST_F(DeadlineWatch, NothingIsTriedOnceTheActionsTimeIsUp)
{
    db::private_connection connection;
    ASSERT_TRUE(connection.get());
    const auto start = clock_type::now();
    {
        const common::action_time action(0ms);
        EXPECT_FALSE(db::execute(connection.get(), "INSERT INTO `xmlist` (`xm_name`) VALUES (?)", {"足疗"}));
        EXPECT_TRUE(db::server_out_of_reach());
        const db::private_connection late;
        EXPECT_EQ(late.get(), nullptr);
    }
    {
        // Less than a whole second of connect timeout is no connect.
        const common::action_time action(900ms);
        const db::private_connection late;
        EXPECT_EQ(late.get(), nullptr);
    }
    EXPECT_LT(since(start), 200ms);
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM `xmlist`"), "0");
    // The connection itself is fine: nothing was sent on it.
    EXPECT_TRUE(db::execute(connection.get(), "SELECT 1"));
}

TEST_F(DeadlineWatch, AConnectWaitsAtMostTheTimeLeft)
{
    // A relay that takes the connection and answers nothing, as a stopped server's host does.
    auto proxy = std::make_unique<stalling_proxy>();
    ASSERT_TRUE(proxy->listening());
    proxy->stall();
    test_env::point_db_at_host(stalling_proxy::host);
    const auto start = clock_type::now();
    {
        const common::action_time action(1500ms);
        const db::private_connection connection;
        EXPECT_EQ(connection.get(), nullptr);
        EXPECT_TRUE(db::server_out_of_reach());
    }
    // Not the 3 s of the connect timeout.
    EXPECT_GE(since(start), 900ms);
    EXPECT_LT(since(start), 1500ms);
}

TEST_F(DeadlineWatch, AWriteCutByTheDeadlineLeavesTimeToSettleIt)
{
    db::set_settle_wait(300ms);
    insert_lock lock("xmlist");
    db::private_connection connection;
    ASSERT_TRUE(connection.get());
    const auto look = [](MYSQL* fresh) {
        const auto set = db::query(fresh, "SELECT COUNT(*) AS `n` FROM `xmlist`");
        if (!set) return db::write_outcome::unknown;
        return set->number("n") > 0 ? db::write_outcome::written : db::write_outcome::not_written;
    };
    db::write_outcome outcome = db::write_outcome::written;
    {
        // The insert waits on the lock past the action's time, not the read timeout's.
        const common::action_time action(6000ms);
        outcome = db::settled_write(connection.get(), "INSERT INTO `xmlist` (`xm_name`) VALUES (?)", {"足疗"}, look);
    }
    // Ended in time for its connection to be ended and the table looked at.
    EXPECT_EQ(outcome, db::write_outcome::not_written);
    lock.release();
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM `xmlist`"), "0");
    db::set_settle_wait(0ms);
}

}  // namespace
