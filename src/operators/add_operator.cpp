#include "operators/add_operator.h"

#include <string>

#include "db/settled_insert.h"
#include "operators/password_hash.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace operators {

namespace {

const char* const add_failed_text = "新增管理员失败，请联系管理员，错误代码[0452155855]";
const char* const add_unknown_text =
    "新增管理员结果未知：新增这位管理员时与数据库的连接中断，无法确认是否已经新增。\r\n\r\n"
    "密码已清空。请在下次启动时查看登录用户名列表里有没有这个登录用户名，没有再重新新增。";

// Inserts the operator with the hash of password as key. The server refuses a
// login name that it already holds (the unique key on `boss_tel`). An open
// outcome is settled by the login name: a new row of that name that differs
// in name or key may be another station's, so it leaves the outcome unknown.
db::write_outcome insert_operator(const std::string& tel, const std::string& name, const std::string& password)
{
    const std::string key = hash_password(password);
    if (key.empty()) return db::write_outcome::not_written;
    return db::insert_settled(
        {"bosslist", "boss_id", {"boss_tel", "boss_name", "boss_key"}, {tel, name, key}, {"boss_tel"}});
}

}  // namespace

void add_operator()
{
    ui::control name_box = ui::edit("编辑框_新增管理员_姓名");
    ui::control tel_box = ui::edit("编辑框_新增管理员_手机号");
    ui::control password_box = ui::edit("编辑框_新增管理员_密码");
    ui::control confirmation_box = ui::edit("编辑框_新增管理员_密码确认");

    if (name_box.text().empty() || tel_box.text().empty() || password_box.text().empty()) {
        ui::show_tip_at_mouse("姓名、手机号、密码都不能为空，请重试");
        // The focus comes to rest on the last empty box of the three.
        for (ui::control box : {name_box, tel_box, password_box})
            if (box.text().empty()) box.focus();
        return;
    }
    if (password_box.text() != confirmation_box.text()) {
        ui::show_tip_at_mouse("两次输入密码不一样，请重试");
        confirmation_box.focus();
        return;
    }

    const db::write_outcome outcome = insert_operator(tel_box.text(), name_box.text(), password_box.text());
    if (outcome == db::write_outcome::not_written) {
        ui::show_tip_at_mouse(add_failed_text);
        return;
    }
    if (outcome == db::write_outcome::unknown) {
        // Maybe added: without a password a second press adds nobody unseen,
        // and the names stay to be looked for.
        password_box.set_text("");
        confirmation_box.set_text("");
        ui::message_box(add_unknown_text, "错误提示", ui::box_kind::ok_error);
        return;
    }
    ui::show_tip_at_mouse("操作成功，你可以使用新账户登录系统");
    for (ui::control box : {name_box, tel_box, password_box, confirmation_box}) box.set_text("");
}

}  // namespace operators
