// The login on the real window against the test database.
#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "app/main_window_fixture.h"
#include "operators/operator_identity.h"
#include "operators/password_hash.h"
#include "settings/settings.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace {

using app_test::main_window_test;
using app_test::u8;

// The balloon text every refused login must show, whether the password is wrong, the name unknown
// or the server out of reach.
const char* const failure_text = "登录失败，请检查网络或用户名密码。错误代码[528456621]";

class Login : public main_window_test {
protected:
    // The balloon's expected point is an offset from the window's top-left corner, so the check
    // holds wherever the window is placed.
    QPoint balloon_point() const { return {ui::window_left() + 130, ui::window_top() + 470}; }

    // Checks the state after a successful login: logged in, all four login controls disabled, the
    // button's caption changed, the hidden name box and the remembered setting holding `tel`, and
    // the success balloon at its point.
    void expect_locked_in(const std::string& tel)
    {
        EXPECT_TRUE(operators::logged_in());
        for (const char* name : {"编辑框_用户名", "编辑框_密码", "按钮_登录系统", "组合框_登录用户名"})
            EXPECT_FALSE(ui::any(name).enabled()) << u8(name);
        EXPECT_EQ(ui::button("按钮_登录系统").text(), "登录成功");
        EXPECT_EQ(ui::edit("编辑框_用户名").text(), tel);
        EXPECT_EQ(settings::read_value("配置", "最近登录的用户名"), tel);
        const app_test::balloon_state tip = app_test::balloon();
        EXPECT_TRUE(tip.shown);
        EXPECT_EQ(u8(tip.text), u8("登录成功"));
        EXPECT_EQ(tip.point, balloon_point());
    }

    // Checks a refused login: still logged out, the failure balloon, focus back in the password
    // box with the typed text kept, the button enabled with its first caption again, the tabs held
    // on index 3, and no name remembered.
    void expect_refused(const std::string& typed_password)
    {
        EXPECT_FALSE(operators::logged_in());
        const app_test::balloon_state tip = app_test::balloon();
        EXPECT_TRUE(tip.shown);
        EXPECT_EQ(u8(tip.text), u8(failure_text));
        EXPECT_EQ(tip.point, balloon_point());
        EXPECT_TRUE(ui::edit("编辑框_密码").has_focus());
        EXPECT_EQ(ui::edit("编辑框_密码").text(), typed_password);
        EXPECT_TRUE(ui::button("按钮_登录系统").enabled());
        EXPECT_EQ(ui::button("按钮_登录系统").text(), "登录系统");
        EXPECT_EQ(ui::tabs("选择夹1").current(), 3);
        EXPECT_EQ(settings::read_value("配置", "最近登录的用户名"), "");
    }
};

TEST_F(Login, SuccessLocksTheLoginControlsAndRemembersTheName)
{
    // add_operator returns the new row's id, which the login must take as the operator's identity.
    const std::string id = add_operator("Chief", "老板", operators::hash_password("Secret1"));
    open_window();
    log_in("Chief", "Secret1");
    expect_locked_in("Chief");
    EXPECT_EQ(operators::op_boss_id(), id);
    EXPECT_EQ(u8(operators::op_boss_name()), u8("老板"));
    EXPECT_EQ(operators::op_boss_tel(), "Chief");
    // The typed password stays in the disabled box, the reference for re-entry prompts.
    EXPECT_EQ(ui::edit("编辑框_密码").text(), "Secret1");
    EXPECT_TRUE(ui::testing::asked_dialogs().empty());
}

// The stored key may be a hash made by hash_password or the password itself in clear text; both
// must accept the same typed password, including Chinese text with a backslash and a quote.
TEST_F(Login, HashedAndClearStoredPasswordsBothLogIn)
{
    struct case_ {
        const char* what;
        std::string stored;
        std::string typed;
    };
    const case_ cases[] = {
        {"hash", operators::hash_password("Secret1"), "Secret1"},
        {"clear text written outside the program", "Secret1", "Secret1"},
        {"hash of a Chinese password", operators::hash_password("密码\\'1"), "密码\\'1"},
        {"clear Chinese text", "密码\\'1", "密码\\'1"},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_env::empty_tables());
        add_operator("Chief", "老板", c.stored);
        open_window();
        log_in("Chief", c.typed);
        expect_locked_in("Chief");
        close_window();
        // Resets the remembered name, so each case starts the way the first one did.
        settings::write_value("配置", "最近登录的用户名", "");
    }
}

// Each name carries quotes, backslashes or SQL text; the login must find the row holding exactly
// that name and never the unrelated row added before it.
TEST_F(Login, NamesWithQuotesBackslashesAndGbkTrailBackslashesAreLookedUpAsTheyAre)
{
    // "乗" and "圽" end in the byte 0x5C in GBK.
    for (const std::string tel : {"O'Brien", "a\\'b", "乗圽'--", "x' OR '1'='1"}) {
        SCOPED_TRACE(u8(tel));
        ASSERT_TRUE(test_env::empty_tables());
        // Were the name part of the statement, this first row would answer.
        add_operator("someone", "n", "other");
        add_operator(tel, "n", "pw");
        open_window();
        log_in(tel, "pw");
        expect_locked_in(tel);
        EXPECT_EQ(operators::op_boss_tel(), tel);
        close_window();
        settings::write_value("配置", "最近登录的用户名", "");
    }
}

// An empty name or password must end in a single error box without an input field, with no login,
// no lookup and no balloon.
TEST_F(Login, EmptyNameOrPasswordAsksNothingOfTheDatabase)
{
    struct case_ {
        const char* what;
        std::string name, password;
    };
    const case_ cases[] = {
        {"empty name", "", "pw"},
        {"empty password", "Chief", ""},
        {"both empty", "", ""},
    };
    // One window serves all three cases; clear drops the dialogs recorded so far, and push_answer
    // queues the answer for the next box.
    add_operator("Chief", "老板", "pw");
    open_window();
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        ui::testing::clear();
        ui::testing::push_answer(true);
        log_in(c.name, c.password);
        ASSERT_EQ(ui::testing::asked_dialogs().size(), 1u);
        const ui::testing::asked& box = ui::testing::asked_dialogs()[0];
        EXPECT_EQ(u8(box.text), u8("您输入的用户名或密码错误"));
        EXPECT_EQ(u8(box.title), u8("温馨提示"));
        EXPECT_EQ(box.kind, ui::box_kind::ok_error);
        EXPECT_FALSE(box.input);
        EXPECT_FALSE(operators::logged_in());
        // Nothing was looked up.
        EXPECT_EQ(operators::op_boss_tel(), "");
        EXPECT_FALSE(app_test::balloon().shown);
        // The name tried is kept in the hidden box.
        EXPECT_EQ(ui::edit("编辑框_用户名").text(), c.name);
    }
}

// Every near miss must be refused, whether letter case, a blank, a prefix or a differing login
// name; typing the stored hash itself fails as well, so a hashed key is not also compared as clear
// text.
TEST_F(Login, AWrongPasswordFailsWithTheBalloonAndTheFocusInThePasswordBox)
{
    struct case_ {
        const char* what;
        std::string stored, tel, typed;
    };
    const std::string hash = operators::hash_password("Secret1");
    const case_ cases[] = {
        {"other letter case, clear", "Secret1", "Chief", "secret1"},
        {"trailing blank, clear", "Secret1", "Chief", "Secret1 "},
        {"leading blank, clear", "Secret1", "Chief", " Secret1"},
        {"prefix, clear", "Secret1", "Chief", "Secret"},
        {"other letter case, hash", hash, "Chief", "SECRET1"},
        {"trailing blank, hash", hash, "Chief", "Secret1 "},
        {"unknown login name", "Secret1", "Nobody", "Secret1"},
        {"login name in another letter case", "Secret1", "chief", "Secret1"},
        {"login name with a trailing blank", "Secret1", "Chief ", "Secret1"},
        {"empty stored key", "", "Chief", "x"},
        {"the hash itself typed", hash, "Chief", hash},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_env::empty_tables());
        add_operator("Chief", "老板", c.stored);
        open_window();
        log_in(c.tel, c.typed);
        expect_refused(c.typed);
        close_window();
    }
}

// A refused password still leaves the found row's id and login name in place; the tabs stay
// locked, and a second try on the same window succeeds.
TEST_F(Login, AWrongPasswordStillTakesTheRowsIdentityAndTheOperatorCanTryAgain)
{
    const std::string id = add_operator("Chief", "老板", "Secret1");
    open_window();
    log_in("Chief", "wrong");
    expect_refused("wrong");
    EXPECT_EQ(operators::op_boss_id(), id);
    EXPECT_EQ(operators::op_boss_tel(), "Chief");

    // The tabs stay locked.
    ui::tabs("选择夹1").set_current(0);
    EXPECT_EQ(ui::tabs("选择夹1").current(), 3);

    log_in("Chief", "Secret1");
    expect_locked_in("Chief");
}

// The hidden name box holds the focus on opening, so Enter on the window moves focus to the
// password box, as Enter in the name box does; Enter in the password box logs in with the name
// taken from the list's text.
TEST_F(Login, EnterInThePasswordBoxLogsInAndEnterInTheNameBoxMovesOn)
{
    add_operator("Chief", "老板", "Secret1");
    open_window();
    // Enter from the keyboard reaches the hidden box that holds the focus.
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(ui::edit("编辑框_密码").has_focus());
    ui::edit("编辑框_用户名").focus();
    QTest::keyClick(ui::edit("编辑框_用户名").widget(), Qt::Key_Return);
    EXPECT_TRUE(ui::edit("编辑框_密码").has_focus());
    ui::combo("组合框_登录用户名").set_text("Chief");
    QTest::keyClicks(ui::edit("编辑框_密码").widget(), QStringLiteral("Secret1"));
    QTest::keyClick(ui::edit("编辑框_密码").widget(), Qt::Key_Return);
    expect_locked_in("Chief");
}

// Keys other than Enter neither move the focus on from the name box nor log in from the password
// box.
TEST_F(Login, OtherKeysInTheLoginBoxesDoNothingMore)
{
    add_operator("Chief", "老板", "Secret1");
    open_window();
    QTest::keyClick(ui::edit("编辑框_用户名").widget(), Qt::Key_A);
    QTest::keyClick(ui::edit("编辑框_用户名").widget(), Qt::Key_Delete);
    EXPECT_FALSE(ui::edit("编辑框_密码").has_focus());
    ui::combo("组合框_登录用户名").set_text("Chief");
    ui::edit("编辑框_密码").set_text("Secret1");
    QTest::keyClick(ui::edit("编辑框_密码").widget(), Qt::Key_Space);
    EXPECT_FALSE(operators::logged_in());
}

// After login, the marker written to the setting shows whether anything ran the login again: Enter
// and clicks must leave it, the dialogs, the focus and the identity untouched.
TEST_F(Login, AfterLoginTheDisabledControlsIgnoreEnterAndClicks)
{
    add_operator("Chief", "老板", "Secret1");
    add_operator("Other", "别人", "pw2");
    open_window();
    log_in("Chief", "Secret1");
    ASSERT_TRUE(operators::logged_in());
    // Anything that still ran the login would write the name again.
    settings::write_value("配置", "最近登录的用户名", "marker");
    ui::testing::clear();
    // Enter from the keyboard and a click on the button, as the operator would.
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    QTest::mouseClick(ui::button("按钮_登录系统").widget(), Qt::LeftButton);
    EXPECT_FALSE(ui::edit("编辑框_密码").has_focus());
    // And straight at the disabled boxes.
    QTest::keyClick(ui::edit("编辑框_密码").widget(), Qt::Key_Return);
    QTest::keyClick(ui::edit("编辑框_用户名").widget(), Qt::Key_Return);
    EXPECT_FALSE(ui::edit("编辑框_密码").has_focus());
    EXPECT_EQ(settings::read_value("配置", "最近登录的用户名"), "marker");
    EXPECT_TRUE(ui::testing::asked_dialogs().empty());
    EXPECT_EQ(operators::op_boss_tel(), "Chief");
}

// Three names with index 1 current, selected from the remembered name; the click logs in with the
// list's selection and no name typed.
TEST_F(Login, ANamePickedFromTheListLogsIn)
{
    add_operator("a1", "甲", "k1");
    add_operator("Chief", "老板", "Secret1");
    add_operator("a3", "丙", "k3");
    settings::write_value("配置", "最近登录的用户名", "Chief");
    open_window();
    ASSERT_TRUE(wait_for_login_names(3, 1));
    ui::edit("编辑框_密码").set_text("Secret1");
    QTest::mouseClick(ui::button("按钮_登录系统").widget(), Qt::LeftButton);
    expect_locked_in("Chief");
}

// An unreachable server must end the same way as a wrong password, with the typed password kept.
TEST_F(Login, AnUnreachableServerEndsInTheFailureBalloon)
{
    add_operator("Chief", "老板", "Secret1");
    test_env::point_db_at_nothing();
    open_window();
    log_in("Chief", "Secret1");
    expect_refused("Secret1");
}

}  // namespace
