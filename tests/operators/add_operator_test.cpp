// Adding an operator on the real window: the refusals, the hashed row, names
// stored byte for byte, and a login name that exists already.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operators/settings_panel_fixture.h"

namespace {

using app_test::u8;
using operators_test::click;

// The object names of the panel's four edit boxes; type_entry, expect_entry and every focus check
// reach the boxes through these names.
const char* const name_box = "编辑框_新增管理员_姓名";
const char* const tel_box = "编辑框_新增管理员_手机号";
const char* const password_box = "编辑框_新增管理员_密码";
const char* const confirmation_box = "编辑框_新增管理员_密码确认";

// One filling of the four boxes; an entry built from {} holds four empty strings, which
// expect_entry uses to check that the boxes were cleared.
struct entry {
    std::string name, tel, password, confirmation;
};

// Sets each box's text directly, so no key handler of the boxes runs while it is filled.
void type_entry(const entry& e)
{
    ui::edit(name_box).set_text(e.name);
    ui::edit(tel_box).set_text(e.tel);
    ui::edit(password_box).set_text(e.password);
    ui::edit(confirmation_box).set_text(e.confirmation);
}

// Each box is checked on its own, so a failure names the box that differs; u8 makes both texts
// print readably.
void expect_entry(const entry& e)
{
    EXPECT_EQ(u8(ui::edit(name_box).text()), u8(e.name));
    EXPECT_EQ(u8(ui::edit(tel_box).text()), u8(e.tel));
    EXPECT_EQ(u8(ui::edit(password_box).text()), u8(e.password));
    EXPECT_EQ(u8(ui::edit(confirmation_box).text()), u8(e.confirmation));
}

// The balloon at the mouse with this text.
void expect_tip(const std::string& text)
{
    // The balloon's state is read once, so shown, text and position all come from the same moment.
    const app_test::balloon_state tip = app_test::balloon();
    EXPECT_TRUE(tip.shown);
    EXPECT_EQ(u8(tip.text), u8(text));
    // The balloon stands 10 pixels above the mouse pointer: a pointer at (400, 300) puts it at
    // (400, 290).
    EXPECT_EQ(tip.point, QPoint(ui::mouse_x(), ui::mouse_y() - 10));
}

// The count comes back as the server's text, so tests compare against strings such as "1"; the
// fixture starts with one operator, so "1" means nobody was added.
std::string operator_count() { return test_env::sql_value("SELECT COUNT(*) FROM `bosslist`"); }

// Each test starts logged in with the add-operator panel open; the assertion stops a test before
// its body when the panel did not appear.
class AddOperator : public operators_test::settings_panel_test {
protected:
    void SetUp() override
    {
        settings_panel_test::SetUp();
        log_in_to_settings();
        open_add_operator_panel();
        ASSERT_TRUE(ui::panel("外形框_系统设置_新增管理员").visible());
    }
};

TEST_F(AddOperator, AnEmptyNameLoginNameOrPasswordIsRefusedWithTheFocusOnTheLastEmptyOne)
{
    struct case_ {
        const char* what;
        entry typed;
        const char* focus;
    };
    // The focus goes to the last empty box in on-screen order: with name and password empty it
    // lands in the password box, and a filled confirmation does not change that.
    const case_ cases[] = {
        {"name empty", {"", "138", "pw", "pw"}, name_box},
        {"login name empty", {"甲", "", "pw", "pw"}, tel_box},
        {"password empty", {"甲", "138", "", ""}, password_box},
        {"name and password empty", {"", "138", "", ""}, password_box},
        {"name and login name empty", {"", "", "pw", "pw"}, tel_box},
        {"all three empty", {"", "", "", ""}, password_box},
        {"all three empty, the confirmation filled", {"", "", "", "pw"}, password_box},
    };
    // The boxes are not reset between cases; type_entry overwrites all four each time, so one
    // case's texts cannot leak into the next.
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        type_entry(c.typed);
        // The focus starts in the confirmation, so a focus found elsewhere afterwards can only
        // come from the refusal.
        ui::edit(confirmation_box).focus();
        click("按钮_系统设置_新增管理员_确认");
        expect_tip("姓名、手机号、密码都不能为空，请重试");
        EXPECT_TRUE(ui::edit(c.focus).has_focus());
        expect_entry(c.typed);
        EXPECT_EQ(operator_count(), "1");
    }
}

TEST_F(AddOperator, APasswordAndConfirmationThatDifferAreRefusedWithTheFocusInTheConfirmation)
{
    // All three confirmations differ from "pw" only by being empty, by letter case or by a
    // trailing blank, so the comparison must be exact.
    for (const entry& e :
         {entry{"甲", "138", "pw", ""}, entry{"甲", "138", "pw", "PW"}, entry{"甲", "138", "pw", "pw "}}) {
        SCOPED_TRACE(e.confirmation);
        type_entry(e);
        // The focus starts in the name box, so the focus found in the confirmation afterwards
        // comes from the refusal.
        ui::edit(name_box).focus();
        click("按钮_系统设置_新增管理员_确认");
        expect_tip("两次输入密码不一样，请重试");
        EXPECT_TRUE(ui::edit(confirmation_box).has_focus());
        expect_entry(e);
        EXPECT_EQ(operator_count(), "1");
    }
}

TEST_F(AddOperator, TheNewOperatorIsStoredWithAHashedPasswordAndLogsInAtTheNextStart)
{
    // The login name list must be filled before typing; after the restart at 134 the same wait
    // expects two names.
    ASSERT_TRUE(wait_for_login_names(1, 0));
    const entry e{"收银员", "13800000000", "新密码1", "新密码1"};
    type_entry(e);
    // Enter in the panel's boxes adds nobody.
    QTest::keyClick(ui::edit(confirmation_box).widget(), Qt::Key_Return);
    EXPECT_EQ(operator_count(), "1");

    click("按钮_系统设置_新增管理员_确认");
    expect_tip("操作成功，你可以使用新账户登录系统");
    // After success all four boxes are empty, which expect_entry({}) checks against four empty
    // strings.
    expect_entry({});
    EXPECT_TRUE(ui::panel("外形框_系统设置_新增管理员").visible());
    // The focus stays where the click put it.
    EXPECT_TRUE(ui::button("按钮_系统设置_新增管理员_确认").has_focus());
    // The list fills again only at the next start.
    EXPECT_EQ(ui::combo("组合框_登录用户名").count(), 1);

    // The fixture's operator is the only row before this one, so the new row is looked up as
    // boss_id 2.
    const auto rows =
        test_env::sql_rows("SELECT `boss_tel`, `boss_name`, `boss_key` FROM `bosslist` WHERE `boss_id` = 2");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], e.tel);
    EXPECT_EQ(u8(rows[0][1]), u8(e.name));
    // The key is stored as an Argon2id encoded hash and not as the typed text; password_matches
    // verifies the typed password against it.
    EXPECT_TRUE(rows[0][2].starts_with("$argon2id$")) << rows[0][2];
    EXPECT_TRUE(operators::password_matches(rows[0][2], e.password));

    close_window();
    open_window();
    ASSERT_TRUE(wait_for_login_names(2, 0));
    log_in(e.tel, e.password);
    EXPECT_TRUE(operators::logged_in());
    EXPECT_EQ(operators::op_boss_id(), "2");
}

// Each row is read back by a bound parameter, so the lookup never quotes the text; four successes
// on top of the fixture's operator give the count of 5.
TEST_F(AddOperator, NamesWithQuotesBackslashesAndGbkTrailBackslashesAreStoredByteForByte)
{
    // "乗" and "圽" end in the byte 0x5C in GBK.
    const entry entries[] = {
        {"O'Brien", "o'b", "p'w", "p'w"},
        {"a\\'b\\", "tel\\", "pw\\", "pw\\"},
        {"乗圽", "乗圽'--", "乗圽", "乗圽"},
        {"x', 'y', 'z') -- ", "x' OR '1'='1", "\"", "\""},
    };
    for (const entry& e : entries) {
        SCOPED_TRACE(u8(e.tel));
        type_entry(e);
        click("按钮_系统设置_新增管理员_确认");
        expect_tip("操作成功，你可以使用新账户登录系统");
        const auto rows =
            test_env::sql_rows("SELECT `boss_name`, `boss_key` FROM `bosslist` WHERE `boss_tel` = ?", {e.tel});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(u8(rows[0][0]), u8(e.name));
        EXPECT_TRUE(operators::password_matches(rows[0][1], e.password));
    }
    EXPECT_EQ(operator_count(), "5");
}

TEST_F(AddOperator, ALoginNameThatExistsAsTheServerComparesNamesIsRefusedAndNoSecondRowAppears)
{
    // As the server compares names, letter case and trailing blanks aside. A
    // second "Chief" would hold the deletion right with a password of its own.
    for (const std::string tel : {"Chief", "chief", "CHIEF", "Chief "}) {
        SCOPED_TRACE("\"" + tel + "\"");
        const entry e{"冒名", tel, "mine", "mine"};
        type_entry(e);
        click("按钮_系统设置_新增管理员_确认");
        // The refusal leaves the entry and the panel as typed, and the existing row still verifies
        // the fixture's login password, so it was not overwritten.
        expect_tip("新增管理员失败，请联系管理员，错误代码[0452155855]");
        expect_entry(e);
        EXPECT_TRUE(ui::panel("外形框_系统设置_新增管理员").visible());
        EXPECT_EQ(operator_count(), "1");
        EXPECT_TRUE(operators::password_matches(test_env::sql_value("SELECT `boss_key` FROM `bosslist`"),
                                                operators_test::login_password));
    }
}

// The name and the login name take no more than their columns hold; the
// passwords are stored as hashes, whatever their length.
TEST_F(AddOperator, TheNameBoxesTakeAtMostTheirColumnsWidths)
{
    // 255 matches the width of the name and login name columns; the password box allows 32767
    // characters, since only the hash is stored.
    EXPECT_EQ(ui::edit(name_box).max_length(), 255);
    EXPECT_EQ(ui::edit(tel_box).max_length(), 255);
    EXPECT_EQ(ui::edit(password_box).max_length(), 32767);
}

}  // namespace
