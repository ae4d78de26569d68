#include "consumption/checkout.h"

#include <string>

#include "common/date_time.h"
#include "common/whole_value.h"
#include "consumption/checkout_panel.h"
#include "consumption/cost_insert.h"
#include "db/connection.h"
#include "members/member_sums.h"
#include "operators/operator_identity.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace consumption {

namespace {
const char* const outcome_unknown_text =
    "结账结果未知：记录这笔消费时与数据库的连接中断，无法确认是否已经记下。\r\n\r\n"
    "所选项目已清空。请先在消费记录中核对这位会员的记录，确认没有记下后再重新结账。";
}  // namespace

void checkout()
{
    const std::string total = ui::edit("编辑框_快速消费_消费总金额").text();
    if (common::whole_value(total) == 0) return;
    if (!common::exact_whole_value(total)) {
        ui::show_balloon(checkout_beyond_range_text, ui::mouse_x(), ui::mouse_y(), -1, false);
        return;
    }

    cost_record record;
    record.user_id = ui::edit("编辑框_快速消费_卡号").text();
    record.user_name = ui::edit("编辑框_快速消费_姓名").text();
    record.boss_id = operators::op_boss_id();
    record.boss_name = operators::op_boss_name();
    record.cost_notes = ui::edit("编辑框_快速消费_备注").text();
    record.cost_date =
        common::format_date_time(ui::date("日期框_消费管理_自定义时间").value(), "yyyy-MM-dd ", "HH:mm:ss");
    const ui::item_box picks = ui::list_box("列表框_快速消费_结账清单");
    if (picks.count() == 1) {
        record.xm_id = std::to_string(picks.item_value(0));
        record.xm_name = listed_item(picks.item_text(0), picks.item_value(0)).name;
    } else {
        record.xm_name = std::to_string(picks.count()) + "个项目";
    }
    record.cost_money = total;
    record.xm_money = total;

    const db::write_outcome outcome = insert_cost_record(record);
    // Before anything else asks the server: a link that went down with the
    // write leaves no figures to read in this action.
    const bool out_of_reach = db::server_out_of_reach();
    if (outcome == db::write_outcome::not_written) {
        ui::show_balloon("操作失败，请检查网络及数据库", ui::mouse_x(), ui::mouse_y(), -1, false);
        return;
    }
    if (outcome == db::write_outcome::written) {
        ui::edit("编辑框_快速消费_备注").set_text("");
        ui::show_balloon("操作成功", ui::mouse_x(), ui::mouse_y(), -1, false);
    } else {
        // Maybe recorded: the picks go below like after a success, so that no
        // second press can record the same checkout again unseen.
        ui::message_box(outcome_unknown_text, "错误提示", ui::box_kind::ok_error);
    }
    // Also when no row of the member is current (after a search, say): the
    // panel must not offer the money just spent, which the figures' hook sees to.
    if (out_of_reach)
        members::withdraw_member_figures(record.user_id);
    else
        members::refresh_member_after_write(record.user_id);
    // The refresh resets an open panel only for a card number it computes
    // figures of; the picks go in any case, or a second press would record the
    // same amount again.
    clear_checkout_picks();
}

}  // namespace consumption
