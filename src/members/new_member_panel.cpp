#include "members/new_member_panel.h"

#include "common/date_time.h"
#include "db/column_widths.h"
#include "db/settled_insert.h"
#include "db/shared_connection.h"
#include "members/card_numbers.h"
#include "members/member_sums.h"
#include "settings/settings.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace members {

namespace {

const char* const card_box = "编辑框_新增会员_卡号";
const char* const name_box = "编辑框_新增会员_姓名";
const char* const phone_box = "编辑框_新增会员_手机号";

// Set by every member created since the panel was opened with "按钮_新增会员".
ui::check_box reload_flag() { return ui::check("选择框_关闭时刷新用户列表"); }

void reload_members()
{
    load_member_list();
    start_member_sums_task();
}

// The proposal into the card box; when every card number is taken the box
// stays empty and a balloon says why.
void propose_card_number()
{
    const card_proposal proposal = next_card_number();
    ui::edit(card_box).set_text(proposal.card);
    if (proposal.none_free) ui::show_tip_at_mouse("会员卡号已全部用完，没有空闲的卡号可以提供");
}

}  // namespace

const char* const member_insert_failed_text = "会员新建错误\r\n\r\n请你检查网络或者数据库连接，如有疑问联系开发者";

void set_member_boxes_enabled(bool on)
{
    for (const char* name : {card_box, name_box, phone_box, "按钮_会员管理_新增会员_获取卡号"})
        ui::any(name).set_enabled(on);
}

void fit_member_panel_boxes()
{
    // The name goes with the member into every record written for them.
    MYSQL* connection = db::ensure_shared_connection();
    ui::set_max_lengths({
        {name_box, db::narrowest_width(
                       connection, {{"userlist", "user_name"}, {"paylist", "user_name"}, {"costlist", "user_name"}})},
        {phone_box, db::column_width(connection, {"userlist", "user_tel"})},
        {"编辑框_新增会员_充值金额", db::column_width(connection, {"paylist", "pay_money"})},
        {"编辑框_新增会员_充值赠送", db::column_width(connection, {"paylist", "pay_give"})},
    });
}

void open_new_member_panel()
{
    fit_member_panel_boxes();
    reload_flag().set_checked(false);
    ui::panel("外形框_快速消费").set_visible(false);
    set_member_boxes_enabled(true);
    // Amount and gift keep what they hold; the hint stays empty until either is edited.
    ui::label("标签_充值信息提示").set_text("");
    ui::edit(name_box).set_text("");
    ui::edit(phone_box).set_text("");
    ui::date("日期框_充值管理_自定义时间").set_value(common::now());
    ui::combo("组合框_充值管理_充值方式").set_text(settings::read_value("充值", "默认充值方式"));
    ui::control opener = ui::button("按钮_新增会员");
    ui::control panel = ui::panel("外形框_新增会员");
    panel.move(opener.left(), opener.top() + opener.height() + 5);
    panel.set_visible(true);
    ui::edit(name_box).focus();
    propose_card_number();
}

void fill_next_card_number()
{
    propose_card_number();
    ui::edit(card_box).focus();
}

user_record new_member_record()
{
    return {.user_id = ui::edit(card_box).text(),
            .user_del = "0",
            .user_name = ui::edit(name_box).text(),
            .user_tel = ui::edit(phone_box).text()};
}

bool check_new_member(const user_record& record, const refusal& refuse)
{
    if (record.user_id.empty()) {
        refuse("用户卡号为空，无能新建", "温馨提示");
        ui::edit(card_box).focus();
        return false;
    }
    // Card numbers are whole numbers in the database: any other text would be
    // refused by the insert, or stored as another number.
    if (!is_card_number(record.user_id)) {
        refuse("会员卡号只能是数字，请重新输入", "温馨提示");
        ui::edit(card_box).focus();
        return false;
    }
    if (record.user_name.empty() && record.user_tel.empty()) {
        refuse("会员姓名和手机号不能同时为空，请重新输入", "温馨提示");
        if (ui::edit(name_box).text().empty()) ui::edit(name_box).focus();
        if (ui::edit(phone_box).text().empty()) ui::edit(phone_box).focus();
        return false;
    }
    if (card_number_taken(record.user_id)) {
        refuse("这个卡号系统中已经存在，请重新输入", "错误提示");
        ui::edit(card_box).focus();
        return false;
    }
    return true;
}

std::string member_unknown_text(const std::string& card, bool with_recharge)
{
    if (with_recharge)
        return "会员新建结果未知：新建这位会员时与数据库的连接中断，无法确认是否已经记下；首次充值没有记录。\r\n\r\n"
               "姓名、手机号和充值金额已清空。请先在会员列表中查找卡号 " +
               card + "：没有这位会员时再重新新建，已有时为其充值。";
    return "会员新建结果未知：新建这位会员时与数据库的连接中断，无法确认是否已经记下。\r\n\r\n"
           "姓名和手机号已清空。请先在会员列表中查找卡号 " +
           card + "，确认没有这位会员后再重新新建。";
}

db::write_outcome insert_user_record(const user_record& record)
{
    // Looked for by its card number, the row's key: a row with it that
    // differs in other columns may be ours stored otherwise, or another
    // station's member; which, cannot be told, so the outcome is unknown.
    return db::insert_settled(
        {"userlist",
         "",
         {"user_id", "user_del", "user_name", "user_tel", "user_key", "user_add", "user_wxid", "user_notes"},
         {record.user_id, record.user_del, record.user_name, record.user_tel, record.user_key, record.user_add,
          record.user_wxid, record.user_notes},
         {"user_id"}});
}

void create_member()
{
    const user_record record = new_member_record();
    db::ensure_shared_connection();
    const auto balloon = [](const std::string& text, const std::string&) { ui::show_tip_at_mouse(text); };
    if (!check_new_member(record, balloon)) return;
    const db::write_outcome outcome = insert_user_record(record);
    if (outcome == db::write_outcome::not_written) {
        ui::show_tip_at_mouse(member_insert_failed_text);
        return;
    }
    // Also when maybe written: "关闭" then lists the member if it is there.
    reload_flag().set_checked(true);
    // Name and phone go as after a success: a second press, under this card
    // number or the next, cannot create the same member again unseen.
    ui::edit(name_box).set_text("");
    ui::edit(phone_box).set_text("");
    if (outcome == db::write_outcome::unknown) {
        // Neither the question nor what follows it: nothing more is asked of
        // a server the settling may have found gone.
        ui::message_box(member_unknown_text(record.user_id, false), "错误提示", ui::box_kind::ok_error);
        return;
    }
    if (ui::message_box("操作成功，是否继续新增会员", "温馨提示", ui::box_kind::ok_cancel)) {
        fill_next_card_number();
        ui::edit(name_box).focus();
        return;
    }
    ui::panel("外形框_新增会员").set_visible(false);
    reload_members();
}

void close_new_member_panel()
{
    ui::panel("外形框_新增会员").set_visible(false);
    if (reload_flag().checked()) reload_members();
}

void bind_new_member_panel()
{
    ui::button("按钮_新增会员").on_clicked(open_new_member_panel);
    ui::button("按钮_会员管理_新增会员_获取卡号").on_clicked(fill_next_card_number);
    ui::button("按钮_会员管理_新增会员_取消").on_left_button_down(close_new_member_panel);
}

}  // namespace members
