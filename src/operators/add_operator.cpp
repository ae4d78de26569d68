#include "operators/add_operator.h"

#include <string>

#include "db/shared_connection.h"
#include "db/statement.h"
#include "operators/password_hash.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace operators {

namespace {

// Inserts the operator with the hash of password as key. The server refuses a
// login name that it already holds (the unique key on `boss_tel`).
bool insert_operator(const std::string& tel, const std::string& name, const std::string& password)
{
    const std::string key = hash_password(password);
    if (key.empty()) return false;
    return db::execute(db::ensure_shared_connection(),
                       "INSERT INTO `nuanzutang`.`bosslist` (`boss_tel`, `boss_name`, `boss_key`) VALUES (?, ?, ?)",
                       {tel, name, key});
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

    if (!insert_operator(tel_box.text(), name_box.text(), password_box.text())) {
        ui::show_tip_at_mouse("新增管理员失败，请联系管理员，错误代码[0452155855]");
        return;
    }
    ui::show_tip_at_mouse("操作成功，你可以使用新账户登录系统");
    for (ui::control box : {name_box, tel_box, password_box, confirmation_box}) box.set_text("");
}

}  // namespace operators
