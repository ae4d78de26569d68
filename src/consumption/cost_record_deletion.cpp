/*
 * Describes once how a consumption record is deleted. That one description is handed to the shared
 * recharge record deletion, both for the delete itself and for binding its key and menu.
 */
#include "consumption/cost_record_deletion.h"

#include "consumption/cost_records.h"
#include "recharges/record_deletion.h"

namespace consumption {

namespace {

const recharges::record_deletion& cost_record_deletion()
{
    // Menu and item must match 消费操作 and 删除消费记录 of cost_menu_form.
    static const recharges::record_deletion deletion = {
        .view = cost_records_view(),
        .menu = "消费操作",
        .item = "删除消费记录",
        .notes_column = "cost_notes",
        .ending = "删除了本条消费记录",
        .done_text = "删除消费记录成功，ID为：",
        .unknown_text = "删除结果未知：删除这条消费记录时与数据库的连接中断，无法确认是否已经删除。\r\n\r\n"
                        "请稍后在消费记录中核对这条记录，如果它仍在列表中，再重新删除。",
    };
    return deletion;
}

}  // namespace

void delete_current_cost_record() { recharges::delete_current_record(cost_record_deletion()); }

void bind_cost_record_deletion() { recharges::bind_record_deletion(cost_record_deletion()); }

}  // namespace consumption
