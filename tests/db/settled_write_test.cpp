// The settling of a write whose link failed, on connections of the test's own.
#include <gtest/gtest.h>
#include <mysqld_error.h>

#include <chrono>

#include "common/deadline.h"
#include "db/connection.h"
#include "db/insert_lock.h"
#include "db/private_connection.h"
#include "db/settled_write.h"
#include "db/statement.h"
#include "support/test_env.h"

namespace {

using namespace std::chrono_literals;

class SettledWrite : public test_env::db_test {
protected:
    void TearDown() override
    {
        db::set_settle_wait(0ms);
        db_test::TearDown();
    }
};

// A backup tool's or a schema change's LOCK TABLES that queues behind the
// waiting insert makes every later read of the table queue behind it: the
// look-up gives up on the server's lock wait within what is left of the action
// instead of waiting out its read timeout.
TEST_F(SettledWrite, TheLookUpQueuesBehindATableLockNoLongerThanTheActionHasLeft)
{
    db::set_read_write_timeout(1);
    const db::private_connection old;  // gives up on the insert after a second
    ASSERT_NE(old.get(), nullptr);
    db::set_read_write_timeout(0);  // the settling's own connection waits as long as the program's do
    db::set_settle_wait(200ms);

    test_env::held_connection backup;  // outlives the lock, whose end lets its statement end
    insert_lock lock("costlist");
    lock.once_insert_waits("costlist", 0ms, [&backup] {
        // Granted only once the insert lock goes.
        EXPECT_TRUE(backup.sql("LOCK TABLES `costlist` WRITE"));
        backup.close();
    });
    unsigned int look_error = 0;
    db::write_outcome outcome{};
    {
        // The insert ends its share of it 4 s before the end, kept for the settling.
        const common::action_time action(6000ms);
        outcome = db::settled_write(old.get(), "INSERT INTO `costlist` (`user_id`) VALUES (?)", {"10001"},
                                    [&look_error](MYSQL* fresh) {
                                        if (db::query(fresh, "SELECT COUNT(*) AS `n` FROM `costlist`"))
                                            return db::write_outcome::not_written;
                                        look_error = mysql_errno(fresh);
                                        return db::write_outcome::unknown;
                                    });
    }
    lock.release();
    EXPECT_EQ(outcome, db::write_outcome::unknown);
    EXPECT_EQ(look_error, static_cast<unsigned int>(ER_LOCK_WAIT_TIMEOUT));
}

}  // namespace
