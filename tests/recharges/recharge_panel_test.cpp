// The panel "外形框_新增会员" as the recharge panel, its hint and remembered
// method, the dispatch of "确定" and the recording of recharges, on the real
// window and database.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "members/member_list.h"
#include "members/member_panel_fixture.h"
#include "settings/settings.h"
#include "ui/controls.h"

namespace {

using app_test::u8;
using namespace members_test;
using rows = std::vector<std::vector<std::string>>;

// Its text is the preview "充值后可用余额:" followed by the whole amount plus the whole gift, or 超出范围
// when that does not fit. It is empty in new-member mode until a key is typed.
const char* const hint_label = "标签_充值信息提示";
const char* const method_box = "组合框_充值管理_充值方式";
// Shown in a balloon when the insert of a recharge fails in recharge mode, and in an error box
// when a new member's first recharge fails.
const char* const recharge_failed = "充值错误\r\n\r\n请你检查网络或者数据库连接，如有疑问联系开发者";

// The fixture adds helpers that read the hint, the operator's id and the stored paylist rows, and
// that pick a method with the keyboard.
class RechargePanel : public members_test::member_panel_test {
protected:
    // Two members listed, the second selected.
    void list_two_and_select_second()
    {
        add_member("10001", "张三", "13800001111");
        add_member("10002", "李四", "13900002222");
        load_members();
        select_member(1);
    }

    // The query has no filter, so it expects bosslist to hold a single row.
    static std::string boss_id() { return test_env::sql_value("SELECT boss_id FROM bosslist"); }

    static std::string hint() { return ui::label(hint_label).text(); }

    // Picks a method from the list with the keyboard, as the operator does.
    static void choose_method(int index)
    {
        // Keyboard moves change the box the way the operator does, and that is what stores the
        // method; set_current on the same box stores nothing, as the method test shows. Home goes
        // to the first entry and each Down to the next one, so the index counts from 0.
        auto* box = qobject_cast<QComboBox*>(ui::combo(method_box).widget());
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
    }

    static rows pay_rows()
    {
        // ORDER BY pay_id gives a fixed order to compare against the expected list.
        return test_env::sql_rows(
            "SELECT pay_time, pay_money, pay_give, pay_total, pay_method, pay_notes, pay_del, user_id, "
            "user_name, boss_id, boss_name FROM paylist ORDER BY pay_id");
    }
};

TEST_F(RechargePanel, OpensUnderItsButtonForTheSelectedMemberWithTheBoxesDisabled)
{
    list_two_and_select_second();
    // The stored method is loaded into the box when the panel opens.
    settings::write_value("充值", "默认充值方式", "现金");
    // Typed in new-member mode before: replaced.
    click("按钮_新增会员");
    // The checkout panel is shown so its hiding can be seen, and the reload flag is set so it can
    // be seen to stay set.
    ui::panel("外形框_快速消费").set_visible(true);
    ui::check("选择框_关闭时刷新用户列表").set_checked(true);
    type(name_box, "王五");
    type(amount_box, "50");
    type(gift_box, "5");

    // Opening in recharge mode replaces the texts typed in new-member mode with the selected
    // member's card, name and phone, and it empties both amount boxes.
    click("按钮_充值");
    ui::control panel = ui::panel("外形框_新增会员");
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.left(), 509);
    EXPECT_EQ(panel.top(), 111);
    EXPECT_FALSE(ui::panel("外形框_快速消费").visible());
    EXPECT_TRUE(member_boxes_enabled(false));
    EXPECT_EQ(ui::edit(card_box).text(), "10002");
    EXPECT_EQ(u8(ui::edit(name_box).text()), u8("李四"));
    EXPECT_EQ(ui::edit(phone_box).text(), "13900002222");
    EXPECT_EQ(ui::edit(amount_box).text(), "");
    EXPECT_EQ(ui::edit(gift_box).text(), "");
    EXPECT_EQ(u8(hint()), u8("充值后可用余额:0元"));
    EXPECT_EQ(u8(ui::combo(method_box).text()), u8("现金"));
    // The date box starts at the current time. Its value counts in days, so 5 / 86400 of a day
    // allows five seconds.
    EXPECT_LE(std::fabs(ui::date("日期框_充值管理_自定义时间").value().ole - common::now().ole), 5.0 / 86400);
    EXPECT_TRUE(ui::edit(amount_box).has_focus());
    // The reload flag is not touched.
    EXPECT_TRUE(ui::check("选择框_关闭时刷新用户列表").checked());

    // Both boxes empty already: the hint still shows the sum 0.
    ui::label(hint_label).set_text("");
    // The hint was blanked first, so this shows that opening recomputes it even when neither box
    // changes.
    click("按钮_充值");
    EXPECT_EQ(u8(hint()), u8("充值后可用余额:0元"));
}

TEST_F(RechargePanel, WithoutASelectedMemberOrCardNumberOnlyTheCheckoutPanelHides)
{
    add_member("10001", "张三", "1");
    load_members();
    // This row's first cell, which holds the card number, is empty.
    ui::list("超级列表框_会员管理_会员列表").append_row({"", "无卡", "2"});
    // Row -1 selects nothing, and row 1 is the row without a card number. In both cases only the
    // checkout panel hides, and the recharge panel stays hidden.
    for (const int row : {-1, 1}) {
        SCOPED_TRACE(row);
        select_member(row);
        ui::panel("外形框_快速消费").set_visible(true);
        click("按钮_充值");
        EXPECT_FALSE(ui::panel("外形框_快速消费").visible());
        EXPECT_FALSE(ui::panel("外形框_新增会员").visible());
    }
    // An open panel keeps its state.
    click("按钮_新增会员");
    type(name_box, "王五");
    click("按钮_充值");
    EXPECT_TRUE(ui::panel("外形框_新增会员").visible());
    // The panel is still at its new-member position, not at the 509 that recharge mode uses.
    EXPECT_EQ(ui::panel("外形框_新增会员").left(), 320);
    EXPECT_EQ(u8(ui::edit(name_box).text()), u8("王五"));
    EXPECT_TRUE(ui::edit(name_box).enabled());
}

TEST_F(RechargePanel, TheHintShowsTheWholeAmountPlusTheWholeGift)
{
    list_two_and_select_second();
    click("按钮_充值");
    const struct {
        const char* amount;
        const char* gift;
        const char* hint;
    } cases[] = {
        {"100", "", "充值后可用余额:100元"},    {"100", "20", "充值后可用余额:120元"},
        {"100", "abc", "充值后可用余额:100元"}, {"-50", "20", "充值后可用余额:-30元"},
        {"12.9", "0.9", "充值后可用余额:12元"}, {"", "20", "充值后可用余额:20元"},
    };
    // 12.9 + 0.9 gives 12 + 0 = 12. The texts abc and empty each count as 0, so an empty amount
    // with a gift of 20 gives 20.
    for (const auto& c : cases) {
        type(amount_box, c.amount);
        type(gift_box, c.gift);
        EXPECT_EQ(u8(hint()), u8(c.hint)) << c.amount << " " << c.gift;
    }
    // Typed key by key, in new-member mode too.
    click("按钮_新增会员");
    // In new-member mode the hint starts empty. It is recomputed on each key, so after the keys 7
    // and 5 it reads 75.
    EXPECT_EQ(hint(), "");
    type(amount_box, "");
    type(gift_box, "");
    ui::edit(amount_box).focus();
    QTest::keyClicks(ui::edit(amount_box).widget(), QStringLiteral("75"));
    EXPECT_EQ(u8(hint()), u8("充值后可用余额:75元"));
}

TEST_F(RechargePanel, EveryChosenMethodIsWrittenAndEveryOpeningLoadsIt)
{
    list_two_and_select_second();
    click("按钮_充值");
    // None stored yet.
    EXPECT_EQ(ui::combo(method_box).text(), "");

    // One Down from the first entry is index 1, and it is stored at once as 支付宝.
    choose_method(1);
    EXPECT_EQ(u8(settings::read_value("充值", "默认充值方式")), u8("支付宝"));
    // The same choice again writes again.
    settings::write_value("充值", "默认充值方式", "微信");
    // The box already shows index 1 here, so this passes only if a choice writes even when the
    // index does not change.
    choose_method(1);
    EXPECT_EQ(u8(settings::read_value("充值", "默认充值方式")), u8("支付宝"));

    // Loaded at every opening, in both modes.
    ui::combo(method_box).set_current(0);
    // The set_current above stored nothing, so each opening from here on must show the stored
    // value, not the box's last index.
    click("按钮_新增会员");
    EXPECT_EQ(u8(ui::combo(method_box).text()), u8("支付宝"));
    // Index 2 is 现金, and the keyboard choice stores it.
    choose_method(2);
    ui::combo(method_box).set_current(0);
    click("按钮_充值");
    EXPECT_EQ(u8(ui::combo(method_box).text()), u8("现金"));
}

TEST_F(RechargePanel, ARechargeIsRecordedAsTheDataModelSays)
{
    list_two_and_select_second();
    const struct {
        const char* amount;
        const char* gift;
        const char* total;
    } cases[] = {
        {"100", "", "100"}, {"100", "20", "120"}, {"100", "abc", "100"}, {"-50", "", "-50"}, {"12.5", "0", "12"},
    };
    rows expected;
    // The money and gift are stored as typed, even abc. Only the total is the whole-number sum, so
    // 12.5 + 0 is recorded with a total of 12.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.gift);
        // Each round reopens the panel, because the previous success hid it.
        select_member(1);
        click("按钮_充值");
        ui::date("日期框_充值管理_自定义时间").set_value(common::make_date_time(2024, 5, 1, 14, 7, 8));
        // Index 0 is 微信, the method the expected rows carry.
        choose_method(0);
        type(amount_box, c.amount);
        type(gift_box, c.gift);
        press(confirm);

        // Each new row carries the chosen time, the method, empty notes, pay_del 0, the member's
        // card and name, and the operator's id and name.
        expected.push_back(
            {"2024-05-01 14:07:08", c.amount, c.gift, c.total, "微信", "", "0", "10002", "李四", boss_id(), "老板"});
        EXPECT_EQ(pay_rows(), expected);
        EXPECT_TRUE(balloon_says("充值成功"));
        EXPECT_FALSE(ui::panel("外形框_新增会员").visible());
        EXPECT_EQ(ui::edit(amount_box).text(), "");
        EXPECT_EQ(ui::edit(gift_box).text(), "");
        EXPECT_EQ(hint(), "");
        // A success is told only through the balloon; no message box is asked.
        EXPECT_TRUE(asked({}));
    }

    // The afternoon hour stays on the 24-hour clock; no method stored gives an empty method.
    settings::write_value("充值", "默认充值方式", "");
    click("按钮_充值");
    ui::date("日期框_充值管理_自定义时间").set_value(common::make_date_time(2024, 12, 31, 23, 5, 9));
    type(amount_box, "30");
    // With an empty stored method the row's method is empty. The empty gift is stored empty, and
    // the total is 30 + 0 = 30.
    press(confirm);
    EXPECT_EQ(pay_rows().back(), (std::vector<std::string>{"2024-12-31 23:05:09", "30", "", "30", "", "", "0", "10002",
                                                           "李四", boss_id(), "老板"}));
}

TEST_F(RechargePanel, OneClickOnAPartOfTheDateBoxLetsDigitsReplaceIt)
{
    list_two_and_select_second();
    click("按钮_充值");
    const char* const name = "日期框_充值管理_自定义时间";
    ui::date(name).set_value(common::make_date_time(2024, 5, 1, 14, 7, 8));
    auto* box = qobject_cast<QDateTimeEdit*>(ui::date(name).widget());
    ASSERT_NE(box, nullptr);
    auto* text = box->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->text(), u"2024-05-01 14:07:08");

    // One click inside a part, on its first digit, then digits typed.
    const auto click_part = [&](int first) {
        // x is 2 plus the width of the text before the part plus half the width of its first
        // character, so the click lands on that character.
        const QFontMetrics metrics(text->font());
        const int x = 2 + metrics.horizontalAdvance(text->text().left(first)) +
                      metrics.horizontalAdvance(text->text().mid(first, 1)) / 2;
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
    };
    const struct {
        int first;  // the part's first character
        const char* digits;
        const char16_t* shown;
    } cases[] = {
        {8, "17", u"2024-05-17 14:07:08"},
        {11, "09", u"2024-05-17 09:07:08"},
        {0, "2023", u"2023-05-17 09:07:08"},
        {17, "45", u"2023-05-17 09:07:45"},
    };
    // The cases run in order on one value, so the day set first is still there when the hour
    // changes. Characters 8, 11, 0 and 17 are where the day, hour, year and second begin in
    // yyyy-MM-dd HH:mm:ss.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        click_part(c.first);
        QTest::keyClicks(box, QString::fromLatin1(c.digits));
        EXPECT_EQ(text->text(), QString::fromUtf16(c.shown));
    }

    choose_method(0);
    type(amount_box, "30");
    press(confirm);
    // The recorded time is the value as edited in the box, not the time the panel opened with.
    EXPECT_EQ(pay_rows(),
              (rows{{"2023-05-17 09:07:45", "30", "", "30", "微信", "", "0", "10002", "李四", boss_id(), "老板"}}));
}

TEST_F(RechargePanel, ARechargeRefreshesTheMembersRowAndItsBackupRow)
{
    add_cost("10002", "30");
    list_two_and_select_second();
    // Before the recharge, the recharge cells are empty beside one cost of 30 and a balance of
    // -30. Afterwards one recharge of 100 credits 120, so the balance is 120 - 30 = 90.
    const std::vector<std::string> before = {"", "", "", "1", "30", "-30"};
    EXPECT_EQ(sums_of(members::member_list(), "10002"), before);
    click("按钮_充值");
    type(amount_box, "100");
    type(gift_box, "20");
    press(confirm);

    const std::vector<std::string> after = {"1", "100", "120", "1", "30", "90"};
    const std::vector<std::string> untouched = {"", "", "", "", "", "0"};
    // The shown list and its backup list both get the new figures. The other member's row, with
    // empty figures and a balance of 0, is left alone.
    for (const ui::list_view& list : {members::member_list(), members::backup_list()}) {
        EXPECT_EQ(sums_of(list, "10002"), after);
        EXPECT_EQ(sums_of(list, "10001"), untouched);
    }
}

TEST_F(RechargePanel, ARechargeWhileASearchHidesTheMemberRefreshesItsFigures)
{
    add_cost("10002", "30");
    list_two_and_select_second();
    click("按钮_充值");
    // Only 张三 is listed now and no row is current; the panel keeps 李四.
    ui::edit("编辑框_会员管理_搜索").set_text("zs");
    ASSERT_EQ(members::member_list().current_row(), -1);
    ASSERT_EQ(ui::edit(card_box).text(), "10002");
    type(amount_box, "100");
    type(gift_box, "20");
    // The recharge goes to the card number in the panel, not to the list's current row, which is
    // -1 here.
    press(confirm);
    EXPECT_TRUE(balloon_says("充值成功"));
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM paylist WHERE user_id = 10002"), "1");

    // The search that shows the member again shows the recharge in its figures.
    const std::vector<std::string> after = {"1", "100", "120", "1", "30", "90"};
    // The member is off the shown list, yet its backup row is refreshed at once.
    EXPECT_EQ(sums_of(members::backup_list(), "10002"), after);
    ui::edit("编辑框_会员管理_搜索").set_text("ls");
    EXPECT_EQ(sums_of(members::member_list(), "10002"), after);
}

// A recharge whose amount, gift or total is no exact whole number is refused
// before anything is written; what fits is recorded with its exact total.
TEST_F(RechargePanel, AmountsBeyondWholeNumbersAreRefusedAndNoTotalIsCapped)
{
    list_two_and_select_second();
    const char* const beyond = "充值金额、赠送金额或两者之和超出系统可计算的范围，请重新输入";
    const struct {
        const char* amount;
        const char* gift;
        const char* total;  // recorded, or nullptr when refused
    } cases[] = {
        {"9223372036854775807", "", "9223372036854775807"},
        {"9223372036854775808", "", nullptr},
        {"-9223372036854775808", "", "-9223372036854775808"},
        {"-9223372036854775809", "", nullptr},
        {"99999999999999999999", "1", nullptr},
        {"1", "99999999999999999999", nullptr},
        {"9223372036854775807", "1", nullptr},
        {"-9223372036854775808", "-1", nullptr},
        {"9223372036854775806", "1", "9223372036854775807"},
        {"9223372036854775807.99", "abc", "9223372036854775807"},
        {"-9223372036854775807.9元", "-1.5", "-9223372036854775808"},
    };
    // The limits are those of a signed 64-bit integer, -9223372036854775808 to
    // 9223372036854775807, and each text is cut to its whole part first. So 9223372036854775807.99
    // plus abc is the maximum plus 0, and -9223372036854775807.9元 plus -1.5 is
    // -9223372036854775807 - 1, exactly the minimum. One past either end, alone or as a sum, is
    // refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " + " + c.gift);
        ASSERT_TRUE(test_env::sql("DELETE FROM paylist"));
        // The balloon is hidden so that balloon_says checks this round's balloon, not the last
        // one.
        app_test::hide_balloon();
        select_member(1);
        click("按钮_充值");
        type(amount_box, c.amount);
        type(gift_box, c.gift);
        // The hint already shows the exact total, or 超出范围 for every case that will be refused.
        EXPECT_EQ(u8(hint()),
                  u8(std::string("充值后可用余额:") + (c.total ? std::string(c.total) + "元" : "超出范围")));
        // This clears the prompts recorded so far, so asked({}) below judges this press alone.
        ui::testing::clear();
        press(confirm);
        EXPECT_TRUE(asked({}));
        if (c.total) {
            EXPECT_EQ(test_env::sql_rows("SELECT pay_money, pay_give, pay_total FROM paylist"),
                      (rows{{c.amount, c.gift, c.total}}));
            EXPECT_TRUE(balloon_says("充值成功"));
            continue;
        }
        // A refusal writes nothing. It keeps the panel, both texts and the focus on the amount,
        // and it tells the operator only by balloon.
        EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM paylist"), "0");
        EXPECT_TRUE(balloon_says(beyond));
        EXPECT_TRUE(ui::panel("外形框_新增会员").visible());
        EXPECT_EQ(ui::edit(amount_box).text(), c.amount);
        EXPECT_EQ(ui::edit(gift_box).text(), c.gift);
        EXPECT_TRUE(ui::edit(amount_box).has_focus());
    }

    // A new member with such a first recharge: told in a message box, and not even the member is written.
    ASSERT_TRUE(test_env::sql("DELETE FROM paylist"));
    click("按钮_新增会员");
    type(name_box, "王五");
    type(amount_box, "99999999999999999999");
    type(gift_box, "1");
    ui::testing::clear();
    // Only the error box is asked, because the range check runs before the go-on question and
    // before the member is written.
    ui::testing::push_answer(true);
    press(confirm);
    EXPECT_TRUE(asked({error_box(beyond, "温馨提示")}));
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM userlist"), "2");
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM paylist"), "0");
    // The member boxes stay enabled, so the panel is still in new-member mode.
    EXPECT_TRUE(member_boxes_enabled(true));
    EXPECT_TRUE(ui::edit(amount_box).has_focus());
}

TEST_F(RechargePanel, AFailedRechargeKeepsThePanelOpenWithItsTexts)
{
    list_two_and_select_second();
    click("按钮_充值");
    type(amount_box, "100");
    type(gift_box, "20");
    {
        // While refused lives, inserts into paylist fail; it ends before the checks below.
        const refused_inserts refused("paylist");
        press(confirm);
    }
    EXPECT_TRUE(balloon_says(recharge_failed));
    EXPECT_TRUE(asked({}));
    EXPECT_TRUE(ui::panel("外形框_新增会员").visible());
    EXPECT_TRUE(member_boxes_enabled(false));
    EXPECT_EQ(ui::edit(amount_box).text(), "100");
    EXPECT_EQ(ui::edit(gift_box).text(), "20");
    // The hint keeps the sum 100 + 20 = 120.
    EXPECT_EQ(u8(hint()), u8("充值后可用余额:120元"));
    EXPECT_TRUE(ui::edit(amount_box).has_focus());
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM paylist"), "0");
}

TEST_F(RechargePanel, TheConfirmLinkActsOnTheNameBoxStateAndTheWholeAmount)
{
    list_two_and_select_second();
    const struct {
        const char* what;
        bool new_member_mode;
        const char* amount;
        int members, recharges;  // rows afterwards
        bool asks;
    } cases[] = {
        {"new member, no amount", true, "", 3, 0, true},
        {"new member, amount that is no number", true, "abc", 3, 0, true},
        {"new member, amount below one yuan", true, "0.5", 3, 0, true},
        {"new member with a first recharge", true, "100", 3, 1, true},
        {"recharge", false, "100", 2, 1, false},
        {"recharge of a negative amount", false, "-20", 2, 1, false},
        {"recharge without an amount", false, "", 2, 0, false},
        {"recharge of an amount that is no number", false, "abc", 2, 0, false},
    };
    // In new-member mode the member is always created and the go-on question always asked. Of
    // these amounts, only 100 writes a first recharge; empty, abc and 0.5, whose whole part is 0,
    // write none. In recharge mode -20 is recorded, while an empty amount or one that is no number
    // does nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This removes the members that earlier rounds created, so the counts start from the two
        // listed ones.
        ASSERT_TRUE(test_env::sql("DELETE FROM userlist WHERE user_id > 10002"));
        ASSERT_TRUE(test_env::sql("DELETE FROM paylist"));
        select_member(1);
        click(c.new_member_mode ? "按钮_新增会员" : "按钮_充值");
        if (c.new_member_mode) type(name_box, "王五");
        type(amount_box, c.amount);
        // The gift plays no part in the choice.
        type(gift_box, "20");
        ui::testing::clear();
        // An answer is queued every round; in recharge mode nothing asks for it.
        ui::testing::push_answer(true);
        press(confirm);
        EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM userlist"), std::to_string(c.members));
        EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM paylist"), std::to_string(c.recharges));
        if (c.asks) {
            EXPECT_TRUE(asked({go_on_question()}));
        } else {
            EXPECT_TRUE(asked({}));
        }
        // A recharge made in recharge mode goes to the selected member 10002.
        if (c.recharges == 1 && !c.new_member_mode) {
            EXPECT_EQ(test_env::sql_value("SELECT user_id FROM paylist"), "10002");
        }
        if (!c.new_member_mode && c.recharges == 0) {
            // Nothing happens and nothing is said.
            EXPECT_TRUE(ui::panel("外形框_新增会员").visible());
            EXPECT_EQ(ui::edit(amount_box).text(), c.amount);
            EXPECT_EQ(ui::edit(gift_box).text(), "20");
        }
    }
}

TEST_F(RechargePanel, ANewMemberWithAFirstRechargeThenOkOrCancel)
{
    add_member("1", "甲", "1");
    load_members();
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        click("按钮_新增会员");
        // The card number the panel offers becomes the new member's user_id, and the recharge
        // row's user_id too.
        const std::string card = ui::edit(card_box).text();
        type(name_box, "王五");
        type(phone_box, "137");
        ui::date("日期框_充值管理_自定义时间").set_value(common::make_date_time(2024, 5, 1, 9, 0, 0));
        choose_method(1);
        type(amount_box, "200");
        type(gift_box, "50");
        ui::testing::clear();
        ui::testing::push_answer(ok);
        // The question comes after both writes, so the member and the recharge are recorded
        // whether OK or Cancel is chosen.
        press(confirm);

        EXPECT_TRUE(asked({go_on_question()}));
        EXPECT_EQ(test_env::sql_rows("SELECT user_name, user_tel FROM userlist WHERE user_id = ?", {card}),
                  (rows{{"王五", "137"}}));
        EXPECT_EQ(pay_rows().back(), (std::vector<std::string>{"2024-05-01 09:00:00", "200", "50", "250", "支付宝", "",
                                                               "0", card, "王五", boss_id(), "老板"}));
        // The reload flag is set instead of the list being reloaded, which is why only one row is
        // listed below.
        EXPECT_TRUE(ui::check("选择框_关闭时刷新用户列表").checked());
        EXPECT_TRUE(balloon_says("充值成功"));
        EXPECT_EQ(ui::edit(amount_box).text(), "");
        EXPECT_EQ(ui::edit(gift_box).text(), "");
        EXPECT_EQ(hint(), "");
        if (ok) {
            // The next number; name and phone keep the member just created.
            EXPECT_TRUE(ui::panel("外形框_新增会员").visible());
            // OK readies the next card number, one past the number just used.
            EXPECT_EQ(ui::edit(card_box).text(), std::to_string(std::stoi(card) + 1));
            EXPECT_EQ(u8(ui::edit(name_box).text()), u8("王五"));
            EXPECT_EQ(ui::edit(phone_box).text(), "137");
            EXPECT_TRUE(ui::edit(name_box).has_focus());
            EXPECT_TRUE(ui::edit(name_box).enabled());
        } else {
            // Cancel hides the panel and empties the name and phone.
            EXPECT_FALSE(ui::panel("外形框_新增会员").visible());
            EXPECT_EQ(ui::edit(name_box).text(), "");
            EXPECT_EQ(ui::edit(phone_box).text(), "");
        }
        // Listed only after the next load.
        EXPECT_EQ(ui::list("超级列表框_会员管理_会员列表").row_count(), 1);
    }
}

TEST_F(RechargePanel, ThePauseAfterAFirstRechargeRunsNoEventsInside)
{
    click("按钮_新增会员");
    type(card_box, "5");
    type(name_box, "王五");
    type(amount_box, "100");
    bool finished = false;
    bool ran_inside = false;
    // A zero-delay timer queued before the press fires only when the event loop runs. If the pause
    // ran events, the timer would fire while finished is still false.
    QTimer::singleShot(0, [&] { ran_inside = !finished; });
    // Cancel is the answer, and the recharge is still written, as the count below shows.
    ui::testing::push_answer(false);
    QElapsedTimer clock;
    clock.start();
    press(confirm);
    finished = true;
    // The press lasts at least 500 ms, yet the timer runs only at the qWait below.
    EXPECT_GE(clock.elapsed(), 500);
    QTest::qWait(0);
    EXPECT_FALSE(ran_inside);
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM paylist"), "1");
}

TEST_F(RechargePanel, AFailedFirstRechargeLeavesTheRechargePanelOfTheNewMember)
{
    add_member("1", "甲", "1");
    load_members();
    click("按钮_新增会员");
    type(name_box, "王五");
    type(phone_box, "137");
    type(amount_box, "200");
    type(gift_box, "50");
    {
        // While refused lives, only the paylist insert fails; the member is still written to
        // userlist.
        const refused_inserts refused("paylist");
        ui::testing::push_answer(true);
        press(confirm);
    }
    // No question: the member exists, and "确定" now tries the recharge again.
    EXPECT_TRUE(asked({error_box(recharge_failed, "错误提示")}));
    // The member was written with the next card number, 2, after the existing 1.
    EXPECT_EQ(test_env::sql_rows("SELECT user_id, user_name FROM userlist ORDER BY user_id"),
              (rows{{"1", "甲"}, {"2", "王五"}}));
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM paylist"), "0");
    EXPECT_TRUE(ui::check("选择框_关闭时刷新用户列表").checked());
    EXPECT_TRUE(ui::panel("外形框_新增会员").visible());
    // The panel is now the recharge panel of the new member: the member boxes are disabled, the
    // amounts are kept and the focus is on the amount.
    EXPECT_TRUE(member_boxes_enabled(false));
    EXPECT_EQ(ui::edit(card_box).text(), "2");
    EXPECT_EQ(u8(ui::edit(name_box).text()), u8("王五"));
    EXPECT_EQ(ui::edit(phone_box).text(), "137");
    EXPECT_EQ(ui::edit(amount_box).text(), "200");
    EXPECT_EQ(ui::edit(gift_box).text(), "50");
    EXPECT_TRUE(ui::edit(amount_box).has_focus());

    ui::testing::clear();
    // In recharge mode the same press asks nothing and writes the recharge for card 2.
    press(confirm);
    EXPECT_TRUE(asked({}));
    EXPECT_TRUE(balloon_says("充值成功"));
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM userlist"), "2");
    EXPECT_EQ(test_env::sql_rows("SELECT user_id, user_name, pay_money, pay_give, pay_total FROM paylist"),
              (rows{{"2", "王五", "200", "50", "250"}}));
    EXPECT_FALSE(ui::panel("外形框_新增会员").visible());
}

TEST_F(RechargePanel, AnOpenPanelFollowsTheSelectedMember)
{
    list_two_and_select_second();
    // Hidden: stays hidden.
    select_member(0);
    // Selecting a row while the panel is hidden does not open it.
    EXPECT_FALSE(ui::panel("外形框_新增会员").visible());

    // New-member mode with typed texts: the recharge panel of the new row.
    click("按钮_新增会员");
    type(name_box, "王五");
    type(amount_box, "100");
    type(gift_box, "5");
    // Selecting a row in new-member mode turns the panel into that row's recharge panel and drops
    // the typed texts.
    select_member(1);
    EXPECT_TRUE(ui::panel("外形框_新增会员").visible());
    EXPECT_TRUE(member_boxes_enabled(false));
    EXPECT_EQ(ui::panel("外形框_新增会员").left(), 509);
    EXPECT_EQ(ui::edit(card_box).text(), "10002");
    EXPECT_EQ(u8(ui::edit(name_box).text()), u8("李四"));
    EXPECT_EQ(ui::edit(amount_box).text(), "");
    EXPECT_EQ(ui::edit(gift_box).text(), "");

    // Recharge mode: follows to the other member.
    type(amount_box, "30");
    // In recharge mode the panel moves to the newly selected member and empties the amount.
    select_member(0);
    EXPECT_EQ(ui::edit(card_box).text(), "10001");
    EXPECT_EQ(ui::edit(amount_box).text(), "");

    // No row: the panel keeps its member.
    select_member(-1);
    EXPECT_TRUE(ui::panel("外形框_新增会员").visible());
    EXPECT_EQ(ui::edit(card_box).text(), "10001");
}

}  // namespace
