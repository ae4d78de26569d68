// The settling of a write whose link failed, on connections of the test's own.
#include <gtest/gtest.h>
#include <mysqld_error.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "common/deadline.h"
#include "db/connection.h"
#include "db/connection_listing.h"
#include "db/insert_lock.h"
#include "db/private_connection.h"
#include "db/settled_write.h"
#include "db/stalling_proxy.h"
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

// Connections to the server, each opened and closed over its socket, until
// the last one had the id before `id`: the next client gets `id`. False when
// the server has handed out `id` already.
bool next_client_gets(unsigned long id)
{
    for (;;) {
        const std::optional<std::string> last = test_env::admin_sql("SELECT CONNECTION_ID()");
        if (!last || std::stoul(*last) >= id) return false;
        if (std::stoul(*last) + 1 == id) return true;
    }
}

// A restarted server hands out thread ids from the start again, and a client
// on the program's machine may be given the port that the program's
// connection had: the server then lists that client's connection as the
// program's old one. The old one went with the server before; the other
// client's connection stays, and the row is looked for.
TEST_F(SettledWrite, AfterARestartAnotherClientListedAsTheOldConnectionKeepsItsConnection)
{
    const test_env::server_kept_running keep;
    // Started afresh, the server hands out low ids: the old connection gets
    // one that the server hands out again soon after the next restart.
    ASSERT_TRUE(test_env::stop_server());
    ASSERT_TRUE(test_env::start_server());
    ASSERT_TRUE(next_client_gets(40));
    // The relay keeps the program's side open when the server goes.
    const auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    db::set_read_write_timeout(1);
    const db::private_connection old;
    const std::optional<db::connection_listing> listing = db::listed_as(old.get());
    ASSERT_TRUE(listing);
    ASSERT_EQ(listing->id, 40u);

    ASSERT_TRUE(test_env::stop_server());
    ASSERT_TRUE(test_env::start_server());
    ASSERT_TRUE(next_client_gets(listing->id));
    proxy->next_upstream_from(
        static_cast<unsigned short>(std::stoul(listing->host.substr(listing->host.rfind(':') + 1))));
    const db::private_connection other;
    ASSERT_NE(other.get(), nullptr);
    ASSERT_EQ(test_env::sql_value("SELECT COUNT(*) FROM `information_schema`.`PROCESSLIST` WHERE `ID` = ? AND "
                                  "`HOST` = ?",
                                  {std::to_string(listing->id), listing->host}),
              "1");

    bool looked = false;
    const db::write_outcome outcome = db::settled_write(
        old.get(), "INSERT INTO `costlist` (`user_id`) VALUES (?)", {"10001"}, [&looked](MYSQL* fresh) {
            looked = true;
            const auto rows = db::query(fresh, "SELECT COUNT(*) AS `n` FROM `costlist`");
            if (!rows) return db::write_outcome::unknown;
            return rows->number("n") == 0 ? db::write_outcome::not_written : db::write_outcome::written;
        });
    EXPECT_TRUE(looked);
    EXPECT_EQ(outcome, db::write_outcome::not_written);
    EXPECT_TRUE(db::execute(other.get(), "DO 1")) << mysql_error(other.get());
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM `costlist`"), "0");
}

}  // namespace
