/*
 * Lists the main window's areas once and flattens their form and menu spans into single lists in
 * area order. window_areas builds its vector on the first call and hands back the same one
 * afterwards. The other two functions therefore see one fixed order, and that order is the
 * window's build order.
 */
#include "app/window_form.h"

#include "app/frame_events.h"
#include "app/frame_form.h"
#include "consumption/consumption_area.h"
#include "members/members_area.h"
#include "operators/operators_area.h"
#include "recharges/recharges_area.h"

namespace app {

const std::vector<ui::area>& window_areas()
{
    static const std::vector<ui::area> areas = {
        // The tab control and the settings panels: parents of the rest.
        ui::area{.forms = {frame_form()}, .bind = bind_frame_controls},
        operators::operators_area(),
        members::members_area(),
        recharges::recharges_area(),
        consumption::consumption_area(),
    };
    return areas;
}

std::vector<std::span<const ui::control_decl>> window_form()
{
    std::vector<std::span<const ui::control_decl>> form;
    // An area may add several spans, and they keep their order within it.
    for (const ui::area& a : window_areas()) form.insert(form.end(), a.forms.begin(), a.forms.end());
    return form;
}

std::vector<std::span<const ui::menu_decl>> window_menus()
{
    std::vector<std::span<const ui::menu_decl>> menus;
    for (const ui::area& a : window_areas()) menus.insert(menus.end(), a.menus.begin(), a.menus.end());
    return menus;
}

}  // namespace app
