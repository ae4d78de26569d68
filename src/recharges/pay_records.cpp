/*
 * Defines the recharge records view over paylist and fills it. A static records_view names the
 * controls, table, columns and caption texts, and the show and requery functions forward to the
 * shared records view code. load_pay_list gives load_records a row reader. That reader copies each
 * row of the shared record set into a pay_record, turns money, gift and total into whole values
 * for the three sums, and lays out ten list cells.
 */
#include "recharges/pay_records.h"

#include "common/whole_value.h"
#include "db/shared_connection.h"

namespace recharges {

const records_view& pay_records_view()
{
    // Static because bind_records_view captures this view by reference in its handlers. The three
    // sum_texts make load_records keep three sums, matching amounts[0] to amounts[2] below.
    static const records_view view = {
        .page = 1,
        .top_button = "按钮_会员充值",
        .all_button = "按钮_充值管理_所有用户",
        .current_button = "按钮_充值管理_当前用户",
        .query_type = "编辑框_充值管理_查询类型",
        .date_check = "选择框_充值管理_指定日期",
        .date_panel = "外形框_充值管理_指定日期",
        .start_box = "日期框_充值管理_开始日期",
        .end_box = "日期框_充值管理_结束日期",
        .links = {"按钮_充值管理_今天", "按钮_充值管理_昨天", "按钮_充值管理_近7天", "按钮_充值管理_本月",
                  "按钮_充值管理_上月", "按钮_充值管理_近30天"},
        .caption = "标签_充值管理_汇总信息",
        .list = "超级列表框_会员充值_充值列表",
        .table = "paylist",
        .id_column = "pay_id",
        .deleted_column = "pay_del",
        .time_column = "pay_time",
        .caption_head = "当前统计：总计充值",
        .sum_texts = {"次，实际付款", "元，赠送", "元，合计总额"},
        .load = load_pay_list,
    };
    return view;
}

void show_all_pays() { show_all_records(pay_records_view()); }

void show_current_member_pays() { show_current_member_records(pay_records_view()); }

void requery_pay_list() { requery_records(pay_records_view()); }

void read_pay_row(std::uint64_t row, pay_record& record)
{
    db::record_set* set = db::shared_record_set();
    if (!set) return;
    // load_records numbers rows from 1, and the set is sought from 0, so row 1 reads position 0.
    set->seek(row - 1);
    set->read("pay_id", record.pay_id);
    set->read("pay_time", record.pay_time);
    set->read("pay_money", record.pay_money);
    set->read("pay_give", record.pay_give);
    set->read("pay_total", record.pay_total);
    set->read("pay_method", record.pay_method);
    set->read("pay_notes", record.pay_notes);
    set->read("pay_del", record.pay_del);
    set->read("user_id", record.user_id);
    set->read("user_name", record.user_name);
    set->read("boss_id", record.boss_id);
    set->read("boss_name", record.boss_name);
}

void load_pay_list(const std::string& card, bool date_filter, const std::string& start_bound,
                   const std::string& end_bound)
{
    pay_record record;  // one record for the whole load
    load_records(pay_records_view(), card, date_filter, start_bound, end_bound,
                 [&record](std::uint64_t row, std::vector<std::string>& cells, std::vector<std::int64_t>& amounts) {
                     read_pay_row(row, record);
                     // In caption order: actual payment, gift, then total; a text that is not a
                     // whole value counts as whatever common::whole_value makes of it.
                     amounts[0] = common::whole_value(record.pay_money);
                     amounts[1] = common::whole_value(record.pay_give);
                     amounts[2] = common::whole_value(record.pay_total);
                     // Ten cells: nine texts in list column order, then the operator. After the
                     // loop c is 9, and boss id 7 with name A gives "[7]A".
                     cells.resize(10);
                     std::size_t c = 0;
                     for (const std::string* text :
                          {&record.pay_id, &record.user_id, &record.user_name, &record.pay_time, &record.pay_money,
                           &record.pay_give, &record.pay_total, &record.pay_method, &record.pay_notes})
                         cells[c++] = *text;
                     cells[c].assign(1, '[').append(record.boss_id).append(1, ']').append(record.boss_name);
                 });
}

}  // namespace recharges
