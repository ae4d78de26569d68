/*
 * Binds the recharge records view to the shared record deletion. One static description supplies
 * the list, the pop-up menu item, the notes column and the texts, and both entry points pass it
 * on.
 */
#include "recharges/pay_record_deletion.h"

#include "recharges/pay_records.h"
#include "recharges/record_deletion.h"

namespace recharges {

namespace {

const record_deletion& pay_record_deletion()
{
    // Static because bind_record_deletion keeps a reference to it in the bound handler, which must
    // stay valid after this call.
    static const record_deletion deletion = {
        .view = pay_records_view(),
        .menu = "充值操作",
        .item = "删除充值记录",
        .notes_column = "pay_notes",
        .ending = "删除了本条充值记录",
        .done_text = "删除充值记录成功，ID为：",
        .unknown_text = "删除结果未知：删除这条充值记录时与数据库的连接中断，无法确认是否已经删除。\r\n\r\n"
                        "请稍后在充值记录中核对这条记录，如果它仍在列表中，再重新删除。",
    };
    return deletion;
}

}  // namespace

void delete_current_pay_record() { delete_current_record(pay_record_deletion()); }

void bind_pay_record_deletion() { bind_record_deletion(pay_record_deletion()); }

}  // namespace recharges
