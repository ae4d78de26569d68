#include "recharges/pay_menu_form.h"

// clang-format off

namespace recharges {

std::span<const ui::menu_decl> pay_menu_form()
{
    static const ui::menu_decl menus[] = {
        {.name = "充值操作", .items = {"删除充值记录"}},
    };
    return menus;
}

}  // namespace recharges
// clang-format on
