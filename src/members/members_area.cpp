/*
 * Assembles the members area from the member page, the new-member panel and the member menu; its
 * bind step wires the page's buttons, its search box, the new-member panel and deletion, and each
 * tick runs mirror_current_member.
 */
#include "members/members_area.h"

#include "members/member_deletion.h"
#include "members/member_list.h"
#include "members/member_menu_form.h"
#include "members/member_page_form.h"
#include "members/member_search.h"
#include "members/new_member_panel.h"
#include "members/new_member_panel_form.h"
#include "ui/controls.h"

namespace members {

namespace {

void bind_member_controls()
{
    ui::button("按钮_会员管理").on_clicked(show_member_page);
    ui::button("按钮_会员管理_搜索").on_clicked(reload_member_list);
    ui::edit("编辑框_会员管理_搜索").on_text_changed(filter_member_list);
    bind_new_member_panel();
    bind_member_deletion();
}

// The backup list is hidden from the moment the window is created.
void window_created() { backup_list().set_visible(false); }

}  // namespace

ui::area members_area()
{
    return {
        .forms = {member_page_form(), new_member_panel_form()},
        .menus = {member_menu_form()},
        .bind = bind_member_controls,
        .created = window_created,
        .tick = mirror_current_member,
    };
}

}  // namespace members
