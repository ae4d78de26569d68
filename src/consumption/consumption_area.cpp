#include "consumption/consumption_area.h"

#include <string>

#include "consumption/checkout_panel.h"
#include "consumption/checkout_panel_form.h"
#include "consumption/cost_menu_form.h"
#include "consumption/cost_page_form.h"
#include "consumption/cost_record_deletion.h"
#include "consumption/cost_records.h"
#include "consumption/item_panel_form.h"
#include "consumption/member_row_change.h"
#include "consumption/xm_catalogue.h"
#include "members/member_deletion.h"
#include "members/member_list.h"
#include "members/member_sums.h"
#include "ui/controls.h"

namespace consumption {

namespace {

// An open checkout of a deleted member would charge a card that no longer has a member.
void hide_checkout_panel_of(const std::string& card)
{
    ui::control panel = ui::panel("外形框_快速消费");
    if (panel.visible() && ui::edit("编辑框_快速消费_卡号").text() == card) panel.set_visible(false);
}

// A member's figures were recomputed though no row of it need be current: an
// open checkout of that member must not offer money it no longer has.
void take_refreshed_balance_of(const std::string& card, const std::string& balance)
{
    if (ui::edit("编辑框_快速消费_卡号").text() == card) take_refreshed_balance(balance);
}

void bind()
{
    members::set_member_deleted_hook(hide_checkout_panel_of);
    recharges::bind_records_view(cost_records_view());
    bind_cost_record_deletion();
    ui::list(cost_records_view().list).on_current_row_changed(show_cost_row_tip);
    members::member_list().on_current_row_changed(member_row_changed);
    bind_xm_panel();
    bind_checkout_panel();
    members::set_selected_sums_hook(take_refreshed_balance);
    members::set_member_sums_hook(take_refreshed_balance_of);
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
