#include "members/member_deletion.h"

#include <utility>

#include "db/settled_write.h"
#include "db/statement.h"
#include "members/member_list.h"
#include "members/member_sums.h"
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

// The member's open panels go, so none records onto a card without a member.
void hide_panels_of(const std::string& card)
{
    hide_recharge_panel_of(card);
    if (member_deleted_hook()) member_deleted_hook()(card);
}

// The member's open panels go and the whole list is loaded afresh, its sums task started.
void forget_deleted_member(const std::string& card)
{
    hide_panels_of(card);
    reload_member_list();
}

}  // namespace

void delete_current_member()
{
    operators::delete_current_row({
        .list = "超级列表框_会员管理_会员列表",
        .statement =
            [](MYSQL* connection, const operators::deleted_row& r) {
                // Once nothing of the statement can land any more, a member no longer there is deleted.
                const auto look = [&r](MYSQL* fresh) {
                    const auto left =
                        db::query(fresh, "SELECT COUNT(*) AS `left` FROM `nuanzutang`.`userlist` WHERE `user_id` = ?",
                                  {r[row::card]});
                    if (!left) return db::write_outcome::unknown;
                    return left->number("left") == 0 ? db::write_outcome::written : db::write_outcome::not_written;
                };
                return db::settled_write(connection, "DELETE FROM `nuanzutang`.`userlist` WHERE `user_id` = ?",
                                         {r[row::card]}, look);
            },
        .succeeded =
            [](const operators::deleted_row& r) {
                ui::show_tip_at_mouse("删除用户成功，用户ID为：" + r[row::card] + "、用户姓名为：" + r[row::name]);
                forget_deleted_member(r[row::card]);
            },
        .read_again =
            [](const operators::deleted_row& r, db::write_outcome outcome) {
                // Maybe gone: no open panel may go on recording onto the card.
                if (outcome == db::write_outcome::unknown) {
                    forget_deleted_member(r[row::card]);
                    return;
                }
                // Not deleted: the list and the member's figures as the table
                // has them, an open panel of the member taking the balance.
                reload_member_list();
                refresh_member_sums_of(r[row::card]);
            },
        .withdraw =
            [](const operators::deleted_row& r, db::write_outcome outcome) {
                // The list stays as it is, the member in it with no figures.
                if (outcome == db::write_outcome::unknown) hide_panels_of(r[row::card]);
                withdraw_member_figures(r[row::card]);
            },
        .unknown_text = "删除结果未知：删除这位会员时与数据库的连接中断，无法确认是否已经删除。\r\n\r\n"
                        "请稍后在会员列表中核对这位会员，如果仍在列表中，再重新删除。",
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
