#include "app/window_form.h"

#include "app/frame_form.h"
#include "consumption/checkout_panel_form.h"
#include "consumption/cost_menu_form.h"
#include "consumption/cost_page_form.h"
#include "consumption/item_panel_form.h"
#include "members/member_menu_form.h"
#include "members/member_page_form.h"
#include "members/new_member_panel_form.h"
#include "operators/login_form.h"
#include "operators/operator_panels_form.h"
#include "recharges/pay_menu_form.h"
#include "recharges/recharge_page_form.h"

namespace app {

std::vector<std::span<const ui::control_decl>> window_form()
{
    return {
        frame_form(),  // the tab control and the settings panels: parents of the rest
        operators::login_form(),
        operators::operator_panels_form(),
        consumption::item_panel_form(),
        members::member_page_form(),  // also the two pop-up panels of page 0
        members::new_member_panel_form(),
        consumption::checkout_panel_form(),
        recharges::recharge_page_form(),
        consumption::cost_page_form(),
    };
}

std::vector<std::span<const ui::menu_decl>> window_menus()
{
    return {
        members::member_menu_form(),
        recharges::pay_menu_form(),
        consumption::cost_menu_form(),
    };
}

}  // namespace app
