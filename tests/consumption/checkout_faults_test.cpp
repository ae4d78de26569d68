// Checkouts while the server restarts, stalls, holds a lock or refuses
// connections, on the real window against the test database.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "consumption/checkout_fixture.h"
#include "db/connection.h"
#include "db/global_sql_mode.h"
#include "db/insert_lock.h"
#include "db/settled_insert.h"
#include "db/stalling_proxy.h"
#include "members/member_list.h"
#include "support/wait.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace {

using app_test::u8;
using consumption_test::checkout_test;
using consumption_test::picks_state;
using namespace std::chrono_literals;

const char* const failed_text = "操作失败，请检查网络及数据库";
const char* const unknown_text = "结账结果未知：记录这笔消费时与数据库的连接中断，无法确认是否已经记下。\r\n\r\n"
                                 "所选项目已清空。请先在消费记录中核对这位会员的记录，确认没有记下后再重新结账。";

class CheckoutFaults : public checkout_test {
protected:
    void SetUp() override
    {
        checkout_test::SetUp();
        add_item("3", "足疗", "88");
        add_item("5", "修脚", "40");
        add_member("10001", "张三", "13800001111");
        add_pay("10001", "100", "100");
    }
    void TearDown() override
    {
        checkout_test::TearDown();
        db::set_settle_wait(0ms);
    }

    static std::string cost_rows() { return test_env::sql_value("SELECT COUNT(*) FROM `costlist`"); }
    static std::string balance() { return ui::edit("编辑框_快速消费_现有余额").text(); }
    static std::string balloon_text() { return u8(app_test::balloon().text); }
    static std::vector<std::string> no_figures() { return std::vector<std::string>(6); }

    // The window open on the checkout panel of the member, with one pick of 足疗.
    void ready_to_check_out()
    {
        open_member_page();
        open_for("10001");
        pick("足疗[88]");
        ASSERT_EQ(picks().total, "88");
        app_test::hide_balloon();
        ui::testing::clear();
    }
};

TEST_F(CheckoutFaults, BackAsSoonAsTheServerIsAfterARestart)
{
    ready_to_check_out();
    const test_env::server_kept_running keep;
    ASSERT_TRUE(test_env::stop_server());
    ASSERT_TRUE(test_env::start_server());
    const auto back = std::chrono::steady_clock::now();

    // The first thing done after the restart works: the items come, the checkout is recorded.
    click("按钮_消费");
    EXPECT_EQ(entries().size(), 2u);
    pick("足疗[88]");
    press("按钮_快速消费_确定结账");
    const auto took = std::chrono::steady_clock::now() - back;
    ASSERT_EQ(balloon_text(), u8("操作成功"));
    EXPECT_EQ(cost_rows(), "1");
    EXPECT_EQ(balance(), "12");
    std::cout << "first checkout after the server was back succeeded after "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
}

TEST_F(CheckoutFaults, AWriteSlowerThanTheReadTimeoutThatCommitsIsASuccess)
{
    db::set_read_write_timeout(1);
    ready_to_check_out();
    insert_lock lock("costlist");
    // The server commits the insert half a second after the program stopped waiting for it.
    lock.once_insert_waits("costlist", 1500ms, [&lock] { lock.release(); });
    press("按钮_快速消费_确定结账");

    EXPECT_EQ(balloon_text(), u8("操作成功"));
    EXPECT_TRUE(ui::testing::asked_dialogs().empty());
    EXPECT_EQ(cost_rows(), "1");
    EXPECT_EQ(balance(), "12");
    EXPECT_EQ(picks(), picks_state{});
    // Nothing is left for a second press to record.
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(cost_rows(), "1");
}

// The operator's column of a shop's table may hold the operator's id padded: a
// CHAR column read back padded with blanks in the server's
// PAD_CHAR_TO_FULL_LENGTH mode, a BINARY column padded with zero bytes. A
// checkout that commits after the read timeout is found as the columns hold it.
TEST_F(CheckoutFaults, ALateRowIsLookedForAsItsPaddedColumnsStoreIt)
{
    db::set_read_write_timeout(1);
    open_member_page();
    const struct {
        const char* column;
        const char* definition;
        const char* sql_mode;  // added to the server's
    } cases[] = {
        {"boss_id", "CHAR(10) NOT NULL DEFAULT ''", "PAD_CHAR_TO_FULL_LENGTH"},
        {"boss_id", "BINARY(8) NOT NULL DEFAULT ''", ""},
        {"xm_name", "CHAR(32) NOT NULL DEFAULT ''", "PAD_CHAR_TO_FULL_LENGTH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.definition) + " " + c.sql_mode);
        const test_env::altered_column column("costlist", c.column, c.definition);
        const global_sql_mode_with mode(c.sql_mode);
        // The figures read again: the table was emptied.
        click("按钮_会员管理_搜索");
        ASSERT_TRUE(wait_for_sums());
        open_for("10001");
        pick("足疗[88]");
        app_test::hide_balloon();
        ui::testing::clear();
        {
            insert_lock lock("costlist");
            // The server commits the insert half a second after the program stopped waiting for it.
            lock.once_insert_waits("costlist", 1500ms, [&lock] { lock.release(); });
            // A box that must not come is answered, not waited for.
            ui::testing::push_answer(true);
            press("按钮_快速消费_确定结账");
        }
        EXPECT_EQ(balloon_text(), u8("操作成功"));
        EXPECT_TRUE(ui::testing::asked_dialogs().empty());
        EXPECT_EQ(cost_rows(), "1");
        EXPECT_EQ(picks(), picks_state{});
        // Nothing is left for a second press to record.
        press("按钮_快速消费_确定结账");
        EXPECT_EQ(cost_rows(), "1");
    }
}

TEST_F(CheckoutFaults, AWriteKilledBeforeItLandsIsAFailure)
{
    db::set_read_write_timeout(1);
    db::set_settle_wait(300ms);
    ready_to_check_out();
    const picks_state before = picks();
    {
        insert_lock lock("costlist");
        press("按钮_快速消费_确定结账");
        EXPECT_EQ(balloon_text(), u8(failed_text));
        EXPECT_EQ(picks(), before);
    }
    // The lock is gone and the insert with it: pressing again records it once.
    EXPECT_EQ(cost_rows(), "0");
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(balloon_text(), u8("操作成功"));
    EXPECT_EQ(cost_rows(), "1");
}

TEST_F(CheckoutFaults, AWriteThatCannotBeSettledEmptiesThePicksAndSaysSo)
{
    // The window reaches the server through a relay that stops answering while
    // the insert waits for a lock, so no fresh connection can find out.
    auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    db::set_read_write_timeout(1);
    ready_to_check_out();
    {
        insert_lock lock("costlist");
        lock.once_insert_waits("costlist", 0ms, [&proxy] { proxy->stall(); });
        ui::testing::push_answer(true);
        press("按钮_快速消费_确定结账");
        ASSERT_EQ(ui::testing::asked_dialogs().size(), 1u);
        EXPECT_EQ(u8(ui::testing::asked_dialogs()[0].text), u8(unknown_text));
        EXPECT_EQ(ui::testing::asked_dialogs()[0].kind, ui::box_kind::ok_error);
        EXPECT_EQ(picks(), picks_state{});
        // The figures could not be refreshed either: nothing is offered.
        EXPECT_EQ(balance(), "");
        EXPECT_EQ(sums_of(members::member_list(), "10001"), no_figures());
    }
    // The insert does land once the lock goes: a second press would have recorded it twice.
    EXPECT_TRUE(test_env::wait_until([] { return cost_rows() == "1"; }));
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(cost_rows(), "1");
}

TEST_F(CheckoutFaults, AnInsertHeldUpInTheNetworkNeverLandsOnceTheCheckoutFailed)
{
    // The insert stays on its way, as in a network outage that TCP outlasts,
    // until long after the program stopped waiting and settled the checkout.
    auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    db::set_read_write_timeout(1);
    ready_to_check_out();
    const picks_state before = picks();
    proxy->hold_from("INSERT INTO `costlist`");
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(balloon_text(), u8(failed_text));
    EXPECT_EQ(picks(), before);

    // The network is back: the held insert reaches the server, whose end of
    // that connection is gone.
    proxy->release();
    EXPECT_TRUE(test_env::wait_until([&proxy] { return proxy->held_open() == 0; }));
    EXPECT_EQ(cost_rows(), "0");
    // The operator, told it failed, presses again: one checkout, one row.
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(balloon_text(), u8("操作成功"));
    EXPECT_EQ(cost_rows(), "1");
}

// Holds every connection slot of the server for its life, so that no new
// connection is taken; the server's limit is given back at the end.
class connection_limit_reached {
public:
    connection_limit_reached()
    {
        const auto limit = test_env::admin_sql("SELECT @@GLOBAL.max_connections");
        EXPECT_TRUE(limit);
        limit_ = limit.value_or("151");
        // The server holds the limit at its least, and whatever it is, the slots are filled.
        EXPECT_TRUE(test_env::admin_sql("SET GLOBAL max_connections = 1"));
        for (int i = 0; i < 1000; ++i) {
            auto held = std::make_unique<test_env::held_connection>();
            if (!held->connected()) break;
            held_.push_back(std::move(held));
        }
        EXPECT_FALSE(test_env::held_connection().connected());
    }
    ~connection_limit_reached() { restore(); }
    connection_limit_reached(const connection_limit_reached&) = delete;
    connection_limit_reached& operator=(const connection_limit_reached&) = delete;

    void restore()
    {
        held_.clear();
        if (!limit_.empty()) {
            EXPECT_TRUE(test_env::admin_sql("SET GLOBAL max_connections = " + limit_));
        }
        limit_.clear();
    }

private:
    std::string limit_;
    std::vector<std::unique_ptr<test_env::held_connection>> held_;
};

TEST_F(CheckoutFaults, AFigureThatCannotBeRefreshedIsOfferedNoLonger)
{
    ready_to_check_out();
    {
        connection_limit_reached full;
        // The insert goes over the shared connection, open already; the refresh's
        // own connection is refused.
        press("按钮_快速消费_确定结账");
        EXPECT_EQ(balloon_text(), u8("操作成功"));
        EXPECT_EQ(picks(), picks_state{});
        EXPECT_EQ(balance(), "");
        EXPECT_EQ(sums_of(members::member_list(), "10001"), no_figures());
        EXPECT_EQ(sums_of(members::backup_list(), "10001"), no_figures());

        // The same checkout again is refused as over the balance.
        app_test::hide_balloon();
        pick("足疗[88]");
        EXPECT_EQ(balloon_text(), u8("余额不足，不能消费"));
        EXPECT_EQ(picks(), picks_state{});
        type_total("88");
        EXPECT_EQ(picks().total, "");
        press("按钮_快速消费_确定结账");
    }
    EXPECT_EQ(cost_rows(), "1");
    // A computation that succeeds (the list loaded again) offers the true balance again.
    click("按钮_会员管理_搜索");
    EXPECT_TRUE(wait_for_sums());
    EXPECT_EQ(sums_of(members::member_list(), "10001"), (std::vector<std::string>{"1", "100", "100", "1", "88", "12"}));
    open_for("10001");
    EXPECT_EQ(balance(), "12");
}

}  // namespace
