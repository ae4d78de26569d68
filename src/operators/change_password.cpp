#include "operators/change_password.h"

#include <cstdint>
#include <string>

#include "db/settled_write.h"
#include "db/statement.h"
#include "operators/password_hash.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace operators {

namespace {

const char* const change_unknown_text =
    "修改密码结果未知：修改密码时与数据库的连接中断，无法确认新密码是否已经生效。\r\n\r\n"
    "新密码已清空。下次登录时新密码和原密码都可能有效，请先试新密码，不行再用原密码。"
    "要确定结果，请在网络恢复后再输入同一个新密码修改一次。";

// Once nothing of the update can land any more: the new password holds when
// every row of the login name takes it, and does not when none does.
db::write_outcome look_for_new_key(MYSQL* fresh, const std::string& tel, const std::string& password)
{
    auto keys = db::query(fresh, "SELECT `boss_key` FROM `nuanzutang`.`bosslist` WHERE BINARY `boss_tel` = ?", {tel});
    if (!keys) return db::write_outcome::unknown;
    std::uint64_t taken = 0;
    for (std::uint64_t row = 0; row < keys->row_count(); ++row) {
        keys->seek(row);
        if (password_matches(keys->text("boss_key"), password)) ++taken;
    }
    if (taken == 0) return db::write_outcome::not_written;
    // One update writes all rows or none: a part means someone else wrote too.
    return taken == keys->row_count() ? db::write_outcome::written : db::write_outcome::unknown;
}

// Writes the hash of password as the key of the logged-in login name. Written
// only when a row took it: with the operator's row removed meanwhile nothing
// changes, and reporting success would leave the old password valid.
db::write_outcome store_new_key(const std::string& password)
{
    const std::string key = hash_password(password);
    if (key.empty()) return db::write_outcome::not_written;
    // The login name byte for byte, as the login found it: the table's collation
    // would also hand "chief" or "Chief " the new password of "Chief".
    const std::string tel = ui::edit("编辑框_用户名").text();
    MYSQL* connection = db::shared_connection_for_write();
    bool settled = false;
    const db::write_outcome outcome =
        db::settled_write(connection, "UPDATE `nuanzutang`.`bosslist` SET `boss_key` = ? WHERE BINARY `boss_tel` = ?",
                          {key, tel}, [&](MYSQL* fresh) {
                              settled = true;
                              return look_for_new_key(fresh, tel, password);
                          });
    // Every fresh hash differs from the stored key, so each matching row
    // counts. A settled outcome was found by the new key itself.
    if (outcome == db::write_outcome::written && !settled && db::affected_rows(connection) == 0)
        return db::write_outcome::not_written;
    return outcome;
}

}  // namespace

void change_password()
{
    ui::control new_box = ui::edit("编辑框_输入新密码");
    ui::control confirmation_box = ui::edit("编辑框_新密码确认");
    const std::string password = new_box.text();
    const std::string confirmation = confirmation_box.text();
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

    const db::write_outcome outcome = store_new_key(password);
    if (outcome == db::write_outcome::not_written) {
        ui::message_box("修改失败，请联系管理员", "错误代码[0452155855]", ui::box_kind::ok_error);
        return;
    }
    if (outcome == db::write_outcome::unknown) {
        // The program goes on: its login stands whichever password now holds,
        // and a change to the same new password once the server answers makes
        // the outcome certain (a late landing of this one sets the same
        // password). Ending it would leave a login, perhaps impossible while
        // the server is away, as the only way to find out.
        new_box.set_text("");
        confirmation_box.set_text("");
        ui::message_box(change_unknown_text, "错误提示", ui::box_kind::ok_error);
        return;
    }
    ui::message_box("修改成功，需要重新登录", "温馨提示", ui::box_kind::ok);
    // The next login needs the new password. Leaving the event loop lets the
    // program end the ordinary way, identity freed on the way out.
    ui::end_program();
}

}  // namespace operators
