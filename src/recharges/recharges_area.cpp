#include "recharges/recharges_area.h"

#include "recharges/pay_menu_form.h"
#include "recharges/recharge_page_form.h"

namespace recharges {

ui::area recharges_area()
{
    return {
        .forms = {recharge_page_form()},
        .menus = {pay_menu_form()},
    };
}

}  // namespace recharges
