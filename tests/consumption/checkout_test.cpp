// Recording a checkout from the checkout panel, on the real window against the test database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QPlainTextEdit>

#include <cstdint>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "common/date_time.h"
#include "consumption/checkout_fixture.h"
#include "db/shared_connection.h"
#include "members/member_list.h"
#include "ui/controls.h"

namespace {

using app_test::hide_balloon;
using app_test::u8;
using consumption_test::checkout_test;
using consumption_test::picks_state;

class Checkout : public checkout_test {
protected:
    void SetUp() override
    {
        checkout_test::SetUp();
        add_item("3", "足疗", "88");
        add_item("5", "修脚", "40");
        add_member("10001", "张三", "13800001111");
        add_pay("10001", "300", "300");
    }

    static std::vector<std::string> cost_row(const std::string& id)
    {
        const auto rows = test_env::sql_rows(
            "SELECT `cost_notes`, `cost_money`, `cost_del`, `cost_date`, `xm_id`, `xm_name`, `xm_money`, "
            "`user_id`, `user_name`, `boss_id`, `boss_name` FROM `costlist` WHERE `cost_id` = ?",
            {id});
        return rows.empty() ? std::vector<std::string>{} : rows[0];
    }
    static std::string cost_rows() { return test_env::sql_value("SELECT COUNT(*) FROM `costlist`"); }
    static std::string last_cost_id() { return test_env::sql_value("SELECT MAX(`cost_id`) FROM `costlist`"); }

    static void expect_balloon_at_mouse(const char* text)
    {
        const app_test::balloon_state tip = app_test::balloon();
        EXPECT_TRUE(tip.shown);
        EXPECT_EQ(u8(tip.text), u8(text));
        EXPECT_EQ(tip.point, QCursor::pos());
    }
};

TEST_F(Checkout, OnePickIsRecordedWithTheItemAndTheMembersFiguresFollow)
{
    open_member_page();
    const std::string boss_id = test_env::sql_value("SELECT `boss_id` FROM `bosslist`");
    open_for("10001");
    pick("足疗[88]");
    ui::date("日期框_消费管理_自定义时间").set_value(common::make_date_time(2024, 5, 2, 15, 4, 5));
    press("按钮_快速消费_确定结账");

    ASSERT_EQ(cost_rows(), "1");
    const std::vector<std::string> expected = {
        "{3}足疗[88]", "88", "0", "2024-05-02 15:04:05", "3", "足疗", "88", "10001", "张三", boss_id, "老板"};
    EXPECT_EQ(cost_row(last_cost_id()), expected);
    expect_balloon_at_mouse("操作成功");

    // The panel is reset for the member with the new balance.
    EXPECT_TRUE(ui::panel("外形框_快速消费").visible());
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "212");
    EXPECT_EQ(picks(), picks_state{});
    EXPECT_NE(ui::date("日期框_消费管理_自定义时间").value(), common::make_date_time(2024, 5, 2, 15, 4, 5));
    const std::vector<std::string> figures = {"1", "300", "300", "1", "88", "212"};
    EXPECT_EQ(sums_of(members::member_list(), "10001"), figures);
    EXPECT_EQ(sums_of(members::backup_list(), "10001"), figures);

    // A second press finds nothing to record.
    hide_balloon();
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(cost_rows(), "1");
    EXPECT_FALSE(app_test::balloon().shown);
}

TEST_F(Checkout, TheRecordNamesOneItemOrCountsThePicks)
{
    // "乕" ends in the byte of "[" and "乚" in that of "]" in GBK.
    add_item("8", "足疗[1]", "88");
    add_item("9", "乕乚", "40");
    add_item("12", "刮痧", "88[");
    const struct {
        const char* what;
        std::vector<std::string> picks;
        std::string typed_total;  // "" keeps the picks' total
        std::string xm_id, xm_name, money, notes;
    } cases[] = {
        {"one pick, total lowered", {"足疗[88]"}, "80", "3", "足疗", "80", "{3}足疗[88]"},
        {"two picks", {"足疗[88]", "修脚[40]"}, "", "", "2个项目", "128", "{3}足疗[88]\r\n{5}修脚[40]"},
        {"the same item twice", {"修脚[40]", "修脚[40]"}, "", "", "2个项目", "80", "{5}修脚[40]\r\n{5}修脚[40]"},
        {"a total without picks", {}, "50", "", "0个项目", "50", ""},
        {"brackets in the name", {"足疗[1][88]"}, "", "8", "足疗[1]", "88", "{8}足疗[1][88]"},
        {"second bytes of [ and ]", {"乕乚[40]"}, "", "9", "乕乚", "40", "{9}乕乚[40]"},
        {"a bracket in the price", {"刮痧[88[]"}, "", "12", "刮痧", "88", "{12}刮痧[88[]"},
        {"a negative total", {}, "-20", "", "0个项目", "-20", ""},
    };
    add_pay("10001", "700", "700");
    open_member_page();
    select_member("10001");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        click("按钮_消费");
        for (const std::string& p : c.picks) pick(p);
        if (!c.typed_total.empty()) type_total(c.typed_total);
        press("按钮_快速消费_确定结账");
        const std::vector<std::string> row = cost_row(last_cost_id());
        ASSERT_EQ(row.size(), 11u);
        EXPECT_EQ(u8(row[0]), u8(c.notes));
        EXPECT_EQ(row[1], c.money);
        EXPECT_EQ(row[4], c.xm_id);
        EXPECT_EQ(u8(row[5]), u8(c.xm_name));
        EXPECT_EQ(row[6], c.money);
    }
    // 80 + 128 + 80 + 50 + 88 + 40 + 88 - 20 spent of 1000.
    EXPECT_EQ(sums_of(members::member_list(), "10001"),
              (std::vector<std::string>{"2", "1000", "1000", "8", "534", "466"}));
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "466");
}

TEST_F(Checkout, AWholeTotalOfNothingRecordsNothing)
{
    open_member_page();
    open_for("10001");
    for (const std::string typed : {"", "0", "abc", "0.9"}) {
        SCOPED_TRACE(typed);
        type_total(typed);
        press("按钮_快速消费_确定结账");
        EXPECT_EQ(cost_rows(), "0");
        EXPECT_FALSE(app_test::balloon().shown);
        EXPECT_EQ(picks().total, typed);
    }
}

TEST_F(Checkout, AFailedInsertLeavesThePanelAsItWas)
{
    std::uint32_t now = 0;
    db::set_millisecond_clock([&now] { return now; });
    open_member_page();
    open_for("10001");
    pick("足疗[88]");
    pick("修脚[40]");
    ui::edit("编辑框_快速消费_备注").set_text("加急");
    const picks_state before = picks();
    // The server is gone and the shared connection is due for its reopen.
    test_env::point_db_at_nothing();
    now += 60001;
    press("按钮_快速消费_确定结账");

    expect_balloon_at_mouse("操作失败，请检查网络及数据库");
    EXPECT_EQ(picks(), before);
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "300");
    test_env::point_db_at_test_db();
    EXPECT_EQ(cost_rows(), "0");
}

TEST_F(Checkout, ATotalThatIsNoExactWholeNumberIsNotRecorded)
{
    open_member_page();
    select_member("10001");
    // A balance at the top lets every typed total past the guard.
    members::member_list().set_cell(members::member_list().current_row(), members::member_list_row::balance,
                                    "9223372036854775807");
    click("按钮_消费");
    for (const char* total : {"99999999999999999999", "-9223372036854775809", "9223372036854775808.5"}) {
        SCOPED_TRACE(total);
        type_total(total);
        hide_balloon();
        press("按钮_快速消费_确定结账");
        expect_balloon_at_mouse("消费总金额超出系统可计算的范围，不能消费");
        EXPECT_EQ(picks().total, total);
        EXPECT_EQ(cost_rows(), "0");
    }
    // What still fits is recorded as typed.
    type_total("9223372036854775807.5");
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(cost_rows(), "1");
    EXPECT_EQ(cost_row(last_cost_id())[1], "9223372036854775807.5");
}

TEST_F(Checkout, WithNoMemberRowCurrentTheChargedPicksGoAndTheBalanceFollows)
{
    open_member_page();
    open_for("10001");
    // A search or a reload can leave no row current; the panel keeps its member.
    select_member("");
    pick("修脚[40]");
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(cost_rows(), "1");
    EXPECT_EQ(cost_row(last_cost_id())[7], "10001");
    EXPECT_EQ(picks(), picks_state{});
    // The money just spent is not offered again.
    EXPECT_EQ(ui::edit("编辑框_快速消费_现有余额").text(), "260");
    const ui::list_view backup = members::backup_list();
    EXPECT_EQ(
        backup.cell(backup.find_row(0, members::member_list_row::card, "10001"), members::member_list_row::balance),
        "260");

    press("按钮_快速消费_确定结账");
    EXPECT_EQ(cost_rows(), "1");
}

// Notes longer than their column can be neither typed nor pasted, and the
// longest notes the box takes are recorded.
TEST_F(Checkout, TheNotesAndTheTotalStopAtTheirColumnsWidths)
{
    open_member_page();
    open_for("10001");
    EXPECT_EQ(ui::edit("编辑框_快速消费_消费总金额").max_length(), 64);
    type_total("88");
    auto* notes = qobject_cast<QPlainTextEdit*>(ui::edit("编辑框_快速消费_备注").widget());
    ASSERT_NE(notes, nullptr);
    QApplication::clipboard()->setText(QString(4001, QChar(0x8DB3)));  // 足
    notes->setFocus();
    notes->paste();
    EXPECT_EQ(notes->toPlainText().size(), 4000);
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(test_env::sql_value("SELECT CHAR_LENGTH(`cost_notes`) FROM `costlist`"), "4000");

    // A shop's TINYTEXT notes: 255 bytes, 127 GBK characters.
    const test_env::altered_column tiny("costlist", "cost_notes", "TINYTEXT NOT NULL");
    db::reset_shared_connection();  // as after the pause that reopens it
    open_for("10001");
    type_total("88");
    notes->clear();
    notes->setFocus();
    notes->paste();
    EXPECT_EQ(notes->toPlainText().size(), 127);
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(u8(app_test::balloon().text), u8("操作成功"));
    EXPECT_EQ(test_env::sql_value("SELECT CHAR_LENGTH(`cost_notes`) FROM `costlist`"), "127");
}

// A shop's record column narrower than the member list's names: the name is
// recorded as far as the column holds it, in whole characters, as a recharge
// records it, instead of the checkout failing.
TEST_F(Checkout, ANameLongerThanItsRecordColumnIsRecordedCutToIt)
{
    const test_env::altered_column narrow("costlist", "user_name", "VARCHAR(5) NOT NULL DEFAULT ''");
    add_member("10002", "Ann欧阳娜娜", "13800002222");
    add_pay("10002", "300", "300");
    open_member_page();
    open_for("10002");
    pick("足疗[88]");
    press("按钮_快速消费_确定结账");
    expect_balloon_at_mouse("操作成功");
    EXPECT_EQ(cost_rows(), "1");
    EXPECT_EQ(u8(test_env::sql_value("SELECT `user_name` FROM `costlist`")), u8("Ann欧阳"));
}

TEST_F(Checkout, AMemberWithoutFiguresToRecomputeStillLosesThePicks)
{
    // Card number 0 has no figures computed, so no refresh resets the panel:
    // the checkout itself must empty it, or a second press records it again.
    add_member("0", "旧卡", "");
    open_member_page();
    open_for("0");
    type_total("-20");
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(cost_rows(), "1");
    EXPECT_EQ(picks(), picks_state{});
    press("按钮_快速消费_确定结账");
    EXPECT_EQ(cost_rows(), "1");
}

}  // namespace
