#include "members/members_area.h"

#include "members/member_menu_form.h"
#include "members/member_page_form.h"
#include "members/new_member_panel_form.h"
#include "ui/controls.h"

namespace members {

namespace {

void window_created()
{
    ui::list("超级列表框_会员管理_会员列表备用").set_visible(false);
}

}  // namespace

ui::area members_area()
{
    return {
        .forms = {member_page_form(), new_member_panel_form()},
        .menus = {member_menu_form()},
        .created = window_created,
    };
}

}  // namespace members
