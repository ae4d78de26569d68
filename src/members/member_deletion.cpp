#include "members/member_deletion.h"

#include <utility>

#include "db/statement.h"
#include "members/member_list.h"
#include "operators/deletion_steps.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace members {

namespace {

using row = member_list_row;

std::function<void(const std::string&)>& member_deleted_hook()
{
    static std::function<void(const std::string&)> hook;
    return hook;
}

// An open recharge panel of the deleted member would record onto a card that
// no longer has a member. (In new-member mode the name box is enabled and the
// panel shows no member.)
void hide_recharge_panel_of(const std::string& card)
{
    ui::control panel = ui::panel("外形框_新增会员");
    if (panel.visible() && !ui::edit("编辑框_新增会员_姓名").enabled() &&
        ui::edit("编辑框_新增会员_卡号").text() == card)
        panel.set_visible(false);
}

}  // namespace

void delete_current_member()
{
    operators::delete_current_row({
        .list = "超级列表框_会员管理_会员列表",
        .statement =
            [](MYSQL* connection, const operators::deleted_row& r) {
                return db::execute(connection, "DELETE FROM `nuanzutang`.`userlist` WHERE `user_id` = ?",
                                   {r[row::card]});
            },
        .succeeded =
            [](const operators::deleted_row& r) {
                ui::show_tip_at_mouse("删除用户成功，用户ID为：" + r[row::card] + "、用户姓名为：" + r[row::name]);
                hide_recharge_panel_of(r[row::card]);
                if (member_deleted_hook()) member_deleted_hook()(r[row::card]);
                reload_member_list();
            },
    });
}

void set_member_deleted_hook(std::function<void(const std::string& card)> hook)
{
    member_deleted_hook() = std::move(hook);
}

void bind_member_deletion()
{
    operators::bind_deletion("超级列表框_会员管理_会员列表", "会员操作", "删除会员", delete_current_member);
}

}  // namespace members
