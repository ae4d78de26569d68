#include "consumption/cost_records.h"

#include "common/whole_value.h"
#include "db/shared_connection.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace consumption {

namespace {

// The separator between a checkout's head and its item lines; the balloon draws it as a rule.
const std::string separator(20, ' ');

std::string with_rules(std::string text)
{
    static const std::string rule = "\r\n————————";
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at + rule.size()))
        text.replace(at, separator.size(), rule);
    return text;
}

}  // namespace

const recharges::records_view& cost_records_view()
{
    static const recharges::records_view view = {
        .page = 2,
        .top_button = "按钮_会员消费",
        .all_button = "按钮_消费管理_所有用户",
        .current_button = "按钮_消费管理_当前用户",
        .query_type = "编辑框_消费管理_查询类型",
        .date_check = "选择框_消费管理_指定日期",
        .date_panel = "外形框_消费管理_指定日期",
        .start_box = "日期框_消费管理_开始日期",
        .end_box = "日期框_消费管理_结束日期",
        .links = {"按钮_消费管理_今天", "按钮_消费管理_昨天", "按钮_消费管理_近7天", "按钮_消费管理_本月",
                  "按钮_消费管理_上月", "按钮_消费管理_近30天"},
        .caption = "标签_消费管理_汇总信息",
        .list = "超级列表框_会员消费_消费列表",
        .table = "costlist",
        .id_column = "cost_id",
        .deleted_column = "cost_del",
        .time_column = "cost_date",
        .caption_head = "当前统计：总计消费",
        .sum_texts = {"次，合计总额"},
        .load = load_cost_list,
    };
    return view;
}

void show_all_costs() { recharges::show_all_records(cost_records_view()); }

void show_current_member_costs() { recharges::show_current_member_records(cost_records_view()); }

void requery_cost_list() { recharges::requery_records(cost_records_view()); }

void read_cost_row(std::uint64_t row, cost_record& record)
{
    db::record_set* set = db::shared_record_set();
    if (!set) return;
    set->seek(row - 1);
    record.cost_id = set->text("cost_id");
    record.cost_notes = set->text("cost_notes");
    record.cost_money = set->text("cost_money");
    record.cost_del = set->text("cost_del");
    record.cost_date = set->text("cost_date");
    record.xm_id = set->text("xm_id");
    record.xm_name = set->text("xm_name");
    record.xm_money = set->text("xm_money");
    record.user_id = set->text("user_id");
    record.user_name = set->text("user_name");
    record.boss_id = set->text("boss_id");
    record.boss_name = set->text("boss_name");
}

std::string cost_item_summary(const cost_record& record)
{
    return (record.xm_id.empty() ? record.xm_name : std::string("1个项目")) + separator + "\r\n" + record.cost_notes;
}

void load_cost_list(const std::string& card, bool date_filter, const std::string& start_bound,
                    const std::string& end_bound)
{
    cost_record record;  // one record for the whole load
    recharges::load_records(
        cost_records_view(), card, date_filter, start_bound, end_bound,
        [&record](std::uint64_t row, std::vector<std::string>& cells, std::vector<std::int64_t>& amounts) {
            read_cost_row(row, record);
            amounts[0] = common::whole_value(record.cost_money);
            // The record is read afresh for the next row, so its texts move into the cells.
            cells.reserve(9);
            std::string summary = cost_item_summary(record);
            for (std::string* text : {&record.cost_id, &record.user_id, &record.user_name, &record.cost_date,
                                      &record.xm_name, &record.xm_money, &record.cost_money, &summary})
                cells.push_back(std::move(*text));
            cells.push_back("[" + record.boss_id + "]" + record.boss_name);
        });
}

void show_cost_row_tip()
{
    ui::list_view list = ui::list(cost_records_view().list);
    const int row = list.current_row();
    if (row < 0) return;
    // The options of the tip at the mouse, without its greeting for an empty text.
    ui::show_balloon(with_rules(list.cell(row, 7)), ui::window_left() + 660, ui::mouse_y(), -1, true);
}

}  // namespace consumption
