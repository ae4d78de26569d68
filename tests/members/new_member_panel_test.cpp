// The panel "外形框_新增会员" in new-member mode on the real window and database:
// opening, the card-number proposal, the checks, creating a member, closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "db/shared_connection.h"
#include "members/card_numbers.h"
#include "members/member_panel_fixture.h"
#include "settings/settings.h"
#include "ui/controls.h"

namespace {

using app_test::u8;
using namespace members_test;
using rows = std::vector<std::vector<std::string>>;

class NewMemberPanel : public members_test::member_panel_test {
protected:
    // Opens the panel, fills it and presses "确定"; an amount comes along with_recharge.
    static void confirm_member(const std::string& card, const std::string& name, const std::string& phone,
                               bool with_recharge)
    {
        click("按钮_新增会员");
        type(card_box, card);
        type(name_box, name);
        type(phone_box, phone);
        type(amount_box, with_recharge ? "100" : "");
        type(gift_box, "20");
        ui::testing::clear();
        if (with_recharge) ui::testing::push_answer(true);
        press(confirm);
    }

    // Told in a message box when a first recharge came along, else in a balloon.
    static void expect_told(bool with_recharge, const std::string& text, const std::string& title)
    {
        if (with_recharge) {
            EXPECT_TRUE(asked({error_box(text, title)}));
        } else {
            EXPECT_TRUE(asked({}));
            EXPECT_TRUE(balloon_says(text));
        }
    }

    // The panel still in new-member mode with the texts typed, nothing created.
    static void expect_unchanged(const std::string& card, const std::string& name, const std::string& phone,
                                 const char* members, const char* recharges)
    {
        EXPECT_TRUE(ui::panel("外形框_新增会员").visible());
        EXPECT_TRUE(member_boxes_enabled(true));
        EXPECT_EQ(ui::edit(card_box).text(), card);
        EXPECT_EQ(u8(ui::edit(name_box).text()), u8(name));
        EXPECT_EQ(ui::edit(phone_box).text(), phone);
        EXPECT_FALSE(ui::check("选择框_关闭时刷新用户列表").checked());
        EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM userlist"), members);
        EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM paylist"), recharges);
    }

    static rows members_in_db()
    {
        return test_env::sql_rows(
            "SELECT user_id, user_del, user_name, user_tel, user_key, user_add, user_wxid, user_notes "
            "FROM userlist ORDER BY user_id");
    }

    static std::vector<std::string> first_cells(const char* list)
    {
        std::vector<std::string> cards;
        ui::list_view view = ui::list(list);
        for (int r = 0; r < view.row_count(); ++r) cards.push_back(view.cell(r, 0));
        return cards;
    }
};

TEST_F(NewMemberPanel, OpensUnderItsButtonWithTheNextCardNumberAndTheNameBoxFocused)
{
    add_member("41", "甲", "1");
    load_members();
    settings::write_value("充值", "默认充值方式", "支付宝");
    // Left over from an earlier use of the panel.
    ui::panel("外形框_快速消费").set_visible(true);
    ui::check("选择框_关闭时刷新用户列表").set_checked(true);
    ui::label("标签_充值信息提示").set_text("充值后可用余额:55元");
    type(name_box, "旧");
    type(phone_box, "旧");
    type(amount_box, "50");
    type(gift_box, "5");

    click("按钮_新增会员");
    ui::control panel = ui::panel("外形框_新增会员");
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.left(), 320);
    EXPECT_EQ(panel.top(), 111);
    EXPECT_FALSE(ui::panel("外形框_快速消费").visible());
    EXPECT_FALSE(ui::check("选择框_关闭时刷新用户列表").checked());
    EXPECT_TRUE(member_boxes_enabled(true));
    EXPECT_EQ(ui::edit(card_box).text(), "42");
    EXPECT_EQ(ui::edit(name_box).text(), "");
    EXPECT_EQ(ui::edit(phone_box).text(), "");
    // Amount and gift keep their texts; the hint stays empty until one is edited.
    EXPECT_EQ(ui::edit(amount_box).text(), "50");
    EXPECT_EQ(ui::edit(gift_box).text(), "5");
    EXPECT_EQ(ui::label("标签_充值信息提示").text(), "");
    EXPECT_EQ(u8(ui::combo("组合框_充值管理_充值方式").text()), u8("支付宝"));
    EXPECT_LE(std::fabs(ui::date("日期框_充值管理_自定义时间").value().ole - common::now().ole), 5.0 / 86400);
    EXPECT_TRUE(ui::edit(name_box).has_focus());
    EXPECT_TRUE(asked({}));
}

TEST_F(NewMemberPanel, TheProposalButtonWritesTheNextNumberAndFocusesTheCardBox)
{
    // Nothing carries a card number: the operator types the first one.
    click("按钮_新增会员");
    EXPECT_EQ(ui::edit(card_box).text(), "");

    // A recharge of a member deleted since keeps its number taken.
    ASSERT_TRUE(test_env::sql("INSERT INTO paylist (user_id, pay_money) VALUES (7, '100')"));
    click("按钮_会员管理_新增会员_获取卡号");
    EXPECT_EQ(ui::edit(card_box).text(), "8");
    EXPECT_TRUE(ui::edit(card_box).has_focus());
}

TEST_F(NewMemberPanel, AtTheTopOfTheRangeTheProposalIsANumberTheCheckTakes)
{
    add_member("10001", "甲", "1");
    add_member("2147483647", "乙", "2");
    click("按钮_新增会员");
    EXPECT_EQ(ui::edit(card_box).text(), "10002");
    EXPECT_TRUE(asked({}));
    // It is taken as it is offered.
    type(name_box, "丙");
    ui::testing::push_answer(false);
    press(confirm);
    EXPECT_EQ(test_env::sql_value("SELECT user_name FROM userlist WHERE user_id = 10002"), "丙");

    // With every number taken the box stays empty and a balloon says why.
    members::testing::set_largest_proposal(2);
    add_member("1", "丁", "3");
    add_member("2", "戊", "4");
    click("按钮_会员管理_新增会员_获取卡号");
    members::testing::set_largest_proposal(0);
    EXPECT_EQ(ui::edit(card_box).text(), "");
    EXPECT_TRUE(balloon_says("会员卡号已全部用完，没有空闲的卡号可以提供"));
    EXPECT_TRUE(ui::edit(card_box).has_focus());
}

// Each refusal, as a balloon when no amount is typed and as a message box when
// the member would come with a first recharge; nothing is written either way.
TEST_F(NewMemberPanel, RefusalsInTheirOrderWithTheirFocusMoves)
{
    ASSERT_TRUE(test_env::sql("INSERT INTO userlist (user_id, user_name) VALUES (1, 'a')"));
    ASSERT_TRUE(test_env::sql("INSERT INTO userlist (user_id, user_del, user_name) VALUES (2, 1, 'b')"));
    ASSERT_TRUE(test_env::sql("INSERT INTO paylist (user_id, pay_money) VALUES (3, '100')"));
    ASSERT_TRUE(test_env::sql("INSERT INTO costlist (user_id, cost_money) VALUES (4, '30')"));
    const std::string empty_card = "用户卡号为空，无能新建";
    const std::string not_a_number = "会员卡号只能是数字，请重新输入";
    const std::string nameless = "会员姓名和手机号不能同时为空，请重新输入";
    const std::string taken = "这个卡号系统中已经存在，请重新输入";
    const struct {
        const char* what;
        std::string card, name, phone;
        std::string text, title;
        const char* focus;
    } cases[] = {
        {"empty card", "", "张三", "138", empty_card, "温馨提示", card_box},
        {"empty card before empty name and phone", "", "", "", empty_card, "温馨提示", card_box},
        {"letters", "abc", "张三", "", not_a_number, "温馨提示", card_box},
        {"a fraction", "8.7", "张三", "", not_a_number, "温馨提示", card_box},
        {"zero", "0", "", "138", not_a_number, "温馨提示", card_box},
        {"blanks around", " 9 ", "张三", "", not_a_number, "温馨提示", card_box},
        {"not a number before empty name and phone", "x", "", "", not_a_number, "温馨提示", card_box},
        {"empty name and phone", "9", "", "", nameless, "温馨提示", phone_box},
        {"empty name and phone before a taken card", "1", "", "", nameless, "温馨提示", phone_box},
        {"a member's card", "1", "张三", "", taken, "错误提示", card_box},
        {"a deleted member's card", "2", "", "138", taken, "错误提示", card_box},
        {"a card with recharges only", "3", "张三", "", taken, "错误提示", card_box},
        {"a card with consumption only", "4", "张三", "", taken, "错误提示", card_box},
    };
    for (const bool with_recharge : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (with_recharge ? ", with a first recharge" : ""));
            confirm_member(c.card, c.name, c.phone, with_recharge);
            expect_told(with_recharge, c.text, c.title);
            EXPECT_TRUE(ui::edit(c.focus).has_focus()) << u8(c.focus);
            expect_unchanged(c.card, c.name, c.phone, "2", "1");
        }
    }
}

TEST_F(NewMemberPanel, OkAfterACreationOffersTheNextNumberAndKeepsThePanelOpen)
{
    add_member("1", "甲", "1");
    load_members();
    click("按钮_新增会员");
    EXPECT_EQ(ui::edit(card_box).text(), "2");
    type(name_box, "王五");
    type(phone_box, "13700003333");
    ui::combo("组合框_充值管理_充值方式").set_current(2);
    // A gift without an amount plays no part: no recharge.
    type(gift_box, "20");
    ui::testing::push_answer(true);
    press(confirm);

    EXPECT_TRUE(asked({go_on_question()}));
    EXPECT_EQ(members_in_db(),
              (rows{{"1", "0", "甲", "1", "", "", "", ""}, {"2", "0", "王五", "13700003333", "", "", "", ""}}));
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM paylist"), "0");
    EXPECT_TRUE(ui::check("选择框_关闭时刷新用户列表").checked());
    EXPECT_TRUE(ui::panel("外形框_新增会员").visible());
    EXPECT_TRUE(member_boxes_enabled(true));
    EXPECT_EQ(ui::edit(card_box).text(), "3");
    EXPECT_EQ(ui::edit(name_box).text(), "");
    EXPECT_EQ(ui::edit(phone_box).text(), "");
    EXPECT_TRUE(ui::edit(name_box).has_focus());
    EXPECT_EQ(ui::edit(gift_box).text(), "20");
    EXPECT_EQ(u8(ui::combo("组合框_充值管理_充值方式").text()), u8("现金"));
    // Not listed until the list is loaded again.
    EXPECT_EQ(first_cells("超级列表框_会员管理_会员列表"), (std::vector<std::string>{"1"}));

    // "关闭" now hides the panel and loads the list afresh; the flag stays checked.
    ASSERT_TRUE(test_env::sql("INSERT INTO userlist (user_id, user_del, user_name) VALUES (5, 1, 'gone')"));
    press("按钮_会员管理_新增会员_取消");
    EXPECT_FALSE(ui::panel("外形框_新增会员").visible());
    EXPECT_TRUE(ui::check("选择框_关闭时刷新用户列表").checked());
    EXPECT_EQ(first_cells("超级列表框_会员管理_会员列表"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(first_cells("超级列表框_会员管理_会员列表备用"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(NewMemberPanel, CancelAfterACreationHidesThePanelAndLoadsTheList)
{
    add_member("1", "甲", "1");
    load_members();
    click("按钮_新增会员");
    type(name_box, "");
    type(phone_box, "13700003333");
    ui::testing::push_answer(false);
    press(confirm);

    EXPECT_TRUE(asked({go_on_question()}));
    EXPECT_FALSE(ui::panel("外形框_新增会员").visible());
    EXPECT_EQ(first_cells("超级列表框_会员管理_会员列表"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(first_cells("超级列表框_会员管理_会员列表备用"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(NewMemberPanel, CloseWithoutACreationOnlyHidesThePanel)
{
    add_member("1", "甲", "1");
    load_members();
    // A row the database does not hold: a reload would drop it.
    ui::list("超级列表框_会员管理_会员列表").append_row({"99", "x", ""});
    click("按钮_新增会员");
    press("按钮_会员管理_新增会员_取消");
    EXPECT_FALSE(ui::panel("外形框_新增会员").visible());
    EXPECT_EQ(first_cells("超级列表框_会员管理_会员列表"), (std::vector<std::string>{"1", "99"}));
}

TEST_F(NewMemberPanel, AFailedInsertIsToldAndChangesNothing)
{
    const refused_inserts refused("userlist");
    for (const bool with_recharge : {false, true}) {
        SCOPED_TRACE(with_recharge ? "with a first recharge" : "without a recharge");
        confirm_member("5", "王五", "", with_recharge);
        expect_told(with_recharge, "会员新建错误\r\n\r\n请你检查网络或者数据库连接，如有疑问联系开发者", "错误提示");
        expect_unchanged("5", "王五", "", "0", "0");
    }
}

TEST_F(NewMemberPanel, OfTwoOperatorsOfferedTheSameNumberTheSecondIsRefused)
{
    add_member("1", "甲", "1");
    load_members();
    click("按钮_新增会员");
    ASSERT_EQ(ui::edit(card_box).text(), "2");
    // The other operator's window confirms first.
    ASSERT_TRUE(test_env::sql("INSERT INTO userlist (user_id, user_name) VALUES (2, '乙')"));
    type(name_box, "丙");
    press(confirm);
    EXPECT_TRUE(balloon_says("这个卡号系统中已经存在，请重新输入"));
    EXPECT_TRUE(ui::edit(card_box).has_focus());
    EXPECT_EQ(u8(test_env::sql_value("SELECT user_name FROM userlist WHERE user_id = 2")), u8("乙"));
}

TEST_F(NewMemberPanel, NamesAndPhonesAreStoredByteForByte)
{
    // "乗" and "圽" end in the byte 0x5C in GBK.
    const std::string name = "乗圽'\"\\x";
    const std::string phone = "1'3\\5\"乗";
    for (const bool with_recharge : {false, true}) {
        SCOPED_TRACE(with_recharge ? "with a first recharge" : "without a recharge");
        ASSERT_TRUE(test_env::empty_tables());
        click("按钮_新增会员");
        type(card_box, "7");
        type(name_box, name);
        type(phone_box, phone);
        type(amount_box, with_recharge ? "100" : "");
        ui::testing::clear();
        ui::testing::push_answer(true);
        press(confirm);
        EXPECT_TRUE(asked({go_on_question()}));
        EXPECT_EQ(members_in_db(), (rows{{"7", "0", name, phone, "", "", "", ""}}));
        if (with_recharge) {
            EXPECT_EQ(test_env::sql_rows("SELECT user_id, user_name FROM paylist"), (rows{{"7", name}}));
        }
    }
}

// Characters typed one key at a time into a one-line box.
void type_keys(QLineEdit* box, const QString& text)
{
    box->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

// A name longer than its column can be neither typed nor pasted: the box stops
// at the column's width as the server declares it (a shop's may be narrower
// than ours), and the longest name it takes is stored.
TEST_F(NewMemberPanel, TheNameBoxStopsAtItsColumnsWidth)
{
    const QString long_name(300, QChar(0x8DB3));  // 足
    QApplication::clipboard()->setText(long_name);
    click("按钮_新增会员");
    auto* box = qobject_cast<QLineEdit*>(ui::edit(name_box).widget());
    ASSERT_NE(box, nullptr);
    type_keys(box, long_name.left(256));
    EXPECT_EQ(box->text().size(), 255);
    box->paste();
    EXPECT_EQ(box->text().size(), 255);
    type(card_box, "7");
    ui::testing::clear();
    ui::testing::push_answer(true);
    press(confirm);
    EXPECT_TRUE(asked({go_on_question()}));
    EXPECT_EQ(test_env::sql_value("SELECT CHAR_LENGTH(user_name) FROM userlist WHERE user_id = 7"), "255");

    const test_env::altered_column narrow("userlist", "user_name", "VARCHAR(20) NOT NULL DEFAULT ''");
    db::reset_shared_connection();  // as after the pause that reopens it
    click("按钮_新增会员");
    box->clear();
    type_keys(box, long_name.left(21));
    EXPECT_EQ(box->text().size(), 20);
    box->clear();
    box->paste();
    EXPECT_EQ(box->text().size(), 20);
}

}  // namespace
