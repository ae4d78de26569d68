#include "recharges/pay_record_deletion.h"

#include "recharges/pay_records.h"
#include "recharges/record_deletion.h"

namespace recharges {

namespace {

const record_deletion& pay_record_deletion()
{
    static const record_deletion deletion = {
        .view = pay_records_view(),
        .menu = "充值操作",
        .item = "删除充值记录",
        .notes_column = "pay_notes",
        .ending = "删除了本条充值记录",
        .done_text = "删除充值记录成功，ID为：",
    };
    return deletion;
}

}  // namespace

void delete_current_pay_record() { delete_current_record(pay_record_deletion()); }

void bind_pay_record_deletion() { bind_record_deletion(pay_record_deletion()); }

}  // namespace recharges
