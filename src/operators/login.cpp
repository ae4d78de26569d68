/*
 * Logs an operator in from page 3. login copies the combo box's name into the hidden name box and
 * refuses empty fields with a message box. check_operator_login then looks that name up on the
 * shared connection and checks the typed password against the row's stored key. On success the
 * name is remembered, the identity is marked logged in and the login controls are disabled. On
 * failure a balloon shows and the focus goes back to the password box.
 */
#include "operators/login.h"

#include <optional>
#include <string>

#include "db/shared_connection.h"
#include "db/statement.h"
#include "operators/operator_identity.h"
#include "operators/password_hash.h"
#include "settings/settings.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace operators {

namespace {

void show_login_balloon(const std::string& text)
{
    // Placed at a fixed offset from the window's top-left corner, so it follows the window
    // wherever it was moved.
    ui::show_balloon(text, ui::window_left() + 130, ui::window_top() + 470, 0, true);
}

}  // namespace

bool check_operator_login()
{
    MYSQL* connection = db::ensure_shared_connection();
    // Login names are equal byte for byte: the table's collation alone would let
    // "chief" or "Chief " stand for "Chief".
    std::optional<db::record_set> set =
        db::query(connection, "SELECT * FROM `nuanzutang`.`bosslist` WHERE BINARY `boss_tel` = ?",
                  {ui::edit("编辑框_用户名").text()});
    // A query that fails counts as a failed login and gets the same balloon as a wrong password.
    if (!set) return false;

    // With no matching row boss_key stays empty, and password_matches then accepts only an empty
    // typed password, which login has already refused.
    std::string boss_key;
    if (set->row_count() > 0) {
        operator_identity& identity = operator_identity_for_login();
        boss_key = set->text("boss_key");
        identity.op_boss_id = set->text("boss_id");
        identity.op_boss_name = set->text("boss_name");
        identity.op_boss_tel = set->text("boss_tel");
    }
    db::free_record_set(set);
    return password_matches(boss_key, ui::edit("编辑框_密码").text());
}

void login()
{
    ui::control name_box = ui::edit("编辑框_用户名");
    ui::control password_box = ui::edit("编辑框_密码");
    // The hidden name box takes the combo's text, chosen or typed, because check_operator_login
    // reads the login name from there.
    name_box.set_text(ui::combo("组合框_登录用户名").text());
    if (name_box.text().empty() || password_box.text().empty()) {
        ui::message_box("您输入的用户名或密码错误", "温馨提示", ui::box_kind::ok_error);
        return;
    }

    if (!check_operator_login()) {
        show_login_balloon("登录失败，请检查网络或用户名密码。错误代码[528456621]");
        password_box.focus();
        return;
    }

    // fill_login_names reads this same key and preselects the name the next time the window is
    // created.
    settings::write_value("配置", "最近登录的用户名", name_box.text());
    operator_identity_for_login().logged_in = true;
    name_box.set_enabled(false);
    // Disabled, the password box keeps its text, which ask_password_again later compares with the
    // re-entered password.
    password_box.set_enabled(false);
    ui::button("按钮_登录系统").set_enabled(false);
    ui::combo("组合框_登录用户名").set_enabled(false);
    ui::button("按钮_登录系统").set_text("登录成功");
    show_login_balloon("登录成功");
}

void bind_login_controls()
{
    ui::button("按钮_登录系统").on_clicked(login);
    ui::edit("编辑框_密码").on_key_pressed([](int key) {
        if (key == ui::key_enter) login();
    });
    ui::edit("编辑框_用户名").on_key_pressed([](int key) {
        if (key == ui::key_enter) ui::edit("编辑框_密码").focus();
    });
}

}  // namespace operators
