#include "app/window_form.h"

#include "app/frame_form.h"
#include "members/member_page_form.h"
#include "operators/login_form.h"

namespace app {

std::vector<std::span<const ui::control_decl>> window_form()
{
    return {
        frame_form(),  // the tab control and the settings panel: parents of the rest
        operators::login_form(),
        members::member_page_form(),
    };
}

std::vector<std::span<const ui::menu_decl>> window_menus()
{
    return {};
}

}  // namespace app
