// The settling of a write whose link failed, on connections of the test's own.
#include <gtest/gtest.h>
#include <mysqld_error.h>

#include <chrono>
#include <string>
#include <thread>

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

// A table of the test's own that a statement fills row by row until it is
// ended: the server then takes every row back before the connection goes,
// which keeps it listed for a while after it was ended. Dropped once nothing
// of that statement is left.
class slow_to_end {
public:
    static constexpr const char* fill = "INSERT INTO `settle_rows` (`n`, `m`) "
                                        "SELECT `seq`, `seq` * 7919 % 1000003 FROM `seq_1_to_1000000000`";

    slow_to_end()
    {
        test_env::sql("DROP TABLE IF EXISTS `settle_rows`");
        EXPECT_TRUE(test_env::sql("CREATE TABLE `settle_rows` (`id` INT AUTO_INCREMENT PRIMARY KEY, "
                                  "`n` INT NOT NULL, `m` INT NOT NULL, KEY (`n`), KEY (`m`)) ENGINE=InnoDB"));
    }
    ~slow_to_end()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (test_env::sql_value("SELECT COUNT(*) FROM `information_schema`.`PROCESSLIST` "
                                   "WHERE LOCATE(?, `INFO`) > 0 AND `ID` <> CONNECTION_ID()",
                                   {"`settle_rows`"}) != "0" &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(test_env::sql("DROP TABLE `settle_rows`"));
    }
    slow_to_end(const slow_to_end&) = delete;
    slow_to_end& operator=(const slow_to_end&) = delete;
};

// The old connection was ended but is still listed when the settling stops
// waiting for it: its write may yet land, whatever the table shows now.
TEST_F(SettledWrite, AnOldConnectionNotSeenGoneLeavesTheOutcomeUnknown)
{
    const slow_to_end table;
    db::set_read_write_timeout(1);
    const db::private_connection old;  // gives up on the insert after a second
    ASSERT_NE(old.get(), nullptr);
    db::set_read_write_timeout(0);
    // Seven seconds of rows to take back, more than the settling waits for
    // the ended connection to go.
    db::set_settle_wait(6000ms);
    bool looked = false;
    const db::write_outcome outcome = db::settled_write(old.get(), slow_to_end::fill, {}, [&looked](MYSQL* fresh) {
        looked = true;
        const auto set = db::query(fresh, "SELECT COUNT(*) AS `n` FROM `settle_rows` WHERE `id` = 1");
        if (!set) return db::write_outcome::unknown;
        return set->number("n") > 0 ? db::write_outcome::written : db::write_outcome::not_written;
    });
    EXPECT_EQ(outcome, db::write_outcome::unknown);
    EXPECT_FALSE(looked);
}

}  // namespace
