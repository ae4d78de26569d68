#include <gtest/gtest.h>

#include <cstdint>

#include "db/server_threads.h"
#include "db/shared_connection.h"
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

TEST_F(SharedConnection, UnreachableServerLeavesTheHandleEmptyUntilALongerPause)
{
    test_env::point_db_at_nothing();
    EXPECT_EQ(db::ensure_shared_connection(), nullptr);
    EXPECT_FALSE(db::execute(db::ensure_shared_connection(), "DO 1"));
    EXPECT_EQ(db::run_shared_select("SELECT 1"), 0u);

    // The server is back, but calls within 60000 ms of each other do not try again.
    test_env::point_db_at_test_db();
    for (int i = 0; i < 3; ++i) {
        now += 60000;
        EXPECT_EQ(db::ensure_shared_connection(), nullptr) << i;
    }
    now += 60001;
    MYSQL* connection = db::ensure_shared_connection();
    ASSERT_NE(connection, nullptr);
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
