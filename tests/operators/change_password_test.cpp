// Changing the own password on the real window: the refusals, the hash that is
// written, the end of the program and the next login.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <string>

#include "db/shared_connection.h"
#include "operators/settings_panel_fixture.h"

namespace {

using app_test::u8;
using operators_test::click;
using operators_test::login_password;

// The exit code of the event loop when an action did not end the program.
constexpr int went_on = 77;

// Runs act inside the application's event loop, as the program runs its
// handlers: 0 when act ended the program, went_on when it did not.
int exit_code_of(const std::function<void()>& act)
{
    QTimer::singleShot(0, qApp, [&] {
        // An exit that act asks for comes later and wins.
        QCoreApplication::exit(went_on);
        act();
    });
    return QCoreApplication::exec();
}

std::string stored_key(const std::string& tel = "Chief")
{
    return test_env::sql_value("SELECT `boss_key` FROM `bosslist` WHERE `boss_tel` = ?", {tel});
}

class ChangePassword : public operators_test::settings_panel_test {
protected:
    void type_new_password(const std::string& password, const std::string& confirmation)
    {
        ui::edit("编辑框_输入新密码").set_text(password);
        ui::edit("编辑框_新密码确认").set_text(confirmation);
    }

    // One message box asked, with these texts and kind.
    static void expect_box(const std::string& text, const std::string& title, ui::box_kind kind)
    {
        const auto& asked = ui::testing::asked_dialogs();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_FALSE(asked[0].input);
        EXPECT_EQ(u8(asked[0].text), u8(text));
        EXPECT_EQ(u8(asked[0].title), u8(title));
        EXPECT_EQ(asked[0].kind, kind);
    }

    // The change went nowhere: panel and texts as they were, the key unchanged.
    void expect_kept(const std::string& key_before, const std::string& password, const std::string& confirmation)
    {
        EXPECT_TRUE(ui::panel("外形框_修改密码").visible());
        EXPECT_EQ(ui::edit("编辑框_输入新密码").text(), password);
        EXPECT_EQ(ui::edit("编辑框_新密码确认").text(), confirmation);
        EXPECT_EQ(stored_key(), key_before);
    }

    // At a fresh start the old password is refused and the new one accepted.
    void expect_next_login_needs(const std::string& new_password)
    {
        close_window();
        open_window();
        log_in("Chief", login_password);
        EXPECT_FALSE(operators::logged_in()) << "the old password still logs in";
        log_in("Chief", new_password);
        EXPECT_TRUE(operators::logged_in()) << "the new password does not log in";
    }
};

TEST_F(ChangePassword, BoxesEmptyDifferentOrEqualToTheLoginPasswordAreRefusedWithTheFocusInTheFirstBox)
{
    const char* const differ = "两次输入密码不一样，请重试";
    struct case_ {
        const char* what;
        std::string password, confirmation;
        const char* message;
    };
    const case_ cases[] = {
        {"both empty", "", "", differ},
        {"confirmation empty", "New1", "", differ},
        {"new password empty", "", "New1", differ},
        {"different", "New1", "New2", differ},
        {"letter case differs", "New1", "new1", differ},
        {"trailing blank", "New1", "New1 ", differ},
        {"equal to the login password", login_password, login_password, "你输入的新密码和原密码一致，无需修改"},
    };
    log_in_to_settings();
    const std::string key_before = stored_key();
    open_password_panel();
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        type_new_password(c.password, c.confirmation);
        ui::edit("编辑框_新密码确认").focus();
        ui::testing::clear();
        ui::testing::push_answer(true);
        EXPECT_EQ(exit_code_of([] { click("按钮_修改密码确认"); }), went_on);
        expect_box(c.message, "温馨提示", ui::box_kind::ok);
        EXPECT_TRUE(ui::edit("编辑框_输入新密码").has_focus());
        expect_kept(key_before, c.password, c.confirmation);
    }
}

TEST_F(ChangePassword, EnterMovesToTheConfirmationThenChangesStoresAHashAndEndsTheProgramWithCodeZero)
{
    const std::string new_password = "新密码\\'1";
    log_in_to_settings();
    open_password_panel();
    ASSERT_TRUE(ui::edit("编辑框_输入新密码").has_focus());
    ui::testing::clear();
    ui::edit("编辑框_输入新密码").set_text(new_password);
    QTest::keyClick(ui::edit("编辑框_输入新密码").widget(), Qt::Key_Return);
    ASSERT_TRUE(ui::edit("编辑框_新密码确认").has_focus());
    EXPECT_TRUE(ui::testing::asked_dialogs().empty());
    ui::edit("编辑框_新密码确认").set_text(new_password);

    ui::testing::clear();
    ui::testing::push_answer(true);
    const int code = exit_code_of([] { QTest::keyClick(ui::edit("编辑框_新密码确认").widget(), Qt::Key_Return); });
    EXPECT_EQ(code, 0);
    expect_box("修改成功，需要重新登录", "温馨提示", ui::box_kind::ok);

    const std::string key = stored_key();
    EXPECT_TRUE(key.starts_with("$argon2id$")) << key;
    EXPECT_TRUE(operators::password_matches(key, new_password));
    EXPECT_FALSE(operators::password_matches(key, login_password));
    expect_next_login_needs(new_password);
}

TEST_F(ChangePassword, TheButtonChangesEveryRowOfTheLoginNameAndNoOther)
{
    // A database made without the unique key may hold the name twice.
    test_env::without_login_name_key duplicates_allowed;
    log_in_to_settings();
    add_operator("Chief", "二号", "clear");
    add_operator("Other", "别人", "other");
    // Names equal to it only by the table's collation are other operators.
    add_operator("chief", "小写", "lower");
    add_operator("Chief ", "带空格", "blank");
    open_password_panel();
    type_new_password("New1", "New1");
    ui::testing::push_answer(true);
    EXPECT_EQ(exit_code_of([] { click("按钮_修改密码确认"); }), 0);

    const auto rows = test_env::sql_rows("SELECT `boss_tel`, `boss_key` FROM `bosslist` ORDER BY `boss_id`");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(operators::password_matches(rows[0][1], "New1"));
    EXPECT_TRUE(operators::password_matches(rows[1][1], "New1"));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Other", "other"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"chief", "lower"}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"Chief ", "blank"}));
}

TEST_F(ChangePassword, AFailedOrEmptyUpdateShowsTheErrorBoxAndTheProgramGoesOn)
{
    struct case_ {
        const char* what;
        std::function<void()> arrange;
    };
    const case_ cases[] = {
        // As things stood, "修改成功" followed and the old password stayed valid.
        {"the operator's row removed meanwhile",
         [] { test_env::sql("DELETE FROM `bosslist` WHERE `boss_tel` = 'Chief'"); }},
        {"the server unreachable",
         [] {
             test_env::point_db_at_nothing();
             // The next use connects afresh, to where nothing answers.
             db::reset_shared_connection();
         }},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_env::empty_tables());
        log_in_to_settings();
        open_password_panel();
        type_new_password("New1", "New1");
        c.arrange();
        const std::string key_before = stored_key();
        ui::testing::clear();
        ui::testing::push_answer(true);
        EXPECT_EQ(exit_code_of([] { click("按钮_修改密码确认"); }), went_on);
        expect_box("修改失败，请联系管理员", "错误代码[0452155855]", ui::box_kind::ok_error);
        expect_kept(key_before, "New1", "New1");
        close_window();
        test_env::point_db_at_test_db();
        db::reset_shared_connection();
    }
}

}  // namespace
