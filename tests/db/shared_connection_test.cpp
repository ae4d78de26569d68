#include <gtest/gtest.h>
#include <mysqld_error.h>

#include <cstdint>
#include <memory>
#include <string>

#include "db/connection.h"
#include "db/server_threads.h"
#include "db/shared_connection.h"
#include "db/stalling_proxy.h"
#include "db/statement.h"
#include "support/test_env.h"

namespace {

// The idle rule against a clock the test moves by hand.
class SharedConnection : public test_env::db_test {
protected:
    void SetUp() override
    {
        test_env::db_test::SetUp();
        db::set_millisecond_clock([this] { return now; });
    }

    unsigned long thread_id() { return mysql_thread_id(db::ensure_shared_connection()); }

    std::uint32_t now = 5000;
};

TEST_F(SharedConnection, FirstCallConnectsWhateverTheClockSays)
{
    for (const std::uint32_t start : {0u, 5000u, 0xFFFFFFFFu}) {
        db::reset_shared_connection();
        now = start;
        MYSQL* connection = db::ensure_shared_connection();
        ASSERT_NE(connection, nullptr) << start;
        EXPECT_TRUE(db::execute(connection, "DO 1"));
    }
}

TEST_F(SharedConnection, KeptUpTo60000MsAndReopenedAfter)
{
    const unsigned long first = thread_id();
    now += 60000;
    EXPECT_EQ(thread_id(), first) << "exactly 60000 ms keeps the connection";
    now += 60001;
    const unsigned long second = thread_id();
    EXPECT_NE(second, first) << "60001 ms reopens it";
    EXPECT_TRUE(server_thread_ends(first)) << "the old connection is closed";
    EXPECT_TRUE(server_thread_alive(second));
}

TEST_F(SharedConnection, IdleTimeIsCountedFromTheLastCall)
{
    const unsigned long first = thread_id();
    for (int i = 0; i < 3; ++i) {
        now += 40000;
        EXPECT_EQ(thread_id(), first);
    }
}

TEST_F(SharedConnection, WrapOfTheMillisecondCountIsNoPause)
{
    now = 0xFFFFFFFFu - 100;
    const unsigned long first = thread_id();
    now = 500;  // 601 ms later, across the wrap
    EXPECT_EQ(thread_id(), first);
    now += 60001;
    EXPECT_NE(thread_id(), first);
}

TEST_F(SharedConnection, FailedConnectIsTriedAgainAfterAShortPause)
{
    test_env::point_db_at_nothing();
    EXPECT_EQ(db::ensure_shared_connection(), nullptr);
    EXPECT_FALSE(db::execute(db::ensure_shared_connection(), "DO 1"));
    EXPECT_EQ(db::run_shared_select("SELECT 1"), 0u);

    // The server is back: the calls of the same moment do not try again, the
    // next one after 1000 ms does, long before an idle pause.
    test_env::point_db_at_test_db();
    now += 1000;
    EXPECT_EQ(db::ensure_shared_connection(), nullptr);
    now += 1;
    MYSQL* connection = db::ensure_shared_connection();
    ASSERT_NE(connection, nullptr);
    EXPECT_TRUE(db::execute(connection, "DO 1"));
}

TEST_F(SharedConnection, ConnectionTheServerEndedIsMadeAnewAtTheNextCall)
{
    // Another client kills it, as a server restart ends every connection.
    const unsigned long first = thread_id();
    ASSERT_TRUE(test_env::sql("KILL " + std::to_string(first)));
    ASSERT_TRUE(server_thread_ends(first));
    now += 10;
    MYSQL* connection = db::ensure_shared_connection();
    ASSERT_NE(connection, nullptr);
    EXPECT_NE(mysql_thread_id(connection), first);
    EXPECT_TRUE(db::execute(connection, "DO 1"));
}

TEST_F(SharedConnection, StatementThatLostTheLinkMakesTheNextCallReconnect)
{
    auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    db::set_read_write_timeout(1);
    const unsigned long first = thread_id();
    // A statement refused by the server keeps the connection.
    EXPECT_FALSE(db::execute(db::ensure_shared_connection(), "SELECT * FROM no_such_table"));
    EXPECT_EQ(thread_id(), first);

    // The server stops answering: the statement fails with the link.
    proxy->stall();
    EXPECT_FALSE(db::execute(db::ensure_shared_connection(), "INSERT INTO `xmlist` (`xm_name`) VALUES ('a')"));
    test_env::point_db_at_test_db();
    now += 10;
    MYSQL* connection = db::ensure_shared_connection();
    ASSERT_NE(connection, nullptr);
    EXPECT_NE(mysql_thread_id(connection), first);
    EXPECT_TRUE(db::execute(connection, "DO 1"));
    // The insert may have reached the server before the relay stalled; it is not sent again.
    proxy.reset();
    EXPECT_LE(std::stoi(test_env::sql_value("SELECT COUNT(*) FROM `xmlist`")), 1);
}

// The server ends the connection as it answers a statement (here the
// statement asks it to: the answer is error 1927, then the hang-up), behind a
// relay that does not pass the hang-up on. The socket looks as open as ever;
// only the statement's error tells that the link is gone.
TEST_F(SharedConnection, LinkEndedWhileTheSocketStaysOpenMakesTheNextCallReconnect)
{
    stalling_proxy proxy;
    ASSERT_TRUE(proxy.listening());
    test_env::point_db_at_host(stalling_proxy::host);
    db::set_read_write_timeout(1);  // a wrong answer fails soon
    MYSQL* connection = db::ensure_shared_connection();
    ASSERT_NE(connection, nullptr);
    const unsigned long first = mysql_thread_id(connection);
    EXPECT_FALSE(db::execute(connection, "KILL " + std::to_string(first)));
    ASSERT_EQ(mysql_errno(connection), static_cast<unsigned int>(ER_CONNECTION_KILLED)) << mysql_error(connection);
    ASSERT_TRUE(server_thread_ends(first));
    ASSERT_GE(static_cast<int>(mysql_get_socket(connection)), 0) << "the client library closed it";

    now += 10;
    connection = db::ensure_shared_connection();
    ASSERT_NE(connection, nullptr);
    EXPECT_NE(mysql_thread_id(connection), first);
    EXPECT_TRUE(db::execute(connection, "DO 1"));
}

TEST_F(SharedConnection, ReopenThatFailsLeavesTheHandleEmpty)
{
    ASSERT_NE(db::ensure_shared_connection(), nullptr);
    test_env::point_db_at_nothing();
    now += 60001;
    EXPECT_EQ(db::ensure_shared_connection(), nullptr);
}

TEST_F(SharedConnection, SelectFillsTheSharedRecordSetUntilFreed)
{
    ASSERT_TRUE(test_env::sql("INSERT INTO userlist (user_id, user_name) VALUES (1, 'a'), (2, 'b')"));
    EXPECT_EQ(db::run_shared_select("SELECT * FROM userlist WHERE user_del <> 1 ORDER BY user_id DESC"), 2u);
    db::record_set* set = db::shared_record_set();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->text("user_id"), "2");
    set->seek(1);
    EXPECT_EQ(set->text("user_name"), "a");
    db::free_shared_record_set();
    EXPECT_EQ(db::shared_record_set(), nullptr);
    // The next select of the same handler starts from no set.
    EXPECT_EQ(db::run_shared_select("SELECT * FROM userlist WHERE user_id = ?", {"3"}), 0u);
    ASSERT_NE(db::shared_record_set(), nullptr);
    EXPECT_EQ(db::shared_record_set()->text("user_id"), "");
}

TEST_F(SharedConnection, FailingSelectGivesZeroAndNoRecordSet)
{
    ASSERT_EQ(db::run_shared_select("SELECT 1 AS one"), 1u);
    EXPECT_EQ(db::run_shared_select("SELECT * FROM no_such_table"), 0u);
    EXPECT_EQ(db::shared_record_set(), nullptr);
    db::free_shared_record_set();
    EXPECT_EQ(db::shared_record_set(), nullptr);
    // The connection stays usable after the failure.
    EXPECT_EQ(db::run_shared_select("SELECT 1 AS one"), 1u);
}

TEST_F(SharedConnection, FreeRecordSetEmptiesTheCallersVariable)
{
    std::optional<db::record_set> set = db::query(db::ensure_shared_connection(), "SELECT 1 AS one");
    ASSERT_TRUE(set);
    db::free_record_set(set);
    EXPECT_FALSE(set);
    db::free_record_set(set);
    EXPECT_FALSE(set);
}

}  // namespace
