#include "consumption/cost_record_deletion.h"

#include "consumption/cost_records.h"
#include "recharges/record_deletion.h"

namespace consumption {

namespace {

const recharges::record_deletion& cost_record_deletion()
{
    static const recharges::record_deletion deletion = {
        .view = cost_records_view(),
        .menu = "消费操作",
        .item = "删除消费记录",
        .notes_column = "cost_notes",
        .ending = "删除了本条消费记录",
        .done_text = "删除消费记录成功，ID为：",
    };
    return deletion;
}

}  // namespace

void delete_current_cost_record() { recharges::delete_current_record(cost_record_deletion()); }

void bind_cost_record_deletion() { recharges::bind_record_deletion(cost_record_deletion()); }

}  // namespace consumption
