/*
 * Connects the consumption records to the shared records view of the recharges code through one
 * static description of page 2's controls, the costlist columns and a row loader. The loader reads
 * each result row into a cost_record and turns it into nine cells and one amount. The item summary
 * cell is later shown as the tip of the current row, with its separator turned into a rule. The
 * show and requery calls only pass the description on.
 */
#include "consumption/cost_records.h"

#include "common/whole_value.h"
#include "db/shared_connection.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace consumption {

namespace {

// The separator between a checkout's head and its item lines; the balloon draws it as a rule.
const std::string separator(20, ' ');

// Each 20-space separator becomes a line break followed by a rule, and the search resumes after
// the inserted rule. For example, "3个项目" + separator + "\r\n{5}A" becomes
// "3个项目\r\n————————\r\n{5}A".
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

// Rows are counted from 1 on the shared record set. With no record set, the record is left as it
// was.
void read_cost_row(std::uint64_t row, cost_record& record)
{
    db::record_set* set = db::shared_record_set();
    if (!set) return;
    set->seek(row - 1);
    set->read("cost_id", record.cost_id);
    set->read("cost_notes", record.cost_notes);
    set->read("cost_money", record.cost_money);
    set->read("cost_del", record.cost_del);
    set->read("cost_date", record.cost_date);
    set->read("xm_id", record.xm_id);
    set->read("xm_name", record.xm_name);
    set->read("xm_money", record.xm_money);
    set->read("user_id", record.user_id);
    set->read("user_name", record.user_name);
    set->read("boss_id", record.boss_id);
    set->read("boss_name", record.boss_name);
}

std::string cost_item_summary(const cost_record& record)
{
    std::string summary;
    cost_item_summary(record, summary);
    return summary;
}

void cost_item_summary(const cost_record& record, std::string& into)
{
    // A checkout fills xm_id only for a single pick and otherwise writes "N个项目" as the name. So an
    // empty xm_id keeps that name, and a filled one shows "1个项目". The notes, one line per pick,
    // follow the separator.
    into.assign(record.xm_id.empty() ? record.xm_name : std::string("1个项目"));
    into.append(separator).append("\r\n").append(record.cost_notes);
}

void load_cost_list(const std::string& card, bool date_filter, const std::string& start_bound,
                    const std::string& end_bound)
{
    cost_record record;  // one record for the whole load
    recharges::load_records(
        cost_records_view(), card, date_filter, start_bound, end_bound,
        [&record](std::uint64_t row, std::vector<std::string>& cells, std::vector<std::int64_t>& amounts) {
            read_cost_row(row, record);
            // The one amount per row, matching the one text of sum_texts, is the whole value of
            // cost_money.
            amounts[0] = common::whole_value(record.cost_money);
            cells.resize(9);
            std::size_t c = 0;
            for (const std::string* text : {&record.cost_id, &record.user_id, &record.user_name, &record.cost_date,
                                            &record.xm_name, &record.xm_money, &record.cost_money})
                cells[c++] = *text;
            // cells[7] is the 备注 column that show_cost_row_tip reads; cells[8] holds the operator
            // as [boss_id]boss_name.
            cost_item_summary(record, cells[c++]);
            cells[c].assign(1, '[').append(record.boss_id).append(1, ']').append(record.boss_name);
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
