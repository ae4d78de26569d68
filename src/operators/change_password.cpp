#include "operators/change_password.h"

#include <string>

#include "db/shared_connection.h"
#include "db/statement.h"
#include "operators/password_hash.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace operators {

namespace {

// Writes the hash of password as the key of the logged-in login name. True
// only when a row took it: with the operator's row removed meanwhile nothing
// changes, and reporting success would leave the old password valid.
bool store_new_key(const std::string& password)
{
    const std::string key = hash_password(password);
    if (key.empty()) return false;
    MYSQL* connection = db::ensure_shared_connection();
    // The login name byte for byte, as the login found it: the table's collation
    // would also hand "chief" or "Chief " the new password of "Chief".
    if (!db::execute(connection, "UPDATE `nuanzutang`.`bosslist` SET `boss_key` = ? WHERE BINARY `boss_tel` = ?",
                     {key, ui::edit("编辑框_用户名").text()}))
        return false;
    // Every fresh hash differs from the stored key, so each matching row counts.
    return db::affected_rows(connection) > 0;
}

}  // namespace

void change_password()
{
    ui::control new_box = ui::edit("编辑框_输入新密码");
    const std::string password = new_box.text();
    const std::string confirmation = ui::edit("编辑框_新密码确认").text();
    if (password.empty() || confirmation.empty() || password != confirmation) {
        ui::message_box("两次输入密码不一样，请重试", "温馨提示", ui::box_kind::ok);
        new_box.focus();
        return;
    }
    if (password == ui::edit("编辑框_密码").text()) {
        ui::message_box("你输入的新密码和原密码一致，无需修改", "温馨提示", ui::box_kind::ok);
        new_box.focus();
        return;
    }

    if (!store_new_key(password)) {
        ui::message_box("修改失败，请联系管理员", "错误代码[0452155855]", ui::box_kind::ok_error);
        return;
    }
    ui::message_box("修改成功，需要重新登录", "温馨提示", ui::box_kind::ok);
    // The next login needs the new password. Leaving the event loop lets the
    // program end the ordinary way, identity freed on the way out.
    ui::end_program();
}

}  // namespace operators
