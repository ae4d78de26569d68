// New members, alone and with a first recharge, whose insert outlives the read
// timeout: its answer lost on the way back, the statement held up in the
// network, or waiting on a lock while the link stalls; on the real window
// against the test database, through a relay between the two.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "db/connection.h"
#include "db/insert_lock.h"
#include "db/settled_write.h"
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

const char* const failed_text = "会员新建错误\r\n\r\n请你检查网络或者数据库连接，如有疑问联系开发者";
const char* const unknown_text = "会员新建结果未知：新建这位会员时与数据库的连接中断，无法确认是否已经记下。\r\n\r\n"
                                 "姓名和手机号已清空。请先在会员列表中查找卡号 2，确认没有这位会员后再重新新建。";
const char* const unknown_with_recharge_text =
    "会员新建结果未知：新建这位会员时与数据库的连接中断，无法确认是否已经记下；首次充值没有记录。\r\n\r\n"
    "姓名、手机号和充值金额已清空。请先在会员列表中查找卡号 2：没有这位会员时再重新新建，已有时为其充值。";
const char* const reload_flag = "选择框_关闭时刷新用户列表";

class NewMemberFaults : public member_panel_test {
protected:
    void SetUp() override
    {
        // Before the window connects: every connection takes it when made.
        db::set_read_write_timeout(1);
        member_panel_test::SetUp();
        db::set_millisecond_clock([this] { return now_; });
    }
    void TearDown() override
    {
        member_panel_test::TearDown();
        db::set_settle_wait(0ms);
    }

    // A fresh start for each case: one member on card 1, no balloon.
    static void start_case()
    {
        ASSERT_TRUE(test_env::empty_tables());
        add_member("1", "甲", "1");
        app_test::hide_balloon();
    }

    // The panel filled in for 王五 on the proposed card 2, with the amount 100
    // and the gift 20 when with_recharge; the press that follows goes through
    // the relay that db.cnf names now, on a shared connection made anew.
    void fill_in(bool with_recharge)
    {
        click("按钮_新增会员");
        ASSERT_EQ(ui::edit(card_box).text(), "2");
        type(name_box, "王五");
        type(phone_box, "13700003333");
        type(amount_box, with_recharge ? "100" : "");
        type(gift_box, with_recharge ? "20" : "");
        ui::testing::clear();
        reconnect();
    }

    // The shared connection is made anew at its next use, through the relay
    // that db.cnf names now.
    void reconnect() { now_ += 60001; }

    static std::string members_named_wang()
    {
        return test_env::sql_value("SELECT COUNT(*) FROM `userlist` WHERE `user_name` = ?", {"王五"});
    }
    static std::string recharges() { return test_env::sql_value("SELECT COUNT(*) FROM `paylist`"); }

    // "关闭" of the panel, and the card numbers the member list shows then.
    static std::vector<std::string> listed_after_closing()
    {
        press("按钮_会员管理_新增会员_取消");
        EXPECT_TRUE(wait_for_sums());
        std::vector<std::string> cards;
        ui::list_view list = members::member_list();
        for (int r = 0; r < list.row_count(); ++r) cards.push_back(list.cell(r, 0));
        return cards;
    }

private:
    std::uint32_t now_ = 0;
};

const char* traced(bool with_recharge) { return with_recharge ? "with a first recharge" : "alone"; }

// The member is stored; only the server's answer is lost on the way back.
TEST_F(NewMemberFaults, AMemberWhoseAnswerIsLostIsASuccess)
{
    auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    for (const bool with_recharge : {false, true}) {
        SCOPED_TRACE(traced(with_recharge));
        start_case();
        fill_in(with_recharge);
        proxy->lose_answers_after("INSERT INTO `userlist`");
        ui::testing::push_answer(true);
        press(confirm);

        EXPECT_TRUE(asked({go_on_question()}));
        EXPECT_EQ(members_named_wang(), "1");
        EXPECT_EQ(recharges(), with_recharge ? "1" : "0");
        EXPECT_EQ(ui::edit(card_box).text(), "3");
        EXPECT_TRUE(ui::check(reload_flag).checked());
        EXPECT_EQ(listed_after_closing(), (std::vector<std::string>{"1", "2"}));
    }
}

// Held in the network until after the window told the failure: the settling
// ended its connection, so it never lands, and pressing again creates the
// member once.
TEST_F(NewMemberFaults, AMemberHeldUpInTheNetworkNeverLandsOnceTheFailureIsTold)
{
    auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    for (const bool with_recharge : {false, true}) {
        SCOPED_TRACE(traced(with_recharge));
        start_case();
        fill_in(with_recharge);
        proxy->hold_from("INSERT INTO `userlist`");
        if (with_recharge) ui::testing::push_answer(true);
        press(confirm);

        if (with_recharge) {
            EXPECT_TRUE(asked({error_box(failed_text, "错误提示")}));
        } else {
            EXPECT_TRUE(asked({}));
            EXPECT_TRUE(balloon_says(failed_text));
        }
        EXPECT_EQ(u8(ui::edit(name_box).text()), u8("王五"));
        EXPECT_EQ(ui::edit(amount_box).text(), with_recharge ? "100" : "");
        EXPECT_FALSE(ui::check(reload_flag).checked());

        proxy->release();
        EXPECT_TRUE(test_env::wait_until([&proxy] { return proxy->held_open() == 0; }));
        EXPECT_EQ(members_named_wang(), "0");
        ui::testing::clear();
        ui::testing::push_answer(true);
        press(confirm);
        EXPECT_TRUE(asked({go_on_question()}));
        EXPECT_EQ(members_named_wang(), "1");
        EXPECT_EQ(recharges(), with_recharge ? "1" : "0");
        EXPECT_EQ(listed_after_closing(), (std::vector<std::string>{"1", "2"}));
    }
}

// The insert waits on a lock when the link stalls: the settling cannot reach
// the server, and the member lands later. Nothing is left that a second press
// (under the same card number or the next) could create again, nor a
// recharge it could record.
TEST_F(NewMemberFaults, AMemberThatCannotBeSettledLeavesNothingToCreateTwice)
{
    for (const bool with_recharge : {false, true}) {
        SCOPED_TRACE(traced(with_recharge));
        start_case();
        auto proxy = relay_for_the_program();
        ASSERT_TRUE(proxy);
        fill_in(with_recharge);
        {
            insert_lock lock("userlist");
            lock.once_insert_waits("userlist", 0ms, [&proxy] { proxy->stall(); });
            ui::testing::push_answer(true);
            std::string said;
            const int connects = test_env::failed_connects_of([] { press(confirm); }, &said);
            EXPECT_TRUE(asked({error_box(with_recharge ? unknown_with_recharge_text : unknown_text, "错误提示")}));
            // Nothing more is asked of the server the settling could not reach.
            EXPECT_EQ(connects, 1) << said;
        }
        EXPECT_TRUE(ui::panel("外形框_新增会员").visible());
        EXPECT_TRUE(member_boxes_enabled(true));
        EXPECT_EQ(ui::edit(card_box).text(), "2");
        EXPECT_EQ(ui::edit(name_box).text(), "");
        EXPECT_EQ(ui::edit(phone_box).text(), "");
        EXPECT_EQ(ui::edit(amount_box).text(), "");
        EXPECT_EQ(ui::edit(gift_box).text(), "");
        EXPECT_TRUE(ui::check(reload_flag).checked());

        // The member lands once the lock goes, its recharge never tried.
        EXPECT_TRUE(test_env::wait_until([] { return members_named_wang() == "1"; }));
        // The link is back; the operator presses again, then takes the next card.
        test_env::point_db_at_test_db();
        reconnect();
        press(confirm);
        click("按钮_会员管理_新增会员_获取卡号");
        EXPECT_EQ(ui::edit(card_box).text(), "3");
        press(confirm);
        EXPECT_TRUE(balloon_says("会员姓名和手机号不能同时为空，请重新输入"));
        EXPECT_EQ(members_named_wang(), "1");
        EXPECT_EQ(recharges(), "0");
        EXPECT_EQ(listed_after_closing(), (std::vector<std::string>{"1", "2"}));
    }
}

// Another station's member under the same card number, stored while ours was
// held up on its way: a row with our card number that differs from ours in
// other columns may be ours stored otherwise, so the outcome is open and the
// operator is told to look.
TEST_F(NewMemberFaults, ACardNumberTakenMeanwhileLeavesTheOutcomeOpen)
{
    start_case();
    auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    fill_in(false);
    proxy->hold_from("INSERT INTO `userlist`");
    std::thread other_station([&proxy] {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (proxy->held_open() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
        EXPECT_TRUE(test_env::sql("INSERT INTO `userlist` (`user_id`, `user_name`) VALUES (2, ?)", {"李四"}));
        db::thread_end();
    });
    ui::testing::push_answer(true);
    press(confirm);
    other_station.join();
    proxy->release();

    EXPECT_TRUE(asked({error_box(unknown_text, "错误提示")}));
    EXPECT_TRUE(test_env::wait_until([&proxy] { return proxy->held_open() == 0; }));
    EXPECT_EQ(members_named_wang(), "0");
    EXPECT_EQ(u8(test_env::sql_value("SELECT `user_name` FROM `userlist` WHERE `user_id` = 2")), u8("李四"));
}

}  // namespace
