#include "consumption/consumption_area.h"

#include "consumption/checkout_panel_form.h"
#include "consumption/cost_menu_form.h"
#include "consumption/cost_page_form.h"
#include "consumption/cost_records.h"
#include "consumption/item_panel_form.h"
#include "consumption/member_row_change.h"
#include "members/member_list.h"
#include "ui/controls.h"

namespace consumption {

namespace {

void bind()
{
    recharges::bind_records_view(cost_records_view());
    ui::list(cost_records_view().list).on_current_row_changed(show_cost_row_tip);
    members::member_list().on_current_row_changed(member_row_changed);
}

void window_created() { recharges::start_records_view(cost_records_view()); }

}  // namespace

ui::area consumption_area()
{
    return {
        // The checkout panel lies on the member page, so it comes after the members' forms.
        .forms = {item_panel_form(), checkout_panel_form(), cost_page_form()},
        .menus = {cost_menu_form()},
        .bind = bind,
        .created = window_created,
    };
}

}  // namespace consumption
