// Recharges whose insert outlives the read timeout: held by a lock that another
// client releases late or never, or cut off with the server, on the real
// window against the test database.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "db/connection.h"
#include "db/global_sql_mode.h"
#include "db/insert_lock.h"
#include "db/settled_insert.h"
#include "db/shared_connection.h"
#include "db/stalling_proxy.h"
#include "members/member_list.h"
#include "members/member_panel_fixture.h"
#include "support/wait.h"
#include "ui/controls.h"

namespace {

using app_test::u8;
using namespace members_test;
using namespace std::chrono_literals;

const char* const failed_text = "充值错误\r\n\r\n请你检查网络或者数据库连接，如有疑问联系开发者";
const char* const unknown_text = "充值结果未知：记录这笔充值时与数据库的连接中断，无法确认是否已经记下。\r\n\r\n"
                                 "充值金额已清空。请先在充值记录中核对这位会员的记录，确认没有记下后再重新充值。";

class RechargeFaults : public member_panel_test {
protected:
    void SetUp() override
    {
        // Before the window connects: every connection takes it when made.
        db::set_read_write_timeout(1);
        member_panel_test::SetUp();
        add_member("10001", "张三", "13800001111");
        add_pay("10001", "100", "100");
        load_members();
        select_member(0);
    }
    void TearDown() override
    {
        member_panel_test::TearDown();
        db::set_settle_wait(0ms);
    }

    static std::string pay_rows() { return test_env::sql_value("SELECT COUNT(*) FROM `paylist`"); }
    static std::string balance_cell() { return sums_of(members::member_list(), "10001").back(); }

    // The recharge panel of the member with 50 typed in.
    static void ready_to_recharge()
    {
        click("按钮_充值");
        type(amount_box, "50");
        ui::testing::clear();
    }
};

TEST_F(RechargeFaults, AWriteSlowerThanTheReadTimeoutThatCommitsIsASuccess)
{
    ready_to_recharge();
    insert_lock lock("paylist");
    // Committed half a second after the program stopped waiting for the server.
    lock.once_insert_waits("paylist", 1500ms, [&lock] { lock.release(); });
    press(confirm);

    EXPECT_TRUE(balloon_says("充值成功"));
    EXPECT_TRUE(asked({}));
    EXPECT_EQ(pay_rows(), "2");
    EXPECT_FALSE(ui::panel("外形框_新增会员").visible());
    EXPECT_EQ(ui::edit(amount_box).text(), "");
    EXPECT_EQ(balance_cell(), "150");
}

TEST_F(RechargeFaults, AWriteKilledBeforeItLandsIsAFailure)
{
    db::set_settle_wait(300ms);
    ready_to_recharge();
    {
        insert_lock lock("paylist");
        press(confirm);
        EXPECT_TRUE(balloon_says(failed_text));
        EXPECT_EQ(ui::edit(amount_box).text(), "50");
    }
    // The insert went with the lock: pressing again records the recharge once.
    EXPECT_EQ(pay_rows(), "1");
    press(confirm);
    EXPECT_TRUE(balloon_says("充值成功"));
    EXPECT_EQ(pay_rows(), "2");
    EXPECT_EQ(balance_cell(), "150");
}

TEST_F(RechargeFaults, AWriteThatCannotBeSettledEmptiesTheAmountAndSaysSo)
{
    // From the next connect on, the window reaches the server through a relay
    // that stops answering while the insert waits for a lock.
    auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    std::uint32_t now = 0;
    db::set_millisecond_clock([&now] { return now; });
    ready_to_recharge();
    now += 60001;  // the shared connection is made anew, through the relay
    {
        insert_lock lock("paylist");
        lock.once_insert_waits("paylist", 0ms, [&proxy] { proxy->stall(); });
        ui::testing::push_answer(true);
        std::string said;
        const int connects = test_env::failed_connects_of([&] { press(confirm); }, &said);
        EXPECT_TRUE(asked({error_box(unknown_text, "错误提示")}));
        EXPECT_EQ(ui::edit(amount_box).text(), "");
        // Nor are the figures asked of a server the settling found gone: the
        // list shows none, and the settling's connect was the only one tried.
        EXPECT_EQ(balance_cell(), "");
        EXPECT_EQ(connects, 1) << said;
    }
    // The recharge lands once the lock goes: a second press would have recorded it twice.
    EXPECT_TRUE(test_env::wait_until([] { return pay_rows() == "2"; }));
    click("按钮_充值");
    press(confirm);
    EXPECT_EQ(pay_rows(), "2");
}

TEST_F(RechargeFaults, AnInsertHeldUpInTheNetworkNeverLandsOnceTheRechargeFailed)
{
    auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    std::uint32_t now = 0;
    db::set_millisecond_clock([&now] { return now; });
    ready_to_recharge();
    now += 60001;  // the shared connection is made anew, through the relay
    proxy->hold_from("INSERT INTO `paylist`");
    press(confirm);
    EXPECT_TRUE(balloon_says(failed_text));
    EXPECT_EQ(ui::edit(amount_box).text(), "50");

    // The held insert reaches the server once the settling is over.
    proxy->release();
    EXPECT_TRUE(test_env::wait_until([&proxy] { return proxy->held_open() == 0; }));
    EXPECT_EQ(pay_rows(), "1");
    press(confirm);
    EXPECT_TRUE(balloon_says("充值成功"));
    EXPECT_EQ(pay_rows(), "2");
    EXPECT_EQ(balance_cell(), "150");
}

// A shop's own columns store what the program writes otherwise than it sends
// it: in another character set, without trailing blanks, padded (a CHAR column
// read back padded with blanks in the server's PAD_CHAR_TO_FULL_LENGTH mode, a
// BINARY column padded with zero bytes), rounded. A recharge that commits
// after the read timeout is found as the columns hold it, the member, the
// operator and the time among them; a row that is the member's, the
// operator's and of that time, but not as written, may be ours: the outcome
// is unknown.
TEST_F(RechargeFaults, ALateRowIsLookedForAsItsColumnsStoreIt)
{
    enum class told { success, unknown };
    const char* const pad_char = "PAD_CHAR_TO_FULL_LENGTH";
    const struct {
        const char* column;
        const char* definition;
        const char* sql_mode;  // added to the server's
        const char* name;
        const char* amount;
        told outcome;
    } cases[] = {
        {"user_name", "VARCHAR(255) CHARACTER SET utf8mb4 NOT NULL DEFAULT ''", "", "张三", "50", told::success},
        {"user_name", "CHAR(32) NOT NULL DEFAULT ''", "", "张三  ", "50", told::success},
        {"user_name", "CHAR(32) NOT NULL DEFAULT ''", pad_char, "张三", "50", told::success},
        {"boss_id", "CHAR(10) NOT NULL DEFAULT ''", pad_char, "张三", "50", told::success},
        {"boss_id", "CHAR(10) CHARACTER SET gbk COLLATE gbk_nopad_bin NOT NULL DEFAULT ''", pad_char, "张三", "50",
         told::success},
        {"boss_id", "BINARY(8) NOT NULL DEFAULT ''", "", "张三", "50", told::success},
        {"pay_money", "DECIMAL(10,2) NOT NULL DEFAULT 0", "", "张三", "50.555", told::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.definition) + " " + c.sql_mode);
        const test_env::altered_column column("paylist", c.column, c.definition);
        const global_sql_mode_with mode(c.sql_mode);
        ASSERT_TRUE(test_env::sql("UPDATE `userlist` SET `user_name` = ?", {c.name}));
        load_members();
        select_member(0);
        click("按钮_充值");
        type(amount_box, c.amount);
        ui::testing::clear();
        {
            insert_lock lock("paylist");
            // Committed half a second after the program stopped waiting for the server.
            lock.once_insert_waits("paylist", 1500ms, [&lock] { lock.release(); });
            if (c.outcome == told::unknown) ui::testing::push_answer(true);
            press(confirm);
        }
        if (c.outcome == told::success) {
            EXPECT_TRUE(balloon_says("充值成功"));
            EXPECT_TRUE(asked({}));
        } else {
            EXPECT_TRUE(asked({error_box(unknown_text, "错误提示")}));
        }
        EXPECT_EQ(ui::edit(amount_box).text(), "");
        EXPECT_EQ(pay_rows(), "1");
        // Nothing is left for a second press to record.
        press(confirm);
        EXPECT_EQ(pay_rows(), "1");
        app_test::hide_balloon();
    }
}

TEST_F(RechargeFaults, AFirstRechargeThatCannotBeSettledEmptiesTheAmountToo)
{
    auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    std::uint32_t now = 0;
    db::set_millisecond_clock([&now] { return now; });
    click("按钮_新增会员");
    type(name_box, "王五");
    type(amount_box, "200");
    ui::testing::clear();
    now += 60001;
    {
        insert_lock lock("paylist");
        lock.once_insert_waits("paylist", 0ms, [&proxy] { proxy->stall(); });
        ui::testing::push_answer(true);
        press(confirm);
        EXPECT_TRUE(asked({error_box(unknown_text, "错误提示")}));
        // The member exists; its panel has nothing left to record again.
        EXPECT_TRUE(member_boxes_enabled(false));
        EXPECT_EQ(ui::edit(amount_box).text(), "");
    }
    EXPECT_TRUE(test_env::wait_until([] { return pay_rows() == "2"; }));
    press(confirm);
    EXPECT_EQ(pay_rows(), "2");
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM `userlist`"), "2");
}

}  // namespace
