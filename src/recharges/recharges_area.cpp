/*
 * Assembles the recharges area of the main window. It supplies the page and menu declarations, a
 * bind step that attaches the view, deletion and panel handlers, and a created step that puts both
 * date boxes of the view on today.
 */
#include "recharges/recharges_area.h"

#include "recharges/pay_menu_form.h"
#include "recharges/pay_record_deletion.h"
#include "recharges/pay_records.h"
#include "recharges/recharge_page_form.h"
#include "recharges/recharge_panel.h"

namespace recharges {

namespace {

void bind()
{
    bind_records_view(pay_records_view());
    bind_pay_record_deletion();
    bind_recharge_panel();
}

void window_created() { start_records_view(pay_records_view()); }

}  // namespace

ui::area recharges_area()
{
    return {
        .forms = {recharge_page_form()},
        .menus = {pay_menu_form()},
        .bind = bind,
        .created = window_created,
    };
}

}  // namespace recharges
