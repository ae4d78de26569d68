#include "members/member_menu_form.h"

// clang-format off

namespace members {

std::span<const ui::menu_decl> member_menu_form()
{
    static const ui::menu_decl menus[] = {
        {.name = "会员操作", .items = {"删除会员"}},
    };
    return menus;
}

}  // namespace members
// clang-format on
