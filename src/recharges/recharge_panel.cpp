#include "recharges/recharge_panel.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "common/whole_value.h"
#include "db/connection.h"
#include "db/shared_connection.h"
#include "members/member_list.h"
#include "members/member_sums.h"
#include "members/new_member_panel.h"
#include "operators/operator_identity.h"
#include "settings/settings.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace recharges {

namespace {

const char* const amount_box = "编辑框_新增会员_充值金额";
const char* const gift_box = "编辑框_新增会员_充值赠送";
const char* const hint_label = "标签_充值信息提示";
const char* const method_box = "组合框_充值管理_充值方式";
const char* const recharge_failed_text = "充值错误\r\n\r\n请你检查网络或者数据库连接，如有疑问联系开发者";
const char* const amounts_beyond_text = "充值金额、赠送金额或两者之和超出系统可计算的范围，请重新输入";
const char* const recharge_unknown_text =
    "充值结果未知：记录这笔充值时与数据库的连接中断，无法确认是否已经记下。\r\n\r\n"
    "充值金额已清空。请先在充值记录中核对这位会员的记录，确认没有记下后再重新充值。";

std::string default_method() { return settings::read_value("充值", "默认充值方式"); }

void clear_amount_gift_and_hint()
{
    ui::edit(amount_box).set_text("");
    ui::edit(gift_box).set_text("");
    ui::label(hint_label).set_text("");
}

void tell_error(const std::string& text, const std::string& title)
{
    ui::message_box(text, title, ui::box_kind::ok_error);
}

// Amount, gift and total as exact whole numbers: a recharge beyond them is
// refused before anything is written, so no total is ever a capped figure.
bool recharge_amounts_fit()
{
    return pay_total_text(ui::edit(amount_box).text(), ui::edit(gift_box).text()).has_value();
}

}  // namespace

void open_recharge_panel()
{
    ui::panel("外形框_快速消费").set_visible(false);
    using column = members::member_list_row;
    ui::list_view list = members::member_list();
    const int row = list.current_row();
    if (row < 0) return;
    const std::string card = list.cell(row, column::card);
    if (card.empty()) return;

    members::fit_member_panel_boxes();
    ui::control opener = ui::button("按钮_充值");
    ui::control panel = ui::panel("外形框_新增会员");
    panel.move(opener.left(), opener.top() + opener.height() + 5);
    panel.set_visible(true);
    ui::edit(amount_box).set_text("");
    ui::edit(gift_box).set_text("");
    // Writing "" into a box that is empty already raises no change, yet the hint shows the sum 0.
    update_recharge_hint();
    ui::combo(method_box).set_text(default_method());
    ui::date("日期框_充值管理_自定义时间").set_value(common::now());
    ui::edit("编辑框_新增会员_卡号").set_text(card);
    ui::edit("编辑框_新增会员_姓名").set_text(list.cell(row, column::name));
    ui::edit("编辑框_新增会员_手机号").set_text(list.cell(row, column::tel));
    members::set_member_boxes_enabled(false);
    ui::edit(amount_box).focus();
}

void update_recharge_hint()
{
    const std::optional<std::string> sum = pay_total_text(ui::edit(amount_box).text(), ui::edit(gift_box).text());
    std::string hint = "充值后可用余额:";
    hint += sum ? *sum + "元" : std::string("超出范围");
    ui::label(hint_label).set_text(hint);
}

void remember_recharge_method() { settings::write_value("充值", "默认充值方式", ui::combo(method_box).text()); }

void confirm_new_member_panel()
{
    const bool new_member_mode = ui::edit("编辑框_新增会员_姓名").enabled();
    const bool with_amount = common::whole_value(ui::edit(amount_box).text()) != 0;
    if (new_member_mode && !with_amount)
        members::create_member();
    else if (new_member_mode)
        create_member_with_recharge();
    else if (with_amount)
        recharge_existing_member();
}

pay_record panel_pay_record()
{
    pay_record record;
    record.pay_time = pay_time_text(ui::date("日期框_充值管理_自定义时间").value());
    record.pay_money = ui::edit(amount_box).text();
    record.pay_give = ui::edit(gift_box).text();
    // Amounts beyond whole values were refused before (recharge_amounts_fit).
    record.pay_total = pay_total_text(record.pay_money, record.pay_give).value_or("");
    record.pay_method = ui::combo(method_box).text();
    record.user_id = ui::edit("编辑框_新增会员_卡号").text();
    record.user_name = ui::edit("编辑框_新增会员_姓名").text();
    record.boss_id = operators::op_boss_id();
    record.boss_name = operators::op_boss_name();
    return record;
}

void recharge_existing_member()
{
    if (!recharge_amounts_fit()) {
        ui::show_tip_at_mouse(amounts_beyond_text);
        ui::edit(amount_box).focus();
        return;
    }
    pay_record record = panel_pay_record();
    const db::write_outcome outcome = insert_pay_record(record);
    // Before anything else asks the server: a link that went down with the
    // write leaves no figures to read in this action.
    const bool out_of_reach = db::server_out_of_reach();
    if (outcome == db::write_outcome::not_written) {
        ui::show_tip_at_mouse(recharge_failed_text);
        ui::edit(amount_box).focus();
        return;
    }
    // Maybe recorded: the amount goes as after a success, so that no second
    // press can record the same recharge again unseen.
    if (outcome == db::write_outcome::unknown)
        tell_error(recharge_unknown_text, "错误提示");
    else
        ui::show_tip_at_mouse("充值成功");
    clear_amount_gift_and_hint();
    ui::panel("外形框_新增会员").set_visible(false);
    // Also when a search hides the member: its figures, and those the next
    // search shows, take the recharge all the same.
    if (out_of_reach)
        members::withdraw_member_figures(record.user_id);
    else
        members::refresh_member_after_write(record.user_id);
}

void create_member_with_recharge()
{
    if (!recharge_amounts_fit()) {
        tell_error(amounts_beyond_text, "温馨提示");
        ui::edit(amount_box).focus();
        return;
    }
    const members::user_record member = members::new_member_record();
    db::ensure_shared_connection();
    if (!members::check_new_member(member, tell_error)) return;
    const db::write_outcome member_outcome = members::insert_user_record(member);
    if (member_outcome == db::write_outcome::not_written) {
        tell_error(members::member_insert_failed_text, "错误提示");
        return;
    }
    // Also when maybe written: "关闭" then lists the member if it is there.
    ui::check("选择框_关闭时刷新用户列表").set_checked(true);
    if (member_outcome == db::write_outcome::unknown) {
        // No recharge of a member that may not exist, and nothing left that a
        // second press could write again unseen: neither the member (under
        // this card number or the next) nor the recharge.
        ui::edit("编辑框_新增会员_姓名").set_text("");
        ui::edit("编辑框_新增会员_手机号").set_text("");
        clear_amount_gift_and_hint();
        tell_error(members::member_unknown_text(member.user_id, true), "错误提示");
        return;
    }
    ui::show_tip_at_mouse("用户新建成功，开始直接收费...");

    pay_record record = panel_pay_record();
    if (const db::write_outcome outcome = insert_pay_record(record); outcome != db::write_outcome::written) {
        if (outcome == db::write_outcome::unknown) {
            // Maybe recorded: no second press may repeat it unseen.
            tell_error(recharge_unknown_text, "错误提示");
            clear_amount_gift_and_hint();
        } else {
            tell_error(recharge_failed_text, "错误提示");
        }
        // The member exists now: the panel becomes its recharge panel (after a
        // plain failure with amount and gift kept), so that "确定" tries the
        // recharge again instead of creating a second member under the next
        // card number.
        members::set_member_boxes_enabled(false);
        ui::edit(amount_box).focus();
        return;
    }
    // Holds the window thread without an event loop: a second press of "确定"
    // waits until this one has finished.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ui::show_tip_at_mouse("充值成功");
    clear_amount_gift_and_hint();

    if (ui::message_box("操作成功，是否继续新增会员", "温馨提示", ui::box_kind::ok_cancel)) {
        members::fill_next_card_number();
        ui::edit("编辑框_新增会员_姓名").focus();
        return;
    }
    ui::panel("外形框_新增会员").set_visible(false);
    ui::edit("编辑框_新增会员_姓名").set_text("");
    ui::edit("编辑框_新增会员_手机号").set_text("");
}

void bind_recharge_panel()
{
    ui::button("按钮_充值").on_clicked(open_recharge_panel);
    ui::edit(amount_box).on_text_changed(update_recharge_hint);
    ui::edit(gift_box).on_text_changed(update_recharge_hint);
    ui::combo(method_box).on_item_chosen(remember_recharge_method);
    ui::button("按钮_会员管理_新增会员_确定").on_left_button_down(confirm_new_member_panel);
}

}  // namespace recharges
