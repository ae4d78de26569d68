#include "consumption/consumption_area.h"

#include "consumption/checkout_panel_form.h"
#include "consumption/cost_menu_form.h"
#include "consumption/cost_page_form.h"
#include "consumption/item_panel_form.h"

namespace consumption {

ui::area consumption_area()
{
    return {
        // The checkout panel lies on the member page, so it comes after the members' forms.
        .forms = {item_panel_form(), checkout_panel_form(), cost_page_form()},
        .menus = {cost_menu_form()},
    };
}

}  // namespace consumption
