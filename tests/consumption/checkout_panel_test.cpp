// The checkout panel on the real window against the test database.
#include <gtest/gtest.h>

#include <QCursor>

#include <QTest>
#include <cmath>

#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "common/date_time.h"
#include "consumption/checkout_fixture.h"
#include "members/member_list.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace {

using app_test::hide_balloon;
using app_test::u8;
using consumption_test::checkout_test;
using consumption_test::picks_state;

const char* const short_of_money = "余额不足，不能消费";

class CheckoutPanel : public checkout_test {
protected:
    void SetUp() override
    {
        checkout_test::SetUp();
        add_item("3", "足疗", "88");
        add_item("5", "修脚", "40");
    }

    // A member whose balance is the given whole number (a negative one from consumption alone).
    static void add_member_with_balance(const std::string& card, const std::string& name, int balance)
    {
        add_member(card, name, "1390000" + card);
        if (balance > 0) add_pay(card, std::to_string(balance), std::to_string(balance));
        if (balance < 0) add_cost(card, std::to_string(-balance));
    }

    static void expect_refused_at_mouse(const picks_state& before)
    {
        const app_test::balloon_state tip = app_test::balloon();
        EXPECT_TRUE(tip.shown);
        EXPECT_EQ(u8(tip.text), u8(short_of_money));
        EXPECT_EQ(tip.point, QCursor::pos());
        EXPECT_EQ(picks(), before);
    }

    static void expect_guard_balloon()
    {
        const app_test::balloon_state tip = app_test::balloon();
        EXPECT_TRUE(tip.shown);
        EXPECT_EQ(u8(tip.text), u8(short_of_money));
        EXPECT_EQ(tip.point, QPoint(ui::window_left() + 900, ui::window_top() + 360));
    }
};

TEST_F(CheckoutPanel, OpensBesideTheListForTheSelectedMemberWithItsBalanceAndTheActiveItems)
{
    add_member_with_balance("10001", "张三", 100);
    add_item("7", "已删", "10");
    ASSERT_TRUE(test_env::sql("UPDATE `xmlist` SET `xm_del` = 1 WHERE `xm_id` = 7"));
    open_member_page();
    ui::panel("外形框_新增会员").set_visible(true);
    open_for("10001");

    ui::control panel = ui::panel("外形框_快速消费");
    EXPECT_TRUE(panel.visible());
    EXPECT_FALSE(ui::panel("外形框_新增会员").visible());
    EXPECT_EQ(panel.left(), 603);
    EXPECT_EQ(panel.top(), 111);
    EXPECT_EQ(ui::edit("编辑框_快速消费_卡号").text(), "10001");
    EXPECT_EQ(u8(ui::edit("编辑框_快速消费_姓名").text()), u8("张三"));
    EXPECT_FALSE(ui::edit("编辑框_快速消费_手机号").visible());
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "100");
    const std::vector<std::string> expected = {"足疗[88]", "修脚[40]"};
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(ui::list_box("列表框_快速消费_结账清单").count(), 0);
    EXPECT_TRUE(ui::list_box("列表框_快速消费_消费项目清单").has_focus());
    EXPECT_EQ(picks(), picks_state{});
    // The checkout time is now.
    EXPECT_LE(std::abs(ui::date("日期框_消费管理_自定义时间").value().ole - common::now().ole) * 86400, 5);
}

TEST_F(CheckoutPanel, AMemberWithoutANameIsShownByThePhoneNumber)
{
    add_member("10002", "", "13900002222");
    open_member_page();
    open_for("10002");
    ui::control phone = ui::edit("编辑框_快速消费_手机号");
    EXPECT_TRUE(phone.visible());
    EXPECT_EQ(u8(phone.text()), u8("本会员姓名为空\r\n----------------\r\n手机号[13900002222]"));
    EXPECT_EQ(ui::edit("编辑框_快速消费_姓名").text(), "");
}

TEST_F(CheckoutPanel, PicksAreAcceptedWhileTheBalanceCoversThem)
{
    add_member_with_balance("10001", "张三", 100);
    add_member_with_balance("10002", "李四", 88);
    add_member_with_balance("10003", "王五", 87);
    open_member_page();

    open_for("10001");
    pick("足疗[88]");
    EXPECT_EQ(picks(), (picks_state{"1", "88", "12", "{3}足疗[88]", {"足疗[88]"}}));
    EXPECT_FALSE(app_test::balloon().shown);
    // What is left no longer covers it.
    pick("足疗[88]");
    expect_refused_at_mouse({"1", "88", "12", "{3}足疗[88]", {"足疗[88]"}});

    // The same item twice, each pick counted, each on a line of its own.
    click("按钮_消费");
    hide_balloon();
    pick("修脚[40]");
    pick("修脚[40]");
    EXPECT_EQ(picks(), (picks_state{"2", "80", "20", "{5}修脚[40]\r\n{5}修脚[40]", {"修脚[40]", "修脚[40]"}}));
    pick("足疗[88]");
    EXPECT_EQ(picks().count, "2");
    EXPECT_TRUE(app_test::balloon().shown);
    hide_balloon();

    // A pick of exactly what is left is accepted; one more than that is not.
    open_for("10002");
    pick("足疗[88]");
    EXPECT_EQ(picks(), (picks_state{"1", "88", "0", "{3}足疗[88]", {"足疗[88]"}}));
    EXPECT_FALSE(app_test::balloon().shown);
    open_for("10003");
    pick("足疗[88]");
    expect_refused_at_mouse({});
}

// The notes list every pick; a pick whose line they cannot take is refused,
// not charged unlisted.
TEST_F(CheckoutPanel, APickTheNotesCannotListIsRefused)
{
    // Two lines "{3}足疗[88]" and the line break between them: 9 + 2 + 9.
    const test_env::altered_column narrow("costlist", "cost_notes", "VARCHAR(20) NOT NULL DEFAULT ''");
    add_member_with_balance("10001", "张三", 1000);
    open_member_page();
    open_for("10001");
    pick("足疗[88]");
    pick("足疗[88]");
    const picks_state full{"2", "176", "824", "{3}足疗[88]\r\n{3}足疗[88]", {"足疗[88]", "足疗[88]"}};
    ASSERT_EQ(picks(), full);
    EXPECT_FALSE(app_test::balloon().shown);
    for (const char* entry : {"足疗[88]", "修脚[40]"}) {
        SCOPED_TRACE(u8(entry));
        hide_balloon();
        pick(entry);
        const app_test::balloon_state tip = app_test::balloon();
        EXPECT_TRUE(tip.shown);
        EXPECT_EQ(u8(tip.text), u8("备注已满，不能再添加项目"));
        EXPECT_EQ(tip.point, QCursor::pos());
        EXPECT_EQ(picks(), full);
    }
}

TEST_F(CheckoutPanel, APickIsChargedTheItemsOwnPriceWhateverItsNameHolds)
{
    // "乕" ends in the byte of "[" and "乚" in that of "]" in GBK; "癩" too.
    add_item("8", "足疗[1]", "88");
    add_item("9", "乕乚癩", "40");
    add_item("10", "茶", "");
    add_item("11", "加钟", "12.9");
    // Prices typed with a bracket in them: the whole value of "88[" is 88, of "5[3" 5.
    add_item("12", "刮痧", "88[");
    add_item("13", "拔罐", "5[3");
    add_member_with_balance("10001", "张三", 300);
    open_member_page();
    open_for("10001");
    const struct {
        std::string entry;
        std::string total;
    } cases[] = {
        {"足疗[1][88]", "88"}, {"乕乚癩[40]", "128"}, {"茶[]", "128"},
        {"加钟[12.9]", "140"}, {"刮痧[88[]", "228"},  {"拔罐[5[3]", "233"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(u8(c.entry));
        pick(c.entry);
        EXPECT_EQ(picks().total, c.total);
    }
    EXPECT_EQ(u8(picks().notes),
              u8("{8}足疗[1][88]\r\n{9}乕乚癩[40]\r\n{10}茶[]\r\n{11}加钟[12.9]\r\n{12}刮痧[88[]\r\n{13}拔罐[5[3]"));
    EXPECT_EQ(picks().after, "67");
}

// The total a pick makes is recorded by the checkout: it must be the exact sum
// of the picks, never a capped figure. A balance at the top lets every pick
// through the balance check.
TEST_F(CheckoutPanel, APickWhoseTotalIsNoExactWholeNumberIsRefused)
{
    add_item("20", "满额", "9223372036854775807");
    add_item("21", "套餐", "99999999999999999999");
    add_item("22", "退款", "-1");
    add_member_with_balance("10001", "张三", 100);
    open_member_page();
    select_member("10001");
    members::member_list().set_cell(members::member_list().current_row(), members::member_list_row::balance,
                                    "9223372036854775807");
    const struct {
        const char* typed;  // the total typed before the pick, "" for none
        const char* entry;
        const char* total;  // after the pick, nullptr when it is refused
    } cases[] = {
        {"", "满额[9223372036854775807]", "9223372036854775807"},
        {"", "套餐[99999999999999999999]", nullptr},
        {"1", "满额[9223372036854775807]", nullptr},
        {"-9223372036854775807", "退款[-1]", "-9223372036854775808"},
        {"-9223372036854775808", "退款[-1]", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(u8(c.entry) + " after " + c.typed);
        click("按钮_消费");
        if (*c.typed) type_total(c.typed);
        hide_balloon();
        const picks_state before = picks();
        pick(c.entry);
        if (c.total) {
            EXPECT_EQ(picks().total, c.total);
            EXPECT_EQ(picks().picks, std::vector<std::string>{c.entry});
            EXPECT_FALSE(app_test::balloon().shown);
            continue;
        }
        const app_test::balloon_state tip = app_test::balloon();
        EXPECT_TRUE(tip.shown);
        EXPECT_EQ(u8(tip.text), u8("消费总金额超出系统可计算的范围，不能消费"));
        EXPECT_EQ(tip.point, QCursor::pos());
        EXPECT_EQ(picks(), before);
    }
}

TEST_F(CheckoutPanel, MembersWhoseSumsAreNotYetShownCanOnlyPickFreeItems)
{
    add_item("12", "泡脚", "0");
    add_member_with_balance("10001", "张三", 100);
    open_member_page();
    select_member("10001");
    members::member_list().set_cell(members::member_list().current_row(), members::member_list_row::balance, "");
    click("按钮_消费");
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "");
    pick("修脚[40]");
    expect_refused_at_mouse({});
    hide_balloon();
    pick("泡脚[0]");
    EXPECT_EQ(picks(), (picks_state{"1", "0", "0", "{12}泡脚[0]", {"泡脚[0]"}}));
}

TEST_F(CheckoutPanel, ATypedTotalAboveTheBalanceIsCutBackToIt)
{
    add_member_with_balance("10001", "张三", 100);
    open_member_page();
    open_for("10001");

    type_total("150");
    expect_guard_balloon();
    EXPECT_EQ(picks().total, "100");
    EXPECT_EQ(picks().after, "0");

    hide_balloon();
    type_total("abc");
    EXPECT_FALSE(app_test::balloon().shown);
    EXPECT_EQ(picks().after, "100");

    // A typed total below the picks stays, and the next pick adds to it.
    pick("修脚[40]");
    type_total("30");
    EXPECT_EQ(picks().after, "70");
    pick("修脚[40]");
    EXPECT_EQ(picks().total, "70");
    EXPECT_EQ(picks().count, "2");
    EXPECT_FALSE(app_test::balloon().shown);
}

TEST_F(CheckoutPanel, ANegativeBalanceNeverBecomesANegativeTotal)
{
    add_member_with_balance("10001", "张三", -50);
    open_member_page();
    open_for("10001");
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "-50");
    // The reset wrote an empty total: nothing to cut back, nothing recorded by a press.
    EXPECT_EQ(picks(), picks_state{});
    EXPECT_FALSE(app_test::balloon().shown);
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM `costlist`"), "1");

    type_total("5");
    expect_guard_balloon();
    EXPECT_EQ(picks().total, "0");
    EXPECT_EQ(picks().after, "-50");
    hide_balloon();

    // A negative total the operator types stays.
    type_total("-20");
    EXPECT_FALSE(app_test::balloon().shown);
    EXPECT_EQ(picks().total, "-20");
    EXPECT_EQ(picks().after, "-30");

    click("按钮_消费");
    pick("修脚[40]");
    expect_refused_at_mouse({});
}

TEST_F(CheckoutPanel, AnotherMemberResetsThePanelAndNoMemberKeepsTheLastOne)
{
    add_member_with_balance("10001", "张三", 100);
    add_member_with_balance("10002", "李四", 60);
    open_member_page();
    open_for("10001");
    pick("修脚[40]");

    select_member("10002");
    EXPECT_TRUE(ui::panel("外形框_快速消费").visible());
    EXPECT_EQ(ui::edit("编辑框_快速消费_卡号").text(), "10002");
    EXPECT_EQ(u8(ui::edit("编辑框_快速消费_姓名").text()), u8("李四"));
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "60");
    EXPECT_EQ(picks(), picks_state{});

    pick("修脚[40]");
    select_member("");
    EXPECT_TRUE(ui::panel("外形框_快速消费").visible());
    EXPECT_EQ(ui::edit("编辑框_快速消费_卡号").text(), "10002");
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "60");
    EXPECT_EQ(picks(), picks_state{});
    EXPECT_EQ(entries().size(), 2u);

    // "清空" empties the picks the same way.
    select_member("10002");
    pick("修脚[40]");
    press("按钮_快速消费_清空");
    EXPECT_EQ(picks(), picks_state{});
    EXPECT_EQ(ui::edit("编辑框_快速消费_卡号").text(), "10002");
}

TEST_F(CheckoutPanel, ClosingHidesAndTheButtonWithoutAMemberOpensNothing)
{
    add_member_with_balance("10001", "张三", 100);
    open_member_page();
    ui::panel("外形框_新增会员").set_visible(true);
    open_for("");
    EXPECT_FALSE(ui::panel("外形框_快速消费").visible());
    EXPECT_FALSE(ui::panel("外形框_新增会员").visible());

    open_for("10001");
    pick("修脚[40]");
    press("按钮_快速消费_关闭");
    EXPECT_FALSE(ui::panel("外形框_快速消费").visible());
    EXPECT_EQ(picks().count, "1");
    // A hidden panel does not follow the member list.
    select_member("");
    EXPECT_EQ(picks().count, "1");
}

TEST_F(CheckoutPanel, PressingTheCountShowsThePicksAboveTheMouse)
{
    add_member_with_balance("10001", "张三", 300);
    open_member_page();
    open_for("10001");
    press("编辑框_快速消费_消费项目数");
    app_test::balloon_state tip = app_test::balloon();
    EXPECT_TRUE(tip.shown);
    EXPECT_EQ(tip.text, "");
    EXPECT_EQ(tip.point, QCursor::pos() - QPoint(0, 15));

    pick("足疗[88]");
    pick("修脚[40]");
    press("编辑框_快速消费_消费项目数");
    tip = app_test::balloon();
    // The balloon shows each pick on a line of its own.
    EXPECT_EQ(u8(tip.text), u8("足疗[88]\n修脚[40]"));
    EXPECT_EQ(tip.point, QCursor::pos() - QPoint(0, 15));
}

}  // namespace
